#pragma once

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <string_view>

// What every program reads of a document kind, one row per kind in the kinds' order: the kind's
// name (its enumerator's, for tables and messages) and the type id of the data model's class that
// holds its documents. The client's own columns lie in a table of its own keyed by the kind
// (client/commons/kinds). Any thread.
namespace Protocol {

// The highest kind: a new kind moves it, and the kinds' tables then miss its row until it has one.
inline constexpr TDocumentKind LastDocumentKind = TDocumentKind::Stocktaking;

struct TDocumentKindRow
{
    TDocumentKind Kind;
    std::string_view Name;
    std::uint32_t TypeId;
};

inline constexpr TDocumentKindRow DocumentKindRows[] = {
    {TDocumentKind::Vat, "Vat", 28},
    {TDocumentKind::VatMp, "VatMp", 28},
    {TDocumentKind::VatRr, "VatRr", 45},
    {TDocumentKind::CorrectingNote, "CorrectingNote", 44},
    {TDocumentKind::CorrectingInvoice, "CorrectingInvoice", 58},
    {TDocumentKind::ProForma, "ProForma", 28},
    {TDocumentKind::Receipt, "Receipt", 32},
    {TDocumentKind::Internal, "Internal", 28},
    {TDocumentKind::Margin, "Margin", 35},
    {TDocumentKind::DailyReport, "DailyReport", 38},
    {TDocumentKind::IncomingPaymentReceipt, "IncomingPaymentReceipt", 52},
    {TDocumentKind::OutgoingPaymentReceipt, "OutgoingPaymentReceipt", 52},
    {TDocumentKind::RemittanceForm, "RemittanceForm", 51},
    {TDocumentKind::Reminder, "Reminder", 61},
    {TDocumentKind::Demand, "Demand", 61},
    {TDocumentKind::InterestNote, "InterestNote", 66},
    {TDocumentKind::AccountingNote, "AccountingNote", 72},
    {TDocumentKind::GoodsDispatchedNote, "GoodsDispatchedNote", 81},
    {TDocumentKind::GoodsDispatchedCorrection, "GoodsDispatchedCorrection", 81},
    {TDocumentKind::GoodsReceivedNote, "GoodsReceivedNote", 84},
    {TDocumentKind::GoodsReceivedCorrection, "GoodsReceivedCorrection", 84},
    {TDocumentKind::FiscalReceipt, "FiscalReceipt", 86},
    {TDocumentKind::Order, "Order", 96},
    {TDocumentKind::Supply, "Supply", 99},
    {TDocumentKind::Stocktaking, "Stocktaking", 108},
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
