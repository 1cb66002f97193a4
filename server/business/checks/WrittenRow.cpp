/*
 * Answers what a row, its parts and its list members will hold after a save by looking through the
 * sent object at the stored one, copying neither. A TWrittenRow is a pair of unowned pointers, at
 * least one of them set, so both trees must outlive it. Part, Members and PartOf walk the two
 * trees in step and pair up what belongs together.
 */
#include "server/business/checks/WrittenRow.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/properties/NumberProperties.h"

namespace Gxserver {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

namespace {

const TBasicObjectList* ListAt(const TBasicDataObject* row, int index)
{
    // A missing row and a part that is no list both give null, which Members treats as an empty
    // list.
    return row != nullptr ? dynamic_cast<const TBasicObjectList*>(row->GetSubObject(index)) : nullptr;
}

// The sent member standing for the stored one: of its id, and not new.
const TBasicDataObject* SentMember(const TBasicObjectList* sent, std::uint32_t id)
{
    for (int i = 0; sent != nullptr && i < sent->GetItemCount(); ++i) {
        const TBasicDataObject& member = *sent->GetItem(i);
        // A new member is passed over even if its id equals a stored one's, because it stands for
        // a row of its own.
        if (!member.IsInserted() && member.GetId() == id) {
            return &member;
        }
    }
    return nullptr;
}

} // namespace

TWrittenRow::TWrittenRow(const TBasicDataObject* sent, const TBasicDataObject* stored)
    : FSent(sent), FStored(stored)
{
}

const TBasicDataObject& TWrittenRow::Row() const
{
    return FSent != nullptr ? *FSent : *FStored;
}

bool TWrittenRow::Writes(std::uint32_t column) const
{
    if (FSent == nullptr) {
        return false;
    }
    if (FStored == nullptr) {
        return true;
    }
    // As the update writes a row: the columns of the range it carries.
    const Datacore::TSmartColsRange range = FSent->GetSaveColumns();
    return range.Contains(Datacore::AllColumns) || range.Contains(column);
}

const Datacore::TObjectProperty* TWrittenRow::Value(std::uint32_t column) const
{
    // Neither side can be null here: Writes is true only with a sent row, and without a stored row
    // it is always true.
    return (Writes(column) ? FSent : FStored)->FindProperty(column);
}

bool TWrittenRow::IsSet(std::uint32_t column) const
{
    const auto* flag = dynamic_cast<const Datacore::TBooleanProperty*>(Value(column));
    return flag != nullptr && flag->GetValue();
}

TWrittenRow TWrittenRow::Part(int index) const
{
    return {FSent != nullptr ? FSent->GetSubObject(index) : nullptr,
            FStored != nullptr ? FStored->GetSubObject(index) : nullptr};
}

std::vector<TWrittenRow> TWrittenRow::Members(int index) const
{
    const TBasicObjectList* sent = ListAt(FSent, index);
    const TBasicObjectList* stored = ListAt(FStored, index);
    std::vector<TWrittenRow> members;
    for (int i = 0; stored != nullptr && i < stored->GetItemCount(); ++i) {
        const TBasicDataObject& kept = *stored->GetItem(i);
        const TBasicDataObject* member = SentMember(sent, kept.GetId());
        if (member != nullptr && member->IsDeleted()) {
            continue;
        }
        // A sent member that is not modified is dropped in favour of the stored one. With 1, 2 and
        // 3 stored, 1 sent as deleted, 2 as modified and one new, the result is 2 from both sides,
        // 3 as stored, then the new one.
        members.emplace_back(member != nullptr && member->IsModified() ? member : nullptr, &kept);
    }
    for (int i = 0; sent != nullptr && i < sent->GetItemCount(); ++i) {
        const TBasicDataObject& member = *sent->GetItem(i);
        // Added and removed again on the client: nothing is written.
        if (member.IsInserted() && !member.IsDeleted()) {
            members.emplace_back(&member, nullptr);
        }
    }
    return members;
}

std::optional<TWrittenRow> TWrittenRow::PartOf(const TBasicDataObject& part) const
{
    const TBasicDataObject& row = Row();
    for (int i = 0; i < row.GetSubObjectCount(); ++i) {
        const TBasicDataObject& sub = *row.GetSubObject(i);
        // Compared by address, so the part must come from the tree that Row() gives.
        if (&sub == &part) {
            return Part(i);
        }
        if (!sub.IsObjectList() && !sub.IsReferential()) {
            if (std::optional<TWrittenRow> found = Part(i).PartOf(part)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

} // namespace Gxserver
