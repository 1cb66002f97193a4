/*
 * Drives the factory, column and round-trip tests, which loop over one constant table of type ids
 * and class names. For each row the factory test creates the object, whole and light, and compares
 * its id and class name with the row. It also takes ids 0 to 130 without a row as ones the factory
 * must refuse, so a new class in that range needs its row here. The column and round-trip tests
 * skip the unstored id, while the factory test still creates it.
 */
#pragma once

// The type ids the business model builds today, with the class names they stand for, written out
// independently of the factory's own table.

#include <array>
#include <string_view>

namespace GxdataspaceTest {

// One expected pair of id and class. It also serves as the parameter of the round-trip tests, one
// case per stored row.
struct TBusinessType
{
    // Passed to CreateObject and compared with the GetTypeId of the result.
    unsigned typeId;
    // Spelled without the namespace, as the tests strip it from the demangled name. The round-trip
    // test drops the first letter to name its case, so TSystemUser runs as SystemUser; names must
    // therefore be unique.
    std::string_view className;
};

// The size must equal the number of rows. A row too many does not compile; a row too few leaves a
// last entry with id 0 and an empty name, for which CreateObject returns null and the tests fail.
// Rows need no order by id.
inline constexpr std::array<TBusinessType, 101> BusinessTypes = {{
    {1, "TSystemUser"},
    {5, "TSystemSettings"},
    {16, "TCustomer"},
    {17, "TProduct"},
    {18, "TCustomersDirItem"},
    {19, "TProductsDirItem"},
    {20, "TBasicDocumentData"},
    {22, "TBasicInvoiceData"},
    {24, "TPaymentTerms"},
    {25, "TSaleDocumentData"},
    {27, "TRegInvoiceRecord"},
    {28, "TRegularInvoice"},
    {29, "TRegularInvoiceData"},
    {30, "TProductQuantity"},
    {31, "TCurrency"},
    {49, "TPaymentDocumentData"},
    {50, "TRemittanceFormData"},
    {51, "TRemittanceForm"},
    {52, "TPaymentReceipt"},
    {53, "TSalesRegisterRecord"},
    {54, "TSalesRegister"},
    {59, "TPayment"},
    {60, "TReminderRecord"},
    {61, "TReminder"},
    {62, "TReminderData"},
    {63, "TAppointedDate"},
    {64, "TInterestNoteRecord"},
    {65, "TInterestNoteData"},
    {66, "TInterestNote"},
    {67, "TVindicationDocumentData"},
    {70, "TCustomerToCycleAssignment"},
    {71, "TAccountingNoteData"},
    {72, "TAccountingNote"},
    {73, "TAccountingNoteRecord"},
    {74, "TStockItem"},
    {75, "TStock"},
    {76, "TStockItemEvent"},
    {77, "TInventoryDocumentData"},
    {78, "TInventoryDocument"},
    {79, "TGoodsDispatchedNoteRecord"},
    {80, "TGoodsDispatchedNoteData"},
    {81, "TGoodsDispatchedNote"},
    {82, "TGoodsReceivedNoteSimpleRecord"},
    {83, "TGoodsReceivedNoteData"},
    {84, "TGoodsReceivedNote"},
    {88, "TDocumentTranslation"},
    {89, "TDesignerImage"},
    {90, "TInterestRate"},
    {91, "TActualIssuer"},
    {92, "TActualRecipient"},
    {93, "TOrderItem"},
    {94, "TMaterial"},
    {95, "TOrderData"},
    {96, "TOrder"},
    {97, "TSupplyData"},
    {98, "TSupplyItem"},
    {99, "TSupply"},
    {100, "TProductToSupplierAssignment"},
    {101, "TPriceList"},
    {102, "TPriceListItem"},
    {103, "TDispatchQueueItem"},
    {104, "TInventoryInsertion"},
    {105, "TCustomerAssistant"},
    {106, "TStockTakingData"},
    {107, "TStockTakingItem"},
    {108, "TStockTaking"},
    {111, "TOrderSpecificationItem"},
    {112, "TInvoiceChainItem"},
    {113, "TCustomField"},
    {114, "TTranslatedValue"},
    {115, "TCountry"},
    {116, "TThirdParty"},
    {117, "TAuthorizedParty"},
    {118, "TKsefAdditionalDescription"},
    {119, "TInvoiceItemOptions"},
    {120, "TSettlement"},
    {121, "TNewMeansOfTransport"},
    {122, "TBankAccount"},
    // Corrections and RR invoices.
    {42, "TCrtDocumentData"},
    {43, "TCrtNoteData"},
    {44, "TCrtNote"},
    {45, "TRRInvoice"},
    {46, "TRRInvoiceData"},
    {47, "TRRInvoiceRecord"},
    {55, "TCrtSubrecord"},
    {56, "TCrtInvoiceRecord"},
    {57, "TCrtInvoiceData"},
    {58, "TCrtInvoice"},
    // Receipts, margin invoices, daily reports, fiscal receipts and invoice cycles.
    {32, "TReceipt"},
    {33, "TReceiptData"},
    {34, "TReceiptRecord"},
    {35, "TMarginInvoice"},
    {36, "TMarginInvoiceData"},
    {37, "TMarginInvoiceRecord"},
    {38, "TDailyReport"},
    {39, "TDailyReportData"},
    {40, "TDailyRecord"},
    {69, "TInvoiceCycle"},
    {85, "TFiscalReceiptData"},
    {86, "TFiscalReceipt"},
    {87, "TFiscalReceiptRecord"},
}};

// An inventory insertion is never stored: it has no table, no columns and no wire form, and its
// product's values are its own defaults.
inline constexpr unsigned UnstoredTypeId = 104;

} // namespace GxdataspaceTest
