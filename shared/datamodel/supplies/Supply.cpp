/*
 * Builds a supply from its header and supply data, reports what is still missing in it and fills
 * the warehouse notes derived from it. The items list created with the supply data also becomes
 * the document's record list, so both views share the same rows. The two fill methods follow one
 * path: parties and currency, a row per item that ForEachItemForNote passes on, the supply's id,
 * and the notification last, when the note is complete. Accepted quantities are not booked here
 * but by the operations of the items list.
 */
#include "shared/datamodel/supplies/Supply.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/stockrecords/DocumentParties.h"
#include "shared/datamodel/stockrecords/NoteRows.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

namespace {

constexpr std::uint32_t SupplyPriceEnteredNet = 1;

} // namespace

TSupply::TSupply(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    m_typeId = TypeId;
    // A light supply stops here with m_supplyData still null, so GetItems() returns null. The
    // missing data check and both fill methods dereference that list and need a full supply.
    if (light)
        return;
    m_supplyData = new TSupplyData(this, ColumnId<"supply_data">());
    Header<"document_type">().SetValue(Kind);
    Header<"document_type">().onChanging = Datacore::TChangeHandler<std::uint32_t>::Bind<&TSupply::KeepDocumentType>(*this);
    m_records = m_supplyData->GetItems();
}

void TSupply::KeepDocumentType(std::uint32_t& kind)
{
    // The proposed kind arrives by reference, so overwriting it with the current value cancels the
    // change: setting 20 on a supply leaves 24.
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

TSupplyItemsList* TSupply::GetItems() const
{
    return m_supplyData == nullptr ? nullptr : m_supplyData->GetItems();
}

std::uint32_t TSupply::GetMissingDataFlags() const
{
    std::uint32_t flags = TStockManagingDocument::GetMissingDataFlags();
    if (LacksNameOrAddress(GetIssuer()))
        flags |= MissingIssuer;
    // An undefined recipient is a deliberate choice, so no supplier data is demanded then. With
    // both parties lacking data, the bits add up to 0x2008.
    if (!Header<"undefined_recipient">().GetValue() && LacksNameOrAddress(GetRecipient()))
        flags |= MissingSupplier;
    if (!GetItems()->AllItemsComplete())
        flags |= MissingItems;
    return flags;
}

void TSupply::FillReturnNote(TGoodsDispatchedNote& note) const
{
    CopyPartiesAndCurrency(*this, note);
    ForEachItemForNote(*GetItems(), [&note](const TStockManagingRecordBase& item) {
        AppendNoteRow(*note.GetNoteRecords(), item);
    });
    note.GetInventoryDocumentData()->Prop<"supply">().SetValue(GetId());
    NotifyDerivedDocument(*this, note);
}

void TSupply::FillReceivedNote(TGoodsReceivedNote& note) const
{
    CopyPartiesAndCurrency(*this, note);
    note.Header<"undefined_recipient">().SetValue(Header<"undefined_recipient">().GetValue());
    ForEachItemForNote(*GetItems(), [&note](const TStockManagingRecordBase& item) {
        TStockManagingRecordBase* row = AppendNoteRow(*note.GetNoteRecords(), item);
        const auto& supplyItem = static_cast<const TSupplyItem&>(item);
        // No row means there is no product to price, and the item is passed over.
        if (row == nullptr)
            return;
        TProduct& product = *row->GetProduct();
        product.Prop<"net_price">().SetValue(supplyItem.Prop<"purchase_price">().GetValue());
        product.Prop<"price_resolution">().SetValue(supplyItem.Prop<"purchase_price_resolution">().GetValue());
        product.Prop<"tax_rate">().SetValue(Velmocommons::VatRateNotApplicable);
        product.Prop<"calc_by">().SetValue(SupplyPriceEnteredNet);
        // Runs after the price, rate and calculation mode are set, since it derives the dependent
        // price from them: a purchase price of 1.25 gives 1.25 gross as well, no VAT being
        // applied.
        product.RecalculateDependentPrice();
    });
    note.GetInventoryDocumentData()->Prop<"supply">().SetValue(GetId());
    note.GetNoteData()->Prop<"include_purchase_prices">().SetValue(true);
    NotifyDerivedDocument(*this, note);
}

} // namespace Gxdataspace
