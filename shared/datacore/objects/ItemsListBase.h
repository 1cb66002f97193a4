#pragma once

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <cstdint>

namespace Datacore {

// The typed list that business classes declare: items of class T with the type id ItemType, listed
// by the predefined query QueryId (0: none).
template <typename T, std::uint16_t ItemType, std::uint32_t QueryId = 0>
class TItemsListBase : public TBasicObjectList
{
public:
    explicit TItemsListBase(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            std::uint32_t parentTypeColumn = 0)
        : TBasicObjectList(ItemType, owner, linkColumn, parentTypeColumn)
    {
        SetListingQueryId(QueryId);
        // A list whose items' class has the list's type id makes its items itself.
        if constexpr (T::TypeId == ItemType)
            SetItemMaker(&NewObjectOf<T>);
    }

    // The base forms with the item cast to T (null when the object is no T).
    T* GetItem(int index) const override { return As(TBasicObjectList::GetItem(index)); }
    T* GetVisibleItem(int n) const override { return As(TBasicObjectList::GetVisibleItem(n)); }
    T* AddNew() override { return As(TBasicObjectList::AddNew()); }
    T* AddNewWithUndo() override { return As(TBasicObjectList::AddNewWithUndo()); }
    T* AddNewInUndoGroup(std::int32_t groupArgument) override
    {
        return As(TBasicObjectList::AddNewInUndoGroup(groupArgument));
    }
    T* InsertNew(int index) override { return As(TBasicObjectList::InsertNew(index)); }
    T* InsertNewWithUndo(int index) override { return As(TBasicObjectList::InsertNewWithUndo(index)); }
    T* InsertNewInUndoGroup(std::int32_t groupArgument, int index) override
    {
        return As(TBasicObjectList::InsertNewInUndoGroup(groupArgument, index));
    }
    T* FindById(std::uint32_t id) const override { return As(TBasicObjectList::FindById(id)); }

private:
    static T* As(TBasicDataObject* object) { return dynamic_cast<T*>(object); }
};

} // namespace Datacore
