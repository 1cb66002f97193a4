/*
 * Finds choices by walking the list from the front, so of repeated ids the first entry is the one
 * used or removed.
 */
#include "client/listcontrols/smartlist/SmartListDictionary.h"

namespace Listcontrols {

void TSmartListDictionary::Delete(std::int32_t id)
{
    const int index = IndexOf(id);
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
}

int TSmartListDictionary::IndexOf(std::int32_t id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems[i].Id == id)
            return i;
    }
    return -1;
}

std::string TSmartListDictionary::GetBitSetCaption(std::int32_t value) const
{
    std::string caption;
    // Unsigned, so bit 31 can be tested like the others.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint32_t flag = 1u << bit;
        // Each set bit is looked up as an id of its own: 5 asks for 1 and 4, and entries "A" and
        // "C" give "A;C".
        const int index = (bits & flag) ? IndexOf(static_cast<std::int32_t>(flag)) : -1;
        if (index < 0)
            continue;
        if (!caption.empty())
            caption += ';';
        caption += FItems[index].Value;
    }
    return caption;
}

} // namespace Listcontrols
