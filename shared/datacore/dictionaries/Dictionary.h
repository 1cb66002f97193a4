#pragma once

#include "shared/datacore/dictionaries/DictionaryItem.h"
#include "shared/datacore/objects/BasicObjectList.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Datacore {

// A light-weight list of (id, text, number) entries, such as the price lists or the countries that
// edit windows offer. Its items are TDictionaryItems of the dictionary's type id; the list's generic
// operations (XML rebuilds, factory-made items) could add other objects, which the look-ups skip.
class TDictionary : public TBasicObjectList
{
public:
    explicit TDictionary(std::uint16_t typeId);

    // Both replace the items (the old ones are destroyed) by copies of the other dictionary's;
    // false, nothing changed, when the other object is no dictionary.
    bool Assign(const TBasicDataObject& other, bool useRanges) override;
    // The copies get id 0 and are neither inserted nor deleted.
    bool AssignAsNew(const TBasicDataObject& other, bool useRanges) override;
    // A new item of the dictionary's type id, appended.
    TDictionaryItem* AddNew() override;
    // Takes dictionary items of the dictionary's type id only.
    bool AddItem(TBasicDataObject* object) override;

    // Unchecked: the index must be below GetItemCount. Null when the item there is no dictionary item.
    TDictionaryItem* ItemAt(int index) const;
    bool Contains(std::uint32_t id) const;
    // Empty when no item has the id.
    std::string GetText(std::uint32_t id) const;
    // The id of the occurrence-th item (from 0) whose text equals the given one, in Unicode lower
    // case unless exact; 0 when there are fewer such items.
    std::uint32_t FindId(std::string_view text, bool exact, int occurrence) const;
    // The texts of the ids 1, 2, 4 ... 2^31 whose bits the mask sets, in that order, joined by ";";
    // ids without an item or with an empty text add nothing.
    std::string GetTextsOfBits(std::uint32_t mask) const;

private:
    template <typename Copy> bool CopyItems(const TBasicDataObject& other, Copy copy);
};

} // namespace Datacore
