/*
 * Gives names to the document_type values so that code can compare kinds without bare numbers. The
 * values are what documents carry in their headers, so an existing one must keep its number.
 */
#pragma once

#include "shared/datamodel/documents/DocumentKinds.h"

// The document kinds the factories name (the document_type values).
namespace Clientcommons::Kinds {

using Gxdataspace::TDocumentType;

// The kinds 1 to 10 are the invoice-like ones that InitInvoiceDefaults fills.
inline constexpr TDocumentType Vat = 1;
inline constexpr TDocumentType VatMp = 2;
inline constexpr TDocumentType VatRR = 3;
inline constexpr TDocumentType CorrectingNote = 4;
inline constexpr TDocumentType CorrectingInvoice = 5;
inline constexpr TDocumentType ProForma = 6;
inline constexpr TDocumentType Receipt = 7;
inline constexpr TDocumentType Internal = 8;
inline constexpr TDocumentType Margin = 9;
inline constexpr TDocumentType DailyReport = 10;
// The numbers 11 to 13 have no name here, so the values cannot be walked as an unbroken range.
inline constexpr TDocumentType Reminder = 14;
inline constexpr TDocumentType Demand = 15;
inline constexpr TDocumentType InterestNote = 16;
inline constexpr TDocumentType AccountingNote = 17;
inline constexpr TDocumentType GoodsDispatchedNote = 18;
inline constexpr TDocumentType GoodsDispatchedCorrection = 19;
inline constexpr TDocumentType GoodsReceivedNote = 20;
inline constexpr TDocumentType GoodsReceivedCorrection = 21;
inline constexpr TDocumentType FiscalReceipt = 22;
inline constexpr TDocumentType Order = 23;
inline constexpr TDocumentType Supply = 24;

} // namespace Clientcommons::Kinds
