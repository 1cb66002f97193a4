#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The ids and captions of a smart list column's choices, in the order added (ids may repeat; the
// first one counts). Captions are UTF-8. No Qt.
namespace Listcontrols {

struct TSmartListDictItem
{
    std::int32_t Id = 0;
    std::string Value;
};

class TSmartListDictionary
{
public:
    void Add(std::int32_t id, const std::string& caption) { FItems.push_back({id, caption}); }
    // Removes the first entry with id; nothing when there is none.
    void Delete(std::int32_t id);
    void Clear() { FItems.clear(); }
    void Copy(const TSmartListDictionary& other) { FItems = other.FItems; }
    int IndexOf(std::int32_t id) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    std::int32_t GetIds(int index) const { return FItems.at(index).Id; }
    const std::string& GetCaptions(int index) const { return FItems.at(index).Value; }
    // The captions of the set bits that have an entry, lowest bit first, joined by ";".
    std::string GetBitSetCaption(std::int32_t value) const;

private:
    std::vector<TSmartListDictItem> FItems;
};

} // namespace Listcontrols
