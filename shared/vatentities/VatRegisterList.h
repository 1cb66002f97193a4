#pragma once

#include "shared/foundation/text/CommonContainer.h"

#include <string>
#include <vector>

namespace Vatentities {

// The owning list that the register's persons, account numbers and entities share: clearing or
// destroying it deletes the items.
template <typename T> class TVatRegisterList
{
public:
    TVatRegisterList() = default;
    TVatRegisterList(const TVatRegisterList&) = delete;
    TVatRegisterList& operator=(const TVatRegisterList&) = delete;
    virtual ~TVatRegisterList() = default;

    // 0-based; callers keep to indexes below GetCount (nullptr beyond).
    T* GetItem(int index) const { return FItems.getPointer(index); }
    int GetCount() const { return FItems.getCount(); }
    void Clear() { FItems.Clear(); }

protected:
    T* Append()
    {
        T* item = new T();
        FItems.Add(item);
        return item;
    }

    // "[", each item's lines with a line "," between two items, "]".
    void WriteItemLines(std::vector<std::string>& lines) const
    {
        lines.emplace_back("[");
        for (int i = 0; i < GetCount(); ++i) {
            if (i > 0) {
                lines.emplace_back(",");
            }
            GetItem(i)->WriteJson(lines);
        }
        lines.emplace_back("]");
    }

private:
    Velmocommons::TCommonContainer<T> FItems{true};
};

} // namespace Vatentities
