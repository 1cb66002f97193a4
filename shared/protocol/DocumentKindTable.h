#pragma once

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/PredefinedQueries.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What every program reads of a document kind, one row per kind in the kinds' order: the kind's
// name (its enumerator's, for tables and messages), the type id of the data model's class that
// holds its documents, the query that exports its documents to CSV and the manager's backup
// container of that class. The client's own columns lie in a table of its own keyed by the kind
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

// A backup cell: the file of the kind's class in the manager's backup archives and the first
// archive signature that holds it (empty: every one). A kind whose documents the archives do not
// hold states NoBackup.
struct TKindBackup
{
    bool Stated = false;
    std::string_view FileName;
    std::string_view Since;
};

constexpr TKindBackup Backup(std::string_view fileName, std::string_view since = {})
{
    return {true, fileName, since};
}
inline constexpr TKindBackup NoBackup{true, {}, {}};

struct TDocumentKindRow
{
    TDocumentKind Kind;
    std::string_view Name;
    std::uint32_t TypeId;
    TKindQuery ExportQuery;
    TKindBackup BackupFile;
};

inline constexpr TDocumentKindRow DocumentKindRows[] = {
    {TDocumentKind::Vat, "Vat", 28, Export(TPredefinedQuery::VatInvoicesExport),
     Backup("Data/regularinvoices.dat")},
    {TDocumentKind::VatMp, "VatMp", 28, Export(TPredefinedQuery::VatMpInvoicesExport),
     Backup("Data/regularinvoices.dat")},
    {TDocumentKind::VatRr, "VatRr", 45, Export(TPredefinedQuery::VatRrInvoicesExport),
     Backup("Data/rrinvoices.dat")},
    {TDocumentKind::CorrectingNote, "CorrectingNote", 44, Export(TPredefinedQuery::CorrectingNotesExport),
     Backup("Data/crtnotes.dat")},
    {TDocumentKind::CorrectingInvoice, "CorrectingInvoice", 58,
     Export(TPredefinedQuery::CorrectingInvoicesExport), Backup("Data/crtinvoice.dat")},
    {TDocumentKind::ProForma, "ProForma", 28, Export(TPredefinedQuery::ProformaInvoicesExport),
     Backup("Data/regularinvoices.dat")},
    {TDocumentKind::Receipt, "Receipt", 32, Export(TPredefinedQuery::ReceiptsExport),
     Backup("Data/receipts.dat")},
    {TDocumentKind::Internal, "Internal", 28, Export(TPredefinedQuery::InternalInvoicesExport),
     Backup("Data/regularinvoices.dat")},
    {TDocumentKind::Margin, "Margin", 35, Export(TPredefinedQuery::MarginInvoicesExport),
     Backup("Data/margininvoices.dat")},
    {TDocumentKind::DailyReport, "DailyReport", 38, Export(TPredefinedQuery::DailyReportsExport),
     Backup("Data/dailyreports.dat")},
    {TDocumentKind::IncomingPaymentReceipt, "IncomingPaymentReceipt", 52,
     Export(TPredefinedQuery::IncomingPaymentReceiptsExport), Backup("Data/paymentreceipts.dat")},
    {TDocumentKind::OutgoingPaymentReceipt, "OutgoingPaymentReceipt", 52,
     Export(TPredefinedQuery::OutgoingPaymentReceiptsExport), Backup("Data/paymentreceipts.dat")},
    {TDocumentKind::RemittanceForm, "RemittanceForm", 51, Export(TPredefinedQuery::RemittanceFormsExport),
     Backup("Data/remittanceforms.dat")},
    {TDocumentKind::Reminder, "Reminder", 61, Export(TPredefinedQuery::RemindersExport),
     Backup("Data/reminders.dat", "GX193ORV12_BCK")},
    {TDocumentKind::Demand, "Demand", 61, Export(TPredefinedQuery::DemandsExport),
     Backup("Data/reminders.dat", "GX193ORV12_BCK")},
    {TDocumentKind::InterestNote, "InterestNote", 66, Export(TPredefinedQuery::InterestNotesExport),
     Backup("Data/interestnotes.dat", "GX193ORV12_BCK")},
    {TDocumentKind::AccountingNote, "AccountingNote", 72, Export(TPredefinedQuery::AccountingNotesExport),
     Backup("Data/accountingnotes.dat", "GX220ORV12_BCK")},
    {TDocumentKind::GoodsDispatchedNote, "GoodsDispatchedNote", 81,
     Export(TPredefinedQuery::GoodsDispatchedNotesExport), Backup("Data/gdns.dat", "GX230ORV12_BCK")},
    {TDocumentKind::GoodsDispatchedCorrection, "GoodsDispatchedCorrection", 81,
     Export(TPredefinedQuery::GoodsDispatchedCorrectionsExport), Backup("Data/gdns.dat", "GX230ORV12_BCK")},
    {TDocumentKind::GoodsReceivedNote, "GoodsReceivedNote", 84,
     Export(TPredefinedQuery::GoodsReceivedNotesExport), Backup("Data/grns.dat", "GX230ORV12_BCK")},
    {TDocumentKind::GoodsReceivedCorrection, "GoodsReceivedCorrection", 84,
     Export(TPredefinedQuery::GoodsReceivedCorrectionsExport), Backup("Data/grns.dat", "GX230ORV12_BCK")},
    {TDocumentKind::FiscalReceipt, "FiscalReceipt", 86, Export(TPredefinedQuery::FiscalReceiptsExport),
     Backup("Data/fiscalreceipts.dat", "GX260ORV13_BCK")},
    {TDocumentKind::Order, "Order", 96, Export(TPredefinedQuery::OrdersExport),
     Backup("Data/orders.dat", "GX271ORV16_BCK")},
    {TDocumentKind::Supply, "Supply", 99, NoExportQuery, Backup("Data/supplies.dat", "GX340ORV19_BCK")},
    {TDocumentKind::Stocktaking, "Stocktaking", 108, NoExportQuery, NoBackup},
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
