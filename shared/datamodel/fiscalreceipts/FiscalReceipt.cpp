/*
 * Builds a fiscal receipt from an invoice or a stock document, checks its rows against the device
 * and prints it. A fill tests the source first, then takes the header, then the rows, and tells
 * the hooks last. Printing opens a receipt on the device, sends rows, payment, system number and
 * NIP in that order, and closes it; a failure after the opening aborts it. The printed flag, set
 * after the close, bars a second print. The invoice link stored by a fill is what printing later
 * uses to find the system number.
 */
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"

#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/fiscalreceipts/DeviceTaxRates.h"
#include "shared/datamodel/fiscalreceipts/FiscalPaymentModes.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/InventoryOrderLink.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <exception>

namespace Gxdataspace {

namespace {

constexpr unsigned PriceListRelationOwnPrices = 2;

// Reads a property that the source document may lack: null gives the value type's default, such as
// 0 for a number.
template <typename P> auto ValueOf(const P* property) -> decltype(property->GetValue())
{
    return property == nullptr ? decltype(property->GetValue())() : property->GetValue();
}

// The callback cannot end the loop, so the flag only ever falls to false. A row without a product
// does not lower it, and a list without active rows gives true.
bool AllRowsFiscal(const Datacore::TBasicObjectList* rows)
{
    bool fiscal = true;
    ForEachActiveRow(rows, [&fiscal](Datacore::TBasicDataObject& row) {
        const TProduct* product = RowProduct(row);
        if (product != nullptr &&
            (!product->Prop<"fiscal">().GetValue() || product->Prop<"fiscal_name">().IsBlank()))
            fiscal = false;
    });
    return fiscal;
}

} // namespace

TFiscalReceipt::TFiscalReceipt(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                               bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    // This must come before the GetRecords calls below, which reach the rows through this data
    // level.
    if (!light)
        m_fiscalData = new TFiscalReceiptData(this, ColumnId<"fiscal_receipt_data">());
    m_typeId = TypeId;
    if (!light) {
        Header<"document_type">().SetValue(Kind);
        // The handler is bound after the first assignment and from then on rewrites any kind being
        // set.
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TFiscalReceipt::GuardKind>(*this);
    }
    // Both inherited pointers refer to the one rows list, each under the type its base class works
    // with. In a light receipt both are null.
    m_recordsList = GetRecords();
    m_records = GetRecords();
    if (light)
        return;
    InvoiceData<"calculation_mode">().SetValue(static_cast<unsigned>(TCalculationMode::FromGrossPerRate));
    Header<"base_currency">().SetValue(HomeCurrency);
    // The clock is read once, so the issue and sale dates agree even around midnight.
    const Velmocommons::TDateTime now = Velmocommons::Now();
    Header<"date_of_issue">().SetValue(now);
    GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(now);
}

// The new value arrives by reference before it is stored. Setting 7, for example, has it replaced
// here, and the property still reads 22.
void TFiscalReceipt::GuardKind(std::uint32_t& kind)
{
    kind = Kind;
}

TFiscalReceiptRecordsList* TFiscalReceipt::GetRecords() const
{
    return m_fiscalData == nullptr ? nullptr : m_fiscalData->GetRecords();
}

// Dates count in days and times in fractions of a day, so a date plus 14.5/24 is 14:30 on that
// day. It reads the data level without a null test, so it must not be called on a light receipt.
Velmocommons::TDateTime TFiscalReceipt::GetIssueDateTime() const
{
    return Header<"date_of_issue">().GetValue() + m_fiscalData->Prop<"time">().GetValue();
}

bool TFiscalReceipt::CanFillFrom(const TStockManagingDocument& source)
{
    return source.Header<"base_currency">().GetValue() == HomeCurrency && AllRowsFiscal(source.GetRecords());
}

void TFiscalReceipt::TakeHeaderFrom(const TStockManagingDocument& source)
{
    GetIssuer()->AssignValuesDeep(*source.GetIssuer(), false);
    // The NIP is copied only from a source that names its recipient. The flag set afterwards still
    // marks the recipient undefined, so PrintedNip stays empty until the flag is cleared.
    if (!source.Header<"undefined_recipient">().GetValue())
        GetPurchaser()->Prop<"nip">().SetValue(source.GetRecipient()->Prop<"nip">().GetValue());
    Header<"undefined_recipient">().SetValue(true);

    const unsigned discountType = ValueOf(source.GetDiscountTypeProperty());
    // The recipient's discount is not copied to the purchaser, so it is turned into a document
    // discount here. A recipient with 0.15 gives the receipt type Document and discount 0.15;
    // other types pass through with the source's own discount.
    if (discountType == static_cast<unsigned>(TDiscountType::Recipient)) {
        InvoiceData<"discount_type">().SetValue(static_cast<unsigned>(TDiscountType::Document));
        InvoiceData<"discount">().SetValue(source.GetRecipient()->Prop<"discount">().GetValue());
    } else {
        InvoiceData<"discount_type">().SetValue(discountType);
        InvoiceData<"discount">().SetValue(ValueOf(source.GetDiscountProperty()));
    }

    InvoiceData<"price_list">().SetValue(ValueOf(source.GetPriceListProperty()));
    const unsigned relation = ValueOf(source.GetPriceListRelationProperty());
    // Relation 2 becomes 0, while a value such as 1 is kept.
    InvoiceData<"price_list_relation">().SetValue(relation == PriceListRelationOwnPrices ? 0 : relation);
}

void TFiscalReceipt::TakeRowsFrom(const TStockManagingDocument& source)
{
    ForEachActiveRow(source.GetRecords(),
                     [this](Datacore::TBasicDataObject& row) { AppendRowCopy(*m_records, row); });
    // This follows the copying because it has to reach the new rows, whatever basis their products
    // had in the source.
    m_recordsList->SetCalcByForAll(CalcByGross);
}

bool TFiscalReceipt::FillFromInvoice(const TRegularInvoice& invoice)
{
    // The test stands before the first write, so a refused invoice leaves the receipt as it was.
    if (GetBasicDocumentData() == nullptr || !CanFillFrom(invoice))
        return false;
    TakeHeaderFrom(invoice);
    const TPaymentTerms* terms = invoice.GetPaymentTerms();
    // An invoice without payment terms counts as form 7 and gives None. Card, form 4, gives mode
    // 2.
    m_fiscalData->Prop<"payment_mode">().SetValue(
        FiscalPaymentModeOf(terms == nullptr ? PaymentFormNone : terms->Prop<"mode">().GetValue()));
    TakeRowsFrom(invoice);
    m_fiscalData->Prop<"invoice_id">().SetValue(invoice.GetId());
    m_fiscalData->Prop<"invoice_object_type">().SetValue(invoice.GetTypeId());
    TBasicInvoiceData& data = *GetBasicInvoiceData();
    // These columns have different value types, so they are copied through the generic property
    // interface. Both documents must have the invoice data level.
    for (const unsigned column :
         {TBasicInvoiceData::ColumnId<"inventory_parent_id">(),
          TBasicInvoiceData::ColumnId<"inventory_parent_type">(),
          TBasicInvoiceData::ColumnId<"stocks_updated">(), TBasicInvoiceData::ColumnId<"order_id">(),
          TBasicInvoiceData::ColumnId<"scope">()})
        data.FindProperty(column)->Assign(*invoice.GetBasicInvoiceData()->FindProperty(column));
    // Hooks are told last, when the receipt holds its header, rows and links.
    NotifyPreparedDocument(*this, invoice);
    return true;
}

// The payment mode and the invoice link are left as they were. Nothing is returned on a refusal,
// so the caller has to look at the receipt to tell.
void TFiscalReceipt::FillFromDocumentWithRecords(const TStockManagingDocument& note)
{
    if (GetBasicDocumentData() == nullptr || !CanFillFrom(note))
        return;
    TakeHeaderFrom(note);
    TakeRowsFrom(note);
    InvoiceData<"inventory_parent_id">().SetValue(note.GetId());
    // The parent is stored by document kind, unlike the invoice link above, which stores the
    // object's type id.
    InvoiceData<"inventory_parent_type">().SetValue(note.Header<"document_type">().GetValue());
    InvoiceData<"scope">().SetValue(0);
    InvoiceData<"order_id">().SetValue(ValueOf(InventoryOrderIdProperty(note)));
    NotifyPreparedDocument(*this, note);
}

void TFiscalReceipt::FillDerivedParties(TStockManagingDocument& target) const
{
    target.GetIssuer()->AssignValuesDeep(*GetIssuer(), false);
    // The trimmed NIP only decides whether there is one; a NIP of spaces counts as none. The value
    // copied is the stored one.
    const std::string nip = PrintedNip();
    if (!nip.empty())
        target.GetRecipient()->Prop<"nip">().SetValue(GetPurchaser()->Prop<"nip">().GetValue());
    target.Header<"undefined_recipient">().SetValue(nip.empty());
}

bool TFiscalReceipt::HasOnlyDeviceTaxRates(TFiscalDeviceHandler& handler) const
{
    bool all = true;
    if (m_recordsList != nullptr)
        m_recordsList->ForEachActiveRecord([&](const TRegInvoiceRecordBase& row) {
            // The first failing row settles the answer, and later rows no longer query the device.
            // A row without a product fails here, although it passes AllRowsFiscal.
            all = all && row.GetProduct() != nullptr &&
                  DeviceHasTaxRate(handler, row.GetProduct()->Prop<"tax_rate">().GetValue());
        });
    return all;
}

bool TFiscalReceipt::HasOnlyFiscalProducts() const
{
    return AllRowsFiscal(m_recordsList);
}

int TFiscalReceipt::ActiveRowCount() const
{
    int count = 0;
    if (m_recordsList != nullptr)
        m_recordsList->ForEachActiveRecord([&count](const TRegInvoiceRecordBase&) { ++count; });
    return count;
}

bool TFiscalReceipt::HasNoZeroValues() const
{
    bool none = true;
    if (m_recordsList != nullptr)
        m_recordsList->ForEachActiveRecord([&none](const TRegInvoiceRecordBase& row) {
            // Price and value are tested apart because a price of 7.00 with quantity 0 has a zero
            // value.
            none = none && row.GetGrossPriceAfterDiscount() != Velmocommons::Currency() &&
                   row.GetGrossValue() != Velmocommons::Currency();
        });
    return none;
}

std::string TFiscalReceipt::PrintedNip() const
{
    if (Header<"undefined_recipient">().GetValue())
        return {};
    return Velmocommons::AnsiTrimText(GetPurchaser()->Prop<"nip">().GetValue());
}

bool TFiscalReceipt::PrintOnDevice(TFiscalDeviceHandler& handler, std::string& message,
                                   const Datacore::TRequestSender& send)
{
    // This returns before the message is cleared, which is how a caller's text survives a repeated
    // print.
    if (m_fiscalData == nullptr || m_fiscalData->Prop<"printed">().GetValue())
        return false;
    message.clear();
    if (!handler.OpenReceipt()) {
        message = handler.GetLastErrorMessage();
        return false;
    }
    // The message was already taken inside the call, so the abort cannot replace the reason for
    // the failure.
    if (!SendToOpenReceipt(handler, message, send)) {
        // Never leave the device with an open receipt: the next attempt must start afresh.
        handler.AbortReceipt();
        return false;
    }
    // Set as soon as the device has closed the receipt, whether or not it reports a time and
    // number below.
    m_fiscalData->Prop<"printed">().SetValue(true);
    if (handler.FLastReceiptDateTime != 0.0 && handler.FLastReceiptNumber != 0) {
        Velmocommons::TDateTime clock = handler.GetCurrentClock();
        // A clock read that failed gives the zero date-time; the close's own time stands in.
        if (clock == 0.0)
            clock = handler.FLastReceiptDateTime;
        // One reading feeds the date and the time, so GetIssueDateTime joins parts of the same
        // moment.
        Header<"date_of_issue">().SetValue(clock);
        GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(clock);
        m_fiscalData->Prop<"time">().SetValue(clock);
        m_fiscalData->Prop<"ordinal_number">().SetValue(handler.FLastReceiptNumber);
    }
    return true;
}

bool TFiscalReceipt::SendToOpenReceipt(TFiscalDeviceHandler& handler, std::string& message,
                                       const Datacore::TRequestSender& send)
{
    // Reads the device's error right after the failed step, before another call can change it, and
    // returns false for the caller to pass on.
    const auto failed = [&handler, &message]() {
        message = handler.GetLastErrorMessage();
        return false;
    };
    bool sent = true;
    m_recordsList->ForEachActiveRecord([&](const TRegInvoiceRecordBase& row) {
        // The loop cannot be left early, so after a failure the remaining rows are skipped here
        // and the first message is kept.
        if (!sent || row.GetProduct() == nullptr)
            return;
        const TProduct& product = *row.GetProduct();
        TFiscalReceiptItemData item;
        item.Name = product.Prop<"fiscal_name">().GetValue();
        item.Price = row.GetGrossPriceAfterDiscount();
        item.Quantity = row.GetQuantity();
        item.UnitType = product.Prop<"unit_type">().GetValue();
        item.Amount = row.GetGrossValue();
        item.TaxRate = DeviceTaxRateLetter(handler, product.Prop<"tax_rate">().GetValue());
        // The device has not been called for this item, so the text comes from the rate and not
        // from its last error.
        if (item.TaxRate.empty()) {
            message = NoDeviceTaxRateMessage(product.Prop<"tax_rate">().GetValue());
            sent = false;
        } else if (!handler.AddReceiptItem(item)) {
            sent = failed();
        }
    });
    if (!sent)
        return false;

    const unsigned paymentMode = m_fiscalData->Prop<"payment_mode">().GetValue();
    if (paymentMode != static_cast<unsigned>(TFiscalPaymentMode::None)) {
        TFiscalReceiptPaymentItemData payment;
        payment.Mode = DevicePaymentModeOf(paymentMode);
        // The single payment line covers the whole gross total.
        payment.Amount = GetGrossTotal();
        if (!handler.AddPaymentItem(payment))
            return failed();
    }
    // No result is checked, so a missing number does not stop the sale. It has to be set while the
    // receipt is still open.
    SendSystemNumber(handler, send);
    const std::string nip = PrintedNip();
    if (!nip.empty() && !handler.PrintCustomerIdentifier(TFiscalDeviceCustomerIdentifierType::fdcitNip, nip))
        return failed();
    if (!handler.CloseReceipt())
        return failed();
    return true;
}

void TFiscalReceipt::SendSystemNumber(TFiscalDeviceHandler& handler, const Datacore::TRequestSender& send) const
{
    const std::uint32_t invoiceId = m_fiscalData->Prop<"invoice_id">().GetValue();
    // Zero means no invoice is linked, and an id of another object type must not be loaded as an
    // invoice.
    if (m_fiscalData->Prop<"invoice_object_type">().GetValue() != TRegularInvoice::TypeId || invoiceId == 0)
        return;
    try {
        TRegularInvoice invoice;
        invoice.SetId(invoiceId);
        // The receipt keeps only the invoice's id, so its number is fetched through the caller's
        // sender.
        Datacore::TakeLoadReply(invoice, Datacore::JoinReplyLines(send(Datacore::ObjectLoadRequest(invoice, 0))));
        handler.SetSystemNumber(invoice.Header<"serial_no">().GetValue());
    } catch (const std::exception&) {
        // The number is a courtesy on the printout; the sale is registered without it.
    }
}

} // namespace Gxdataspace
