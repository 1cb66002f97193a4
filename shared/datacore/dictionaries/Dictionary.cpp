/*
 * Keeps a list of dictionary items and answers look-ups by id, by text and by bit mask. Both kinds
 * of assignment share one copying routine and differ only in the per-item copy they pass to it.
 * Objects of another class are refused by AddItem and skipped by the text searches.
 */
#include "shared/datacore/dictionaries/Dictionary.h"

#include "shared/foundation/numbers/VatRateTexts.h"

#include <memory>

namespace Datacore {

TDictionary::TDictionary(std::uint16_t typeId) : TBasicObjectList(typeId) {}

// The type check comes before the deletion, so a foreign object leaves the list untouched. The new
// items get this dictionary's type id, not the source's.
template <typename Copy> bool TDictionary::CopyItems(const TBasicDataObject& other, Copy copy)
{
    const auto* source = dynamic_cast<const TDictionary*>(&other);
    if (source == nullptr)
        return false;
    // The items die with the copy, not with the dictionary, so that copies do not pile up.
    while (GetItemCount() > 0)
        DeleteItem(GetItemCount() - 1);
    for (int i = 0; i < source->GetItemCount(); ++i) {
        const TDictionaryItem* from = source->ItemAt(i);
        if (from == nullptr)
            continue;
        auto item = std::make_unique<TDictionaryItem>(GetTypeId());
        copy(*item, *from);
        AddItem(item.release());
    }
    return true;
}

bool TDictionary::Assign(const TBasicDataObject& other, bool useRanges)
{
    return CopyItems(other, [useRanges](TDictionaryItem& item, const TDictionaryItem& from) {
        item.Assign(from, useRanges);
    });
}

bool TDictionary::AssignAsNew(const TBasicDataObject& other, bool useRanges)
{
    return CopyItems(other, [useRanges](TDictionaryItem& item, const TDictionaryItem& from) {
        item.AssignAsNew(from, useRanges);
    });
}

TDictionaryItem* TDictionary::AddNew()
{
    auto* item = new TDictionaryItem(GetTypeId());
    AddItem(item);
    return item;
}

bool TDictionary::AddItem(TBasicDataObject* object)
{
    return dynamic_cast<TDictionaryItem*>(object) != nullptr && TBasicObjectList::AddItem(object);
}

TDictionaryItem* TDictionary::ItemAt(int index) const
{
    return dynamic_cast<TDictionaryItem*>(GetItem(index));
}

// An item with an empty text counts here, while GetText cannot tell it from a missing id.
bool TDictionary::Contains(std::uint32_t id) const
{
    return FindById(id) != nullptr;
}

std::string TDictionary::GetText(std::uint32_t id) const
{
    const auto* item = dynamic_cast<const TDictionaryItem*>(FindById(id));
    return item != nullptr ? item->text : std::string();
}

std::uint32_t TDictionary::FindId(std::string_view text, bool exact, int occurrence) const
{
    const std::string wanted = exact ? std::string(text) : Velmocommons::AnsiLowerText(text);
    int found = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        const TDictionaryItem* item = ItemAt(i);
        if (item == nullptr)
            continue;
        const bool match = exact ? item->text == wanted : Velmocommons::AnsiLowerText(item->text) == wanted;
        // The counter moves only on a match: with occurrence 1, the first match compares 0 and
        // goes on, the second compares 1 and returns. A negative occurrence ends in 0.
        if (match && found++ == occurrence)
            return item->GetId();
    }
    return 0;
}

std::string TDictionary::GetTextsOfBits(std::uint32_t mask) const
{
    std::string texts;
    // Mask 5 asks for ids 1 and 4: "A;B" when their texts are A and B, just "B" when id 1 has no
    // item.
    for (unsigned bit = 0; bit < 32; ++bit) {
        const std::uint32_t id = std::uint32_t{1} << bit;
        if ((mask & id) == 0)
            continue;
        const std::string text = GetText(id);
        if (text.empty())
            continue;
        if (!texts.empty())
            texts += ';';
        texts += text;
    }
    return texts;
}

} // namespace Datacore
