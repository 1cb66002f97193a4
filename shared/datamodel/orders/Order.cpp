/*
 * Builds a customer's order around its order data and derives other things from it: warehouse
 * notes, tax columns for invoices, missing-data flags and tax markers. The constructor points the
 * inherited record and pricing members into the order data, so code written for the base document
 * works on the same values. A light order has no order data and leaves those pointers unset here.
 * The getters for items, materials, payment terms and tax columns allow for that, while the
 * methods that fill notes, change the exemption or update markers need a full order.
 */
#include "shared/datamodel/orders/Order.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/stockrecords/DocumentParties.h"
#include "shared/datamodel/stockrecords/NoteRows.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

namespace {

constexpr std::uint32_t CalculationFromGross = 2;
constexpr std::uint32_t PriceEnteredNet = 1;
constexpr std::uint32_t PriceEnteredGross = 2;
// The procedure bit that the order's own TP flag adds.
constexpr std::uint32_t ProcedureTp = 4;

} // namespace

TOrder::TOrder(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    // The light flag leaves out only the order data: the header is always there.
    : TTableDataObject(owner, linkColumn, false, referential)
{
    m_typeId = TypeId;
    if (light)
        return;
    m_orderData = new TOrderData(this, ColumnId<"order_data">());
    // Set before the handler is attached, so the value that KeepDocumentType falls back on is
    // already the order's kind.
    Header<"document_type">().SetValue(Kind);
    Header<"document_type">().onChanging = Datacore::TChangeHandler<std::uint32_t>::Bind<&TOrder::KeepDocumentType>(*this);
    // These members alias parts of the order data and are not copies. A change through either side
    // is seen by the other.
    m_records = m_orderData->GetItems();
    m_priceList = &m_orderData->Prop<"price_list">();
    m_priceListRelation = &m_orderData->Prop<"price_list_relation">();
    m_discountType = &m_orderData->Prop<"discount_type">();
    m_discount = &m_orderData->Prop<"discount">();
    m_calculationMode = &m_orderData->Prop<"calculation_mode">();
}

// Called while the header still holds the old value. Overwriting the argument replaces the
// incoming kind: assigning 1 to an order of kind 23 leaves 23. A light order gets no such handler.
void TOrder::KeepDocumentType(std::uint32_t& kind)
{
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

// The result is a snapshot, so later changes to the order do not reach a caller that kept it.
TOrderTaxColumns TOrder::GetOrderTaxColumns() const
{
    TOrderTaxColumns tax;
    if (m_orderData == nullptr)
        return tax;
    const TOrderData& data = *m_orderData;
    tax.territoriality = data.Prop<"territoriality">().GetValue();
    tax.euTransactionRate = data.Prop<"eu_transaction_rate">().GetValue();
    tax.taxatedByCustomer = data.Prop<"taxated_by_customer">().GetValue();
    tax.exportTransactionRate = data.Prop<"export_transaction_rate">().GetValue();
    tax.oss = data.Prop<"oss">().GetValue();
    tax.isg = data.Prop<"isg">().GetValue();
    tax.reverseCharge = data.Prop<"reverse_charge">().GetValue();
    tax.splitPayment = data.Prop<"split_payment">().GetValue();
    tax.exempted = data.Prop<"exempted">().GetValue();
    tax.exemptionTitle = data.Prop<"exemption_title">().GetValue();
    tax.exemptionTitleDescription = data.Prop<"exemption_title_description">().GetValue();
    tax.productGroups = data.Prop<"product_groups">().GetValue();
    tax.renderProductGroups = data.Prop<"render_product_groups">().GetValue();
    tax.procedures = data.Prop<"procedures">().GetValue();
    tax.renderProcedures = data.Prop<"render_procedures">().GetValue();
    return tax;
}

TPaymentTerms* TOrder::GetPaymentTerms() const
{
    return m_orderData == nullptr ? nullptr : m_orderData->GetPaymentTerms();
}

TOrderItemsList* TOrder::GetItems() const
{
    return m_orderData == nullptr ? nullptr : m_orderData->GetItems();
}

TMaterialsList* TOrder::GetMaterials() const
{
    return m_orderData == nullptr ? nullptr : m_orderData->GetMaterials();
}

// Skips deleted items and does nothing in a light order. The visitor gets a modifiable item
// although the method is const, which SetExempted uses to change rates and prices.
template <typename Visit> void TOrder::ForEachLiveItem(Visit visit) const
{
    const TOrderItemsList* items = GetItems();
    for (int i = 0; items != nullptr && i < items->GetItemCount(); ++i)
        if (TOrderItem* item = items->GetOrderItem(i); item != nullptr && item->IsNotDeleted())
            visit(*item);
}

// Reads the order data without a null test, so it needs a full order. Call HasDocumentVatRate
// first to learn whether a rate is prescribed at all.
double TOrder::GetDocumentVatRate() const
{
    return m_orderData->GetDocumentVatRate();
}

bool TOrder::HasDocumentVatRate() const
{
    return m_orderData->HasDocumentVatRate();
}

std::uint32_t TOrder::GetMissingDataFlags() const
{
    // Starts from the base document's flags and only adds bits: a missing issuer and incomplete
    // items add 0x2 and 0x80, together 0x82.
    std::uint32_t flags = TStockManagingDocument::GetMissingDataFlags();
    if (LacksNameOrAddress(GetIssuer()))
        flags |= MissingIssuer;
    // A recipient marked as undefined is deliberate, so its empty name or address is not reported.
    if (!Header<"undefined_recipient">().GetValue() && LacksNameOrAddress(GetRecipient()))
        flags |= MissingRecipient;
    if (GetItems() != nullptr && !GetItems()->AllProductsComplete())
        flags |= MissingItems;
    return flags;
}

void TOrder::FillDispatchNote(TGoodsDispatchedNote& note) const
{
    CopyPartiesAndCurrency(*this, note);
    // The order's pricing settings go to the note along with the rows. The pointers are
    // dereferenced unchecked, so the order must be a full one.
    note.GetCalculationModeProperty()->SetValue(m_calculationMode->GetValue());
    note.GetDiscountTypeProperty()->SetValue(m_discountType->GetValue());
    note.GetDiscountProperty()->SetValue(m_discount->GetValue());
    note.GetPriceListRelationProperty()->SetValue(m_priceListRelation->GetValue());
    note.GetPriceListProperty()->SetValue(m_priceList->GetValue());
    ForEachItemForNote(*GetItems(), [&note](const TStockManagingRecordBase& item) {
        AppendNoteRow(*note.GetNoteRecords(), item);
    });
    note.GetInventoryDocumentData()->Prop<"order_id">().SetValue(GetId());
    // Comes last, so whoever is notified sees the note with its rows and its link to the order.
    NotifyDerivedDocument(*this, note);
}

void TOrder::FillReceivedNote(TGoodsReceivedNote& note) const
{
    // The customer who returns the goods is the note's supplier, its recipient.
    CopyPartiesAndCurrency(*this, note);
    ForEachItemForNote(*GetItems(), [&note](const TStockManagingRecordBase& item) {
        TStockManagingRecordBase* row = AppendNoteRow(*note.GetNoteRecords(), item);
        // An item may yield no row, and then there is no product to clear of its price.
        if (row == nullptr)
            return;
        TProduct& product = *row->GetProduct();
        // The net price is made the entered one and set to zero along with the rate. The
        // recalculation has to follow these assignments, since it derives the other price from
        // them.
        product.Prop<"net_price">().SetValue(Velmocommons::Currency());
        product.Prop<"price_resolution">().SetValue(2);
        product.Prop<"tax_rate">().SetValue(Velmocommons::VatRateNotApplicable);
        product.Prop<"calc_by">().SetValue(PriceEnteredNet);
        product.RecalculateDependentPrice();
    });
    note.GetInventoryDocumentData()->Prop<"order_id">().SetValue(GetId());
    NotifyDerivedDocument(*this, note);
}

bool TOrder::SetExempted()
{
    // Tested before anything is written, so a refusal leaves the order untouched.
    if (!DocumentTypeAllowsExemption(Header<"document_type">().GetValue()))
        return false;
    m_orderData->Prop<"exempted">().SetValue(true);
    m_orderData->Prop<"reverse_charge">().SetValue(false);
    // The items take the exempt rate before any price is recalculated, so that the recalculation
    // below works with the new rate.
    ForEachLiveItem([](TOrderItem& item) { item.GetProduct()->Prop<"tax_rate">().SetValue(Velmocommons::VatRateExempt); });
    // Runs only when the order was not yet calculated from gross. In an order already in mode 2
    // the items keep their entered price side and are not recalculated here.
    if (m_calculationMode->GetValue() != CalculationFromGross) {
        m_calculationMode->SetValue(CalculationFromGross);
        ForEachLiveItem([](TOrderItem& item) {
            item.GetProduct()->Prop<"calc_by">().SetValue(PriceEnteredGross);
            item.GetProduct()->RecalculateDependentPrice();
        });
    }
    return true;
}

// Clears just the flag. The items' exempt rates, the gross calculation mode and the reverse charge
// setting stay as SetExempted left them.
bool TOrder::ClearExempted()
{
    m_orderData->Prop<"exempted">().SetValue(false);
    return true;
}

void TOrder::UpdateProceduresFromRecords()
{
    // With the legacy flag set, the stored procedures are kept and the items are not read.
    if (m_orderData->Prop<"legacy_procedures">().GetValue())
        return;
    // Rebuilt from zero, so a bit carried only by an item since deleted disappears. An item with
    // 0x01 in an order with the TP flag gives 0x01 | 4 = 0x05.
    std::uint32_t procedures = 0;
    ForEachLiveItem([&procedures](const TOrderItem& item) { procedures |= RowProcedure(item); });
    if (m_orderData->Prop<"tp">().GetValue())
        procedures |= ProcedureTp;
    m_orderData->Prop<"procedures">().SetValue(procedures);
}

void TOrder::UpdateProductGroupsFromRecords()
{
    if (m_orderData->Prop<"legacy_product_groups">().GetValue())
        return;
    // When the order's kind has no product groups on its items, this zero is stored and clears an
    // earlier value.
    std::uint32_t groups = 0;
    if (DocumentTypeItemsHaveProductGroups(Header<"document_type">().GetValue()))
        ForEachLiveItem([&groups](const TOrderItem& item) { groups |= item.GetProduct()->Prop<"groups">().GetValue(); });
    m_orderData->Prop<"product_groups">().SetValue(groups);
}

// Each step tests its own legacy flag, so one marker can be kept while the other is rebuilt.
void TOrder::UpdateJpkMarkersFromRecords()
{
    UpdateProceduresFromRecords();
    UpdateProductGroupsFromRecords();
}

bool TOrder::RecordsDeviateFromDocumentVatRate() const
{
    // Without a prescribed rate there is nothing to deviate from, and GetDocumentVatRate is not
    // asked.
    if (!HasDocumentVatRate())
        return false;
    const double rate = GetDocumentVatRate();
    bool deviates = false;
    ForEachLiveItem([&](const TOrderItem& item) {
        // The rates are compared exactly, with no tolerance. Once one item differs the result
        // stays true, although the remaining items are still visited.
        deviates = deviates || item.GetProduct()->Prop<"tax_rate">().GetValue() != rate;
    });
    return deviates;
}

} // namespace Gxdataspace
