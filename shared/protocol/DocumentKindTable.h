#pragma once

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/PredefinedQueries.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What every program reads of a document kind, one row per kind in the kinds' order: the kind's
// name (its enumerator's, for tables and messages), the type id of the data model's class that
// holds its documents and the query that exports its documents to CSV. The client's own columns lie in a table of its own keyed by the kind
// (client/commons/kinds). Any thread.
namespace Protocol {

// The highest kind: a new kind moves it, and the kinds' tables then miss its row until it has one.
inline constexpr TDocumentKind LastDocumentKind = TDocumentKind::Stocktaking;

// A query cell: a kind without the query states NoExportQuery, so that a cell left out is told
// from it.
struct TKindQuery
{
    bool Stated = false;
    std::optional<TPredefinedQuery> Query;
};

constexpr TKindQuery Export(TPredefinedQuery query)
{
    return {true, query};
}
inline constexpr TKindQuery NoExportQuery{true, std::nullopt};

struct TDocumentKindRow
{
    TDocumentKind Kind;
    std::string_view Name;
    std::uint32_t TypeId;
    TKindQuery ExportQuery;
};

inline constexpr TDocumentKindRow DocumentKindRows[] = {
    {TDocumentKind::Vat, "Vat", 28, Export(TPredefinedQuery::VatInvoicesExport)},
    {TDocumentKind::VatMp, "VatMp", 28, Export(TPredefinedQuery::VatMpInvoicesExport)},
    {TDocumentKind::VatRr, "VatRr", 45, Export(TPredefinedQuery::VatRrInvoicesExport)},
    {TDocumentKind::CorrectingNote, "CorrectingNote", 44, Export(TPredefinedQuery::CorrectingNotesExport)},
    {TDocumentKind::CorrectingInvoice, "CorrectingInvoice", 58,
     Export(TPredefinedQuery::CorrectingInvoicesExport)},
    {TDocumentKind::ProForma, "ProForma", 28, Export(TPredefinedQuery::ProformaInvoicesExport)},
    {TDocumentKind::Receipt, "Receipt", 32, Export(TPredefinedQuery::ReceiptsExport)},
    {TDocumentKind::Internal, "Internal", 28, Export(TPredefinedQuery::InternalInvoicesExport)},
    {TDocumentKind::Margin, "Margin", 35, Export(TPredefinedQuery::MarginInvoicesExport)},
    {TDocumentKind::DailyReport, "DailyReport", 38, Export(TPredefinedQuery::DailyReportsExport)},
    {TDocumentKind::IncomingPaymentReceipt, "IncomingPaymentReceipt", 52,
     Export(TPredefinedQuery::IncomingPaymentReceiptsExport)},
    {TDocumentKind::OutgoingPaymentReceipt, "OutgoingPaymentReceipt", 52,
     Export(TPredefinedQuery::OutgoingPaymentReceiptsExport)},
    {TDocumentKind::RemittanceForm, "RemittanceForm", 51, Export(TPredefinedQuery::RemittanceFormsExport)},
    {TDocumentKind::Reminder, "Reminder", 61, Export(TPredefinedQuery::RemindersExport)},
    {TDocumentKind::Demand, "Demand", 61, Export(TPredefinedQuery::DemandsExport)},
    {TDocumentKind::InterestNote, "InterestNote", 66, Export(TPredefinedQuery::InterestNotesExport)},
    {TDocumentKind::AccountingNote, "AccountingNote", 72, Export(TPredefinedQuery::AccountingNotesExport)},
    {TDocumentKind::GoodsDispatchedNote, "GoodsDispatchedNote", 81,
     Export(TPredefinedQuery::GoodsDispatchedNotesExport)},
    {TDocumentKind::GoodsDispatchedCorrection, "GoodsDispatchedCorrection", 81,
     Export(TPredefinedQuery::GoodsDispatchedCorrectionsExport)},
    {TDocumentKind::GoodsReceivedNote, "GoodsReceivedNote", 84,
     Export(TPredefinedQuery::GoodsReceivedNotesExport)},
    {TDocumentKind::GoodsReceivedCorrection, "GoodsReceivedCorrection", 84,
     Export(TPredefinedQuery::GoodsReceivedCorrectionsExport)},
    {TDocumentKind::FiscalReceipt, "FiscalReceipt", 86, Export(TPredefinedQuery::FiscalReceiptsExport)},
    {TDocumentKind::Order, "Order", 96, Export(TPredefinedQuery::OrdersExport)},
    {TDocumentKind::Supply, "Supply", 99, NoExportQuery},
    {TDocumentKind::Stocktaking, "Stocktaking", 108, NoExportQuery},
};

// The row of a kind's number; null for 0 ("any kind") and for numbers that are no kind.
constexpr const TDocumentKindRow* DocumentKindRowOf(std::uint32_t code)
{
    for (const TDocumentKindRow& row : DocumentKindRows)
        if (Code(row.Kind) == code)
            return &row;
    return nullptr;
}

// The name of a kind's number, "" for no kind: for messages.
constexpr std::string_view DocumentKindName(std::uint32_t code)
{
    const TDocumentKindRow* row = DocumentKindRowOf(code);
    return row != nullptr ? row->Name : std::string_view{};
}

} // namespace Protocol
