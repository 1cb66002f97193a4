#pragma once

#include "shared/datacore/objects/TypedContainers.h"

#include <cstdint>
#include <memory>

namespace Datacore {

class TBasicDataObject;

// One recorded change: an object's values before an edit, or an item taken out of or added to a
// list. The target applies it (TBasicDataObject::ApplyUndoAction).
//
// Ownership: a values action owns its copy and deletes it with itself; a removed-item action owns
// its item only until Release; an action never owns its target.
class TUndoAction
{
public:
    static constexpr std::int32_t KindValues = 0;
    static constexpr std::int32_t KindRemovedItem = 1;
    static constexpr std::int32_t KindAddedItem = 2;
    // Until the recording operation sets a kind, applying the action does nothing.
    static constexpr std::int32_t KindNone = -1;

    TUndoAction() = default;
    TUndoAction(const TUndoAction&) = delete;
    TUndoAction& operator=(const TUndoAction&) = delete;
    virtual ~TUndoAction();

    // Copies kind, object, target and index. A values action gets its own copy of the other's copy,
    // because two actions deleting one copy would free it twice.
    virtual void Assign(const TUndoAction& other);
    // Destroys the item of a removed-item action (detached from its owner first) and forgets it;
    // nothing for the other kinds.
    virtual void Release();

    std::int32_t kind = KindNone;
    // Values: the copy holding the target's values. Items: the item taken out or added.
    TBasicDataObject* object = nullptr;
    // Values: the edited object. Items: the list.
    TBasicDataObject* target = nullptr;
    // Items: the item's position in the list when the action was recorded.
    std::int32_t index = 0;
};

// The actions recorded during one user operation, undone together, newest first.
class TUndoGroup
{
public:
    explicit TUndoGroup(std::int32_t groupArgument = 0) : m_groupArgument(groupArgument) {}
    TUndoGroup(const TUndoGroup&) = delete;
    TUndoGroup& operator=(const TUndoGroup&) = delete;
    // Deletes the actions (which delete the copies of values actions, not the items).
    virtual ~TUndoGroup() = default;

    std::int32_t GetGroupArgument() const { return m_groupArgument; }

    // A new action, not yet in the group.
    virtual std::unique_ptr<TUndoAction> CreateAction();
    virtual int GetActionCount() const { return m_actions.Count(); }
    // Unchecked: the index must be below GetActionCount.
    virtual TUndoAction* GetAction(int index) const { return m_actions[static_cast<std::uint32_t>(index)]; }
    // Release on every action, first to last; the number of actions.
    virtual int ReleaseAll();
    // A new action appended to the group.
    virtual TUndoAction* AddAction();
    // Every action from the last to the first is applied by its target.
    virtual void Undo();
    // The redo group, taken before this group is undone: the actions in reverse order, values
    // actions holding their targets' current values and item actions with their kinds swapped, so
    // that undoing it replays what this group undid.
    virtual std::unique_ptr<TUndoGroup> CreateInverse() const;

private:
    std::int32_t m_groupArgument;
    CommonContainer<TUndoAction> m_actions;
};

// What an owner-chain object offers to record undo groups (TBasicDataObject::GetProject finds it).
// No program here builds one, so recording normally finds none and records nothing.
class TVelmoProject
{
public:
    virtual ~TVelmoProject() = default;

    // A new action kept with the open group; null when nothing is being recorded.
    virtual TUndoAction* CreateUndoAction() = 0;
    virtual void OpenUndoGroup(std::int32_t groupArgument) = 0;
    // Whether a group was kept.
    virtual bool CloseUndoGroup() = 0;
    // For a grouped operation that failed: the open group is dropped.
    virtual void CancelUndoGroup() = 0;
};

} // namespace Datacore
