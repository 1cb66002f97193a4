/*
 * Ties each business table's catalog id to its name, its id column and a view of the columns its
 * class declares, and looks up id columns in that same array. The column lists stay in the class
 * headers, so a column added there shows up here without an edit. Everything is fixed at compile
 * time, so no set-up call has to come before the first use. A new table needs its class header
 * included above and a row at its place in registration order, which is not the order of the ids.
 */
#pragma once

// The business tables as the data model declares them: each table's catalog id (the type id of its
// class), its name, its id column and the column table of its class, in field registration order.
// Constant data, read from any thread; BusinessTypeTables builds the catalog's tables from it.
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/accounting/AccountingNoteData.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceData.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/corrections/CrtNoteData.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/cycles/InvoiceCycle.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/dailyreports/DailyReportData.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/dictionaries/DesignerImage.h"
#include "shared/datamodel/dictionaries/DispatchQueueItem.h"
#include "shared/datamodel/dictionaries/DocumentTranslation.h"
#include "shared/datamodel/dictionaries/InterestRate.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecord.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteData.h"
#include "shared/datamodel/interestnotes/InterestNoteRecord.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/invoices/VatItemRow.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecord.h"
#include "shared/datamodel/orders/Material.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/orders/OrderItemToProductLink.h"
#include "shared/datamodel/parties/ActualIssuer.h"
#include "shared/datamodel/parties/ActualRecipient.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/Country.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/CustomersDirItem.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/datamodel/paymentdocs/PaymentDocumentData.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/paymentdocs/RemittanceFormData.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/PriceListItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/datamodel/products/TranslatedValue.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/receipts/ReceiptRecord.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecord.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyData.h"
#include "shared/datamodel/supplies/SupplyItem.h"
#include "shared/datamodel/supplies/SupplyItemToProductLink.h"
#include "shared/datamodel/vindication/AppointedDate.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderData.h"
#include "shared/datamodel/vindication/ReminderRecord.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteData.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteData.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/datamodel/warehouse/Stock.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/datamodel/warehouse/StockTakingData.h"
#include "shared/datamodel/warehouse/StockTakingItem.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Fieldnames {

// A business table: its catalog id (the type id of its class), its name, its id column and the
// columns its class declares.
struct TTableSource
{
    // The key that IdColumnOf compares; no two rows share one. The ids have gaps and do not ascend
    // (the array starts 16, 18, 74, 17), so an id can serve neither as an index into the array nor
    // for a binary search. Rows are filled by position, and this member has the same type as
    // IdColumn: a row with 74 and 1511 swapped would still compile and would then be found under
    // the wrong id. The order of these members therefore has to match every row below.
    std::uint32_t TableId;
    // Views a string literal, which lives as long as the program, so copies of a row may keep the
    // view without owning anything. The name is spelled out because it can't be derived from the
    // column table beside it: "tb_gdnrecords" goes with GoodsDispatchedNoteRecordColumns, and
    // "tb_reginvoicerecords" with VatItemRowColumns. Nothing in this header compares the name with
    // the id or the columns, so a misspelt name compiles and IdColumnOf still answers for its row.
    std::string_view Table;
    // Not 0 in any row, which is what lets IdColumnOf use 0 for "no such table"; a new row has to
    // keep to that. The three rows built on VatItemRowColumns share one column template and differ
    // in its argument, which is the id column plus one: 211 goes with <212>, 581 with <582> and
    // 2461 with <2462>. When one of such a pair changes, the other has to change with it, and the
    // compiler does not check that here.
    std::uint32_t IdColumn;
    // A view, not a copy: the column table must have static storage, which the constexpr array
    // below requires in any case. The span takes its length from the table it views, so no count
    // is kept by hand. It is empty for tables 29 and 33, whose rows give {}. A loop over it then
    // simply does nothing, but front() or [0] would be undefined, so test for empty first. Those
    // two rows still matter: without its row, table 29 would lose its id column 251 in IdColumnOf.
    std::span<const Gxdataspace::TColumn> Columns;
};

// In field registration order.
inline constexpr TTableSource BusinessTableSources[] = {
    {16, "tb_customers", 421, Gxdataspace::CustomerColumns},
    {18, "tb_customersdiritems", 51, Gxdataspace::CustomersDirItemColumns},
    {74, "tb_stockitems", 1511, Gxdataspace::StockItemColumns},
    {17, "tb_products", 461, Gxdataspace::ProductColumns},
    {19, "tb_productsdiritems", 2271, Gxdataspace::ProductsDirItemColumns},
    {20, "tb_basicdocumentdata", 1791, Gxdataspace::BasicDocumentDataColumns},
    {22, "tb_basicinvoicedata", 1851, Gxdataspace::BasicInvoiceDataColumns},
    {24, "tb_paymentterms", 2791, Gxdataspace::PaymentTermsColumns},
    {25, "tb_saledocumentdata", 1921, Gxdataspace::SaleDocumentDataColumns},
    {27, "tb_reginvoicerecords", 211, Gxdataspace::VatItemRowColumns<212>},
    {29, "tb_regularinvoicedata", 251, {}},
    {30, "tb_productquantities", 231, Gxdataspace::ProductQuantityColumns},
    {28, "tb_regularinvoices", 271, Gxdataspace::RegularInvoiceColumns},
    {31, "tb_currencies", 321, Gxdataspace::CurrencyColumns},
    {33, "tb_receiptdata", 681, {}},
    {32, "tb_receipts", 501, Gxdataspace::ReceiptColumns},
    {34, "tb_receiptrecords", 2561, Gxdataspace::ReceiptRecordColumns},
    {35, "tb_margininvoices", 541, Gxdataspace::MarginInvoiceColumns},
    {36, "tb_margininvoicedata", 531, Gxdataspace::MarginInvoiceDataColumns},
    {37, "tb_margininvoicerecords", 571, Gxdataspace::MarginInvoiceRecordColumns},
    {38, "tb_dailyreports", 601, Gxdataspace::DailyReportColumns},
    {39, "tb_dailyreportdata", 621, Gxdataspace::DailyReportDataColumns},
    {40, "tb_dailyrecords", 581, Gxdataspace::VatItemRowColumns<582>},
    {42, "tb_crtdocumentdata", 641, Gxdataspace::CrtDocumentDataColumns},
    {43, "tb_crtnotedata", 671, Gxdataspace::CrtNoteDataColumns},
    {44, "tb_crtnotes", 691, Gxdataspace::CrtNoteColumns},
    {45, "tb_rrinvoices", 731, Gxdataspace::RRInvoiceColumns},
    {47, "tb_rrinvoicerecords", 1941, Gxdataspace::RRInvoiceRecordColumns},
    {46, "tb_rrinvoicedata", 711, Gxdataspace::RRInvoiceDataColumns},
    {55, "tb_crtsubrecords", 1101, Gxdataspace::CrtSubrecordColumns},
    {56, "tb_crtinvoicerecords", 1121, Gxdataspace::CrtInvoiceRecordColumns},
    {57, "tb_crtinvoicedata", 1141, Gxdataspace::CrtInvoiceDataColumns},
    {58, "tb_crtinvoices", 1161, Gxdataspace::CrtInvoiceColumns},
    {49, "tb_paymentdocumentdata", 781, Gxdataspace::PaymentDocumentDataColumns},
    {50, "tb_remittanceformdata", 801, Gxdataspace::RemittanceFormDataColumns},
    {51, "tb_remittanceforms", 821, Gxdataspace::RemittanceFormColumns},
    {52, "tb_paymentreceipts", 841, Gxdataspace::PaymentReceiptColumns},
    {59, "tb_payments", 1191, Gxdataspace::PaymentColumns},
    {60, "tb_reminderrecords", 1221, Gxdataspace::ReminderRecordColumns},
    {61, "tb_reminders", 1271, Gxdataspace::ReminderColumns},
    {62, "tb_reminderdata", 1251, Gxdataspace::ReminderDataColumns},
    {63, "tb_appointeddates", 1291, Gxdataspace::AppointedDateColumns},
    {64, "tb_interestnoterecords", 1311, Gxdataspace::InterestNoteRecordColumns},
    {65, "tb_interestnotedata", 1341, Gxdataspace::InterestNoteDataColumns},
    {66, "tb_interestnotes", 1361, Gxdataspace::InterestNoteColumns},
    {67, "tb_vindicationdocumentdata", 1381, Gxdataspace::VindicationDocumentDataColumns},
    {69, "tb_invoicecycles", 1421, Gxdataspace::InvoiceCycleColumns},
    {70, "tb_customertocycleassignments", 1441, Gxdataspace::CustomerToCycleAssignmentColumns},
    {71, "tb_accountingnotedata", 1451, Gxdataspace::AccountingNoteDataColumns},
    {72, "tb_accountingnotes", 1471, Gxdataspace::AccountingNoteColumns},
    {73, "tb_accountingnoterecords", 1501, Gxdataspace::AccountingNoteRecordColumns},
    {75, "tb_stocks", 1531, Gxdataspace::StockColumns},
    {76, "tb_stockitemevents", 1551, Gxdataspace::StockItemEventColumns},
    {77, "tb_inventorydocumentdata", 1581, Gxdataspace::InventoryDocumentDataColumns},
    {79, "tb_gdnrecords", 1611, Gxdataspace::GoodsDispatchedNoteRecordColumns},
    {80, "tb_gdndata", 1631, Gxdataspace::GoodsDispatchedNoteDataColumns},
    {81, "tb_gdns", 1661, Gxdataspace::GoodsDispatchedNoteColumns},
    {82, "tb_grnsimplerecords", 1731, Gxdataspace::GoodsReceivedNoteSimpleRecordColumns},
    {83, "tb_grndata", 1691, Gxdataspace::GoodsReceivedNoteDataColumns},
    {84, "tb_grns", 1711, Gxdataspace::GoodsReceivedNoteColumns},
    {85, "tb_fiscalreceiptdata", 1751, Gxdataspace::FiscalReceiptDataColumns},
    {86, "tb_fiscalreceipts", 1761, Gxdataspace::FiscalReceiptColumns},
    {87, "tb_fiscalreceiptrecords", 1781, Gxdataspace::FiscalReceiptRecordColumns},
    {88, "tb_documenttranslations", 1981, Gxdataspace::DocumentTranslationColumns},
    {89, "tb_designerimages", 2031, Gxdataspace::DesignerImageColumns},
    {90, "tb_interestrates", 2051, Gxdataspace::InterestRateColumns},
    {91, "tb_actualissuers", 2061, Gxdataspace::ActualIssuerColumns},
    {92, "tb_actualrecipients", 2081, Gxdataspace::ActualRecipientColumns},
    {93, "tb_orderitems", 2101, Gxdataspace::OrderItemColumns},
    {94, "tb_materials", 2131, Gxdataspace::MaterialColumns},
    {95, "tb_orderdata", 2151, Gxdataspace::OrderDataColumns},
    {96, "tb_orders", 2191, Gxdataspace::OrderColumns},
    {98, "tb_supplyitems", 2231, Gxdataspace::SupplyItemColumns},
    {97, "tb_supplydata", 2221, Gxdataspace::SupplyDataColumns},
    {99, "tb_supplies", 2251, Gxdataspace::SupplyColumns},
    {100, "tb_producttosupplierassignments", 2281, Gxdataspace::ProductToSupplierAssignmentColumns},
    {101, "tb_pricelists", 2291, Gxdataspace::PriceListColumns},
    {102, "tb_pricelistitems", 2311, Gxdataspace::PriceListItemColumns},
    {103, "tb_dispatchqueueitems", 2331, Gxdataspace::DispatchQueueItemColumns},
    {105, "tb_customerassistants", 2351, Gxdataspace::CustomerAssistantColumns},
    {106, "tb_stocktakingdata", 2361, Gxdataspace::StockTakingDataColumns},
    {107, "tb_stocktakingitems", 2381, Gxdataspace::StockTakingItemColumns},
    {108, "tb_stocktakings", 2401, Gxdataspace::StockTakingColumns},
    {109, "tb_orderitemtoproductlinks", 2421, Gxdataspace::OrderItemToProductLinkColumns},
    {110, "tb_supplyitemtoproductlinks", 2441, Gxdataspace::SupplyItemToProductLinkColumns},
    {112, "tb_invoicechainitems", 2481, Gxdataspace::InvoiceChainItemColumns},
    {111, "tb_orderspecificationitems", 2461, Gxdataspace::VatItemRowColumns<2462>},
    {113, "tb_customfields", 2501, Gxdataspace::CustomFieldColumns},
    {114, "tb_translatedvalues", 2521, Gxdataspace::TranslatedValueColumns},
    {115, "tb_countries", 2581, Gxdataspace::CountryColumns},
    {116, "tb_thirdparties", 2601, Gxdataspace::ThirdPartyColumns},
    {117, "tb_authorizedparties", 2621, Gxdataspace::AuthorizedPartyColumns},
    {118, "tb_ksefadditionaldescriptions", 2641, Gxdataspace::KsefAdditionalDescriptionColumns},
    {119, "tb_invoiceitemoptions", 2661, Gxdataspace::InvoiceItemOptionsColumns},
    {120, "tb_settlements", 2681, Gxdataspace::SettlementColumns},
    {121, "tb_newmeansoftransport", 2731, Gxdataspace::NewMeansOfTransportColumns},
    {122, "tb_bankaccounts", 2811, Gxdataspace::BankAccountColumns},
};

// The id column of a business table; 0 for a table that is none.
constexpr std::uint32_t IdColumnOf(std::uint32_t tableId)
{
    // A linear search, because the rows are not sorted by id. For 74 it passes 16 and 18, matches
    // the third row and returns 1511. The first match wins, so a second row with the same id would
    // never be reached and its id column would be silently ignored. Rows are taken by reference to
    // avoid copying the two views in each. The array and the function are both constexpr, so the
    // lookup also works inside a static_assert or as a template argument.
    for (const TTableSource& source : BusinessTableSources)
        if (source.TableId == tableId)
            return source.IdColumn;
    // Reached only after every row has been compared, for an id such as 21 that has no row. The
    // miss is reported by value alone, with no exception or assertion, so a caller must test for 0
    // before using the result as a column id. A table without declared columns is a different
    // case: 33 has an empty column list but still returns 681.
    return 0;
}

} // namespace Fieldnames
