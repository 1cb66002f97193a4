/*
 * Builds the VAT invoice on top of the row-based sale document and fills it from a fiscal receipt.
 * The constructor creates the data level that holds the rows and hands the same list to two
 * inherited pointers: m_recordsList, which totals and exemption read, and m_records, which row
 * copying appends to. A handler on document_type then filters the kinds written to it.
 */
#include "shared/datamodel/sales/RegularInvoice.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/fiscalreceipts/FiscalPaymentModes.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

namespace {

constexpr std::uint32_t KindVatInvoice = Protocol::Code(Protocol::TDocumentKind::Vat);

bool IsRegularInvoiceKind(std::uint32_t kind)
{
    using enum Protocol::TDocumentKind;
    return kind == KindVatInvoice || kind == Protocol::Code(VatMp) || kind == Protocol::Code(ProForma) ||
           kind == Protocol::Code(Internal);
}

} // namespace

TRegularInvoice::TRegularInvoice(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                 bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    // The data level has to exist before GetRecords is asked below, or both row pointers would
    // stay null.
    if (!light)
        m_regularData = new TRegularInvoiceData(this, ColumnId<"regular_invoice_data">());
    m_typeId = TypeId;
    if (!light) {
        // The starting kind is written before the handler is attached, so the guard sees only
        // later changes.
        Header<"document_type">().SetValue(KindVatInvoice);
        Header<"document_type">().onChanging =
            Datacore::TChangeHandler<std::uint32_t>::Bind<&TRegularInvoice::GuardKind>(*this);
    }
    m_recordsList = GetRecords();
    m_records = GetRecords();
}

void TRegularInvoice::GuardKind(std::uint32_t& kind)
{
    // The incoming value is replaced in place by the current one: on an invoice of kind 2, writing
    // 5 becomes writing 2 again.
    if (!IsRegularInvoiceKind(kind))
        kind = Header<"document_type">().GetValue();
}

bool TRegularInvoice::SetSimplified()
{
    if (!TRegularInvoiceBase::SetSimplified())
        return false;
    // Reached only after the base has accepted, so a refused call leaves mode and rows as they
    // were.
    SwitchToGrossMode();
    return true;
}

TRegularInvoiceRecordsList* TRegularInvoice::GetRecords() const
{
    return m_regularData == nullptr ? nullptr : m_regularData->GetRecords();
}

bool TRegularInvoice::FillFromFiscalReceipts(const TFiscalReceipt& receipt)
{
    GetIssuer()->AssignValuesDeep(*receipt.GetIssuer(), false);
    const auto& nip = receipt.GetPurchaser()->Prop<"nip">();
    // A NIP already on this invoice stays when the receipt has none or leaves its recipient
    // undefined.
    if (!receipt.Header<"undefined_recipient">().GetValue() && !nip.IsBlank())
        GetPurchaser()->Prop<"nip">().SetValue(nip.GetValue());
    Header<"base_currency">().SetValue(receipt.Header<"base_currency">().GetValue());
    // The scope is copied with the pricing here, whereas FillFromDocument resets it to 0.
    for (const unsigned column :
         {TBasicInvoiceData::ColumnId<"calculation_mode">(), TBasicInvoiceData::ColumnId<"discount_type">(),
          TBasicInvoiceData::ColumnId<"discount">(), TBasicInvoiceData::ColumnId<"price_list_relation">(),
          TBasicInvoiceData::ColumnId<"price_list">(), TBasicInvoiceData::ColumnId<"order_id">(),
          TBasicInvoiceData::ColumnId<"scope">(), TBasicInvoiceData::ColumnId<"inventory_parent_id">(),
          TBasicInvoiceData::ColumnId<"inventory_parent_type">(),
          TBasicInvoiceData::ColumnId<"stocks_updated">()})
        GetBasicInvoiceData()->FindProperty(column)->Assign(
            *receipt.GetBasicInvoiceData()->FindProperty(column));
    // Without payment terms here or receipt data there, the payment form is left alone.
    if (TPaymentTerms* terms = GetPaymentTerms();
        terms != nullptr && receipt.GetFiscalReceiptData() != nullptr)
        terms->Prop<"mode">().SetValue(
            InvoicePaymentFormOf(receipt.GetFiscalReceiptData()->Prop<"payment_mode">().GetValue()));
    if (m_records != nullptr)
        ForEachActiveRow(receipt.GetRecords(),
                         [this](Datacore::TBasicDataObject& row) { AppendRowCopy(*m_records, row); });
    // Called last, so the hook finds the rows already in place.
    NotifyPreparedDocument(*this, receipt);
    return true;
}

} // namespace Gxdataspace
