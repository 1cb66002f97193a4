/*
 * Decides how the data exchange window treats the document date range, using two constant tables:
 * the document types the range limits and the columns that belong to document items. The type
 * table answers whether the range's controls are enabled; the column table feeds the third export
 * parameter. The functions keep no state, so a result depends on the arguments alone.
 */
#include "client/dictionaries/rules/CsvDateRangeRules.h"

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecord.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecord.h"
#include "shared/datamodel/invoices/RegInvoiceRecord.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecord.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

#include <algorithm>
#include <array>

namespace Clientdictionaries {

namespace {

using namespace Gxdataspace;
using Fieldnames::ColumnId;
using Fieldnames::ComputedFieldId;
using Fieldnames::ListColumnId;

// The size must match the entries: one too many does not compile, while one too few would leave a
// trailing zero and make type 0 count as a document type.
constexpr std::array<int, 16> DateRangeTypes{
    TRegularInvoice::TypeId, TReceipt::TypeId,        TMarginInvoice::TypeId,   TDailyReport::TypeId,
    TCrtNote::TypeId,        TRRInvoice::TypeId,      TRemittanceForm::TypeId,  TPaymentReceipt::TypeId,
    TCrtInvoice::TypeId,     TReminder::TypeId,       TInterestNote::TypeId,    TAccountingNote::TypeId,
    TGoodsDispatchedNote::TypeId, TGoodsReceivedNote::TypeId, TFiscalReceipt::TypeId, TOrder::TypeId,
};

// The columns of document items: any of them makes an export give one row per item.
constexpr std::array<unsigned, 47> ItemColumns{
    ColumnId<TRegInvoiceRecord, "product">(),
    ColumnId<TRegInvoiceRecord, "quantity">(),
    ComputedFieldId<"reginvoicerecord_net_amount">(),
    ComputedFieldId<"reginvoicerecord_tax_amount">(),
    ComputedFieldId<"reginvoicerecord_gross_amount">(),
    ColumnId<TProduct, "symbol">(),
    ColumnId<TProduct, "unit_type">(),
    ColumnId<TProduct, "discount">(),
    ColumnId<TProduct, "net_price">(),
    ColumnId<TProduct, "gross_price">(),
    ColumnId<TProduct, "tax_rate">(),
    ListColumnId<"MARGININVOICERECORD_PRICE">(),
    ComputedFieldId<"margininvoicerecord_amount">(),
    ListColumnId<"RECEIPTRECORD_PRICE">(),
    ComputedFieldId<"receiptrecord_amount">(),
    ColumnId<TCrtInvoiceRecord, "title">(),
    ColumnId<TReminderRecord, "document_seq_no">(),
    ColumnId<TReminderRecord, "document_date">(),
    ColumnId<TReminderRecord, "total_amount">(),
    ColumnId<TReminderRecord, "payment_maturity">(),
    ColumnId<TReminderRecord, "paid_amount">(),
    ColumnId<TReminderRecord, "interest_rate">(),
    ComputedFieldId<"reminderrecord_pending_amount">(),
    ComputedFieldId<"reminderrecord_delay">(),
    ComputedFieldId<"reminderrecord_interest_amount">(),
    ColumnId<TInterestNoteRecord, "document_seq_no">(),
    ColumnId<TInterestNoteRecord, "document_date">(),
    ColumnId<TInterestNoteRecord, "amount">(),
    ColumnId<TInterestNoteRecord, "payment_maturity">(),
    ColumnId<TInterestNoteRecord, "payment_date">(),
    ColumnId<TInterestNoteRecord, "interest_rate">(),
    ComputedFieldId<"interestnoterecord_delay">(),
    ComputedFieldId<"interestnoterecord_interest_amount">(),
    ColumnId<TAccountingNoteRecord, "title">(),
    ColumnId<TAccountingNoteRecord, "debit">(),
    ColumnId<TAccountingNoteRecord, "credit">(),
    ColumnId<TGoodsReceivedNoteSimpleRecord, "product">(),
    ColumnId<TGoodsReceivedNoteSimpleRecord, "quantity">(),
    ColumnId<TFiscalReceiptRecord, "quantity">(),
    ListColumnId<"FISCALRECEIPTRECORD_TAX_AMOUNT">(),
    ComputedFieldId<"fiscalreceiptrecord_gross_amount">(),
    ColumnId<TOrderItem, "status">(),
    ColumnId<TOrderItem, "product">(),
    ColumnId<TOrderItem, "quantity">(),
    ComputedFieldId<"orderitem_net_amount">(),
    ComputedFieldId<"orderitem_tax_amount">(),
    ComputedFieldId<"orderitem_gross_amount">(),
};

// The pattern has no time part, so the time of day of both dates is dropped from the parameters.
constexpr std::string_view QueryDate = "yyyy-mm-dd";

} // namespace

// A type that is not in the table, an unknown number included, gives false.
bool IsDateRangeType(int objectType)
{
    return std::ranges::find(DateRangeTypes, objectType) != DateRangeTypes.end();
}

// All three conditions must hold: an order type with an entry chosen but export not chosen gives
// false, and so does an export of a type outside the table.
bool DateRangeEnabled(bool entryChosen, bool exportChosen, int objectType)
{
    return entryChosen && exportChosen && IsDateRangeType(objectType);
}

// One item column is enough, whatever else is selected, and an empty selection gives false.
bool HasItemColumns(const std::vector<unsigned>& selectedColumns)
{
    return std::ranges::any_of(selectedColumns, [](unsigned id) {
        // The ids come from the records' columns, from computed fields and from list columns, and
        // are compared as plain numbers. The table's declared size has to follow its entries here
        // too, or an unfilled place would match id 0.
        return std::ranges::find(ItemColumns, id) != ItemColumns.end();
    });
}

// The result has three strings in a fixed order: start, end, row mode. The query receives them by
// position, so the order must not change.
std::vector<std::string> DateRangeExportParameters(Velmocommons::TDateTime start, Velmocommons::TDateTime end,
                                                   const std::vector<unsigned>& selectedColumns,
                                                   unsigned queryId)
{
    // The item table contains product columns such as symbol and unit_type, which an export of the
    // products list may select as well. Without the query check such an export would ask for item
    // rows. With symbol selected, the products query gets "0" and any other query "10".
    const bool itemRows = HasItemColumns(selectedColumns) &&
                          queryId != static_cast<unsigned>(Protocol::Code(Protocol::TPredefinedQuery::ProductsExport));
    return {Velmocommons::FormatDateTime(QueryDate, start), Velmocommons::FormatDateTime(QueryDate, end),
            itemRows ? "10" : "0"};
}

} // namespace Clientdictionaries
