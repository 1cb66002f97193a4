/*
 * Lets rows and their list take discount and calculation mode from the note data above them
 * instead of storing their own. Both climb the owner chain at the time of the call, so a change in
 * the note data shows at once, and a row or list outside a note gets 0.
 */
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"

#include "shared/datamodel/stockrecords/DocumentDiscount.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"

namespace Gxdataspace {

const TGoodsDispatchedNoteData* TGoodsDispatchedNoteRecord::NoteData() const
{
    // The owner is the list and its owner the note data; the cast gives null for any other kind of
    // owner.
    return GetOwner() == nullptr ? nullptr : dynamic_cast<const TGoodsDispatchedNoteData*>(GetOwner()->GetOwner());
}

TGoodsDispatchedNote* TGoodsDispatchedNoteRecord::GetNote() const
{
    return dynamic_cast<TGoodsDispatchedNote*>(GetDocument());
}

double TGoodsDispatchedNoteRecord::GetEffectiveDiscount() const
{
    const TGoodsDispatchedNoteData* data = NoteData();
    if (data == nullptr)
        return 0;
    return EffectiveDiscount(data->Prop<"discount_type">().GetValue(), GetProduct(),
                             data->Prop<"discount">().GetValue(), GetNote());
}

unsigned TGoodsDispatchedNoteRecord::GetCalculationMode() const
{
    const TGoodsDispatchedNoteData* data = NoteData();
    return data == nullptr ? 0 : data->Prop<"calculation_mode">().GetValue();
}

unsigned TGoodsDispatchedNoteRecordsList::GetCalculationMode() const
{
    const auto* data = dynamic_cast<const TGoodsDispatchedNoteData*>(GetOwner());
    return data == nullptr ? 0 : data->Prop<"calculation_mode">().GetValue();
}

} // namespace Gxdataspace
