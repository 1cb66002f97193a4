/*
 * Builds a stock document with pricing data and rows, holds its kind to two codes, reports what it
 * lacks and turns it into the correction of another note. The constructor creates the note data,
 * which holds the rows, and stores pointers to its pricing properties and row list in inherited
 * members, through which FillCorrection() later writes. A light note skips all of this.
 */
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

TGoodsDispatchedNote::TGoodsDispatchedNote(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                           bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    m_typeId = TypeId;
    if (light)
        return;
    m_noteData = new TGoodsDispatchedNoteData(this, ColumnId<"goods_dispatched_note_data">());
    // Set before the handler is attached, so the handler first sees later changes.
    Header<"document_type">().SetValue(Kind);
    Header<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TGoodsDispatchedNote::AcceptDocumentType>(*this);
    m_priceList = &m_noteData->Prop<"price_list">();
    m_priceListRelation = &m_noteData->Prop<"price_list_relation">();
    m_discountType = &m_noteData->Prop<"discount_type">();
    m_discount = &m_noteData->Prop<"discount">();
    m_calculationMode = &m_noteData->Prop<"calculation_mode">();
    m_records = m_noteData->GetRecords();
}

// Rewrites the proposed value in place and never refuses it: 20 becomes 18, even when the note was
// a correction (19).
void TGoodsDispatchedNote::AcceptDocumentType(std::uint32_t& kind)
{
    if (kind != Kind && kind != CorrectionKind)
        kind = Kind;
}

TGoodsDispatchedNoteRecordsList* TGoodsDispatchedNote::GetNoteRecords() const
{
    return m_noteData == nullptr ? nullptr : m_noteData->GetRecords();
}

std::uint32_t TGoodsDispatchedNote::GetMissingDataFlags() const
{
    std::uint32_t flags = NoteMissingDataFlags(MissingRows);
    const TCustomer* recipient = GetRecipient();
    // A note marked as having an undefined recipient is complete without one.
    if (!Header<"undefined_recipient">().GetValue() && (recipient == nullptr || !recipient->HasNameAddressAndCountry()))
        flags |= MissingRecipient;
    return flags;
}

int TGoodsDispatchedNote::CollectProductNames(std::vector<std::string>& names, bool unique) const
{
    return CollectRowNames(names, unique);
}

bool TGoodsDispatchedNote::FillCorrection(const TGoodsDispatchedNote& source)
{
    // Tested before anything is written, so a refused source leaves this note as it was. A
    // correction cannot itself be corrected.
    if (source.Header<"document_type">().GetValue() != Kind)
        return false;
    PrepareCorrection(source, CorrectionKind);
    // Needs full notes on both sides, as a light one has no pricing properties.
    m_calculationMode->SetValue(source.GetCalculationModeProperty()->GetValue());
    m_discountType->SetValue(source.GetDiscountTypeProperty()->GetValue());
    m_discount->SetValue(source.GetDiscountProperty()->GetValue());
    m_priceListRelation->SetValue(source.GetPriceListRelationProperty()->GetValue());
    m_priceList->SetValue(source.GetPriceListProperty()->GetValue());
    // Comes last, so that whoever is notified finds the pricing already copied.
    NotifyPreparedDocument(*this, source);
    return true;
}

} // namespace Gxdataspace
