/*
 * Drives undo recording from both ends. Objects and a small list write actions into the group
 * their project has open; closing the group moves it into a history, and the tests then undo it,
 * invert it or release it. The group argument, the kinds and the recorded indexes are checked
 * along the way. An inverse is taken before the undo it belongs to, because it records the state
 * that the undo is about to replace. Some tests build actions by hand to reach cases that
 * recording does not produce.
 */
#include "shared/datacore/undo/Undo.h"

#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Datacore;
using DatacoreTest::TChildObject;
using DatacoreTest::TMixedObject;

namespace {

// A project that keeps closed groups in an undo history.
class TTestProject : public TBasicDataObject, public TVelmoProject
{
public:
    TTestProject() : TBasicDataObject(9) {}

    // Null while no group is open, so whoever records must test the result; Record in the list
    // below does.
    TUndoAction* CreateUndoAction() override { return m_open ? m_open->AddAction() : nullptr; }
    void OpenUndoGroup(std::int32_t groupArgument) override
    {
        // Opening a second group before closing the first destroys the first together with its
        // actions; groups do not nest here.
        m_open = std::make_unique<TUndoGroup>(groupArgument);
    }
    bool CloseUndoGroup() override
    {
        if (!m_open)
            return false;
        // The move leaves m_open null, so a second close returns false and later edits are not
        // recorded until a group is opened again.
        history.push_back(std::move(m_open));
        return true;
    }
    void CancelUndoGroup() override { m_open.reset(); }

    std::vector<std::unique_ptr<TUndoGroup>> history;

private:
    std::unique_ptr<TUndoGroup> m_open;
};

// Stands in for an object list: its items are sub-objects, and taking one out of the sequence
// keeps it a sub-object.
class TItemList : public TBasicDataObject
{
public:
    explicit TItemList(TBasicDataObject* owner) : TBasicDataObject(TChildObject::TypeId, owner)
    {
        // The items hang on this list as sub-objects through the owner passed to their
        // constructor, so the sequence only orders them and must not own them as well.
        items.SetOwnsObjects(false);
    }

    TChildObject* AddNewWithUndo()
    {
        auto* item = new TChildObject(this, 2001);
        // Add runs while the arguments are evaluated, so the item enters the sequence even when
        // nothing is recorded, and the index it returns becomes the action's index.
        Record(TUndoAction::KindAddedItem, item, items.Add(item));
        return item;
    }
    bool ExtractItemWithUndo(TBasicDataObject* item)
    {
        // The index must be read before the extraction: it is the place an undo puts the item back
        // to, and afterwards IndexOf would give -1.
        const int index = items.IndexOf(item);
        if (index < 0)
            return false;
        items.Extract(item);
        Record(TUndoAction::KindRemovedItem, item, index);
        return true;
    }
    // The kind names what happened and applying it does the opposite: a removed item is inserted
    // at its old index, an added one is taken out. Other kinds change nothing here.
    void ApplyUndoAction(TUndoAction& action) override
    {
        if (action.kind == TUndoAction::KindRemovedItem)
            items.Insert(action.object, static_cast<std::uint32_t>(action.index));
        else if (action.kind == TUndoAction::KindAddedItem)
            items.Extract(action.object);
    }

    CommonContainer<TBasicDataObject> items;

private:
    void Record(std::int32_t kind, TBasicDataObject* item, int index)
    {
        // A missing project and a project without an open group both end in a null action, and the
        // edit then simply goes unrecorded.
        if (TUndoAction* action = GetProject() ? GetProject()->CreateUndoAction() : nullptr) {
            action->kind = kind;
            action->object = item;
            action->target = this;
            action->index = index;
        }
    }
};

// Counts its destructions.
class TCountedChild : public TChildObject
{
public:
    TCountedChild(TBasicDataObject* owner, int& destroyed) : TChildObject(owner, 2001), m_destroyed(destroyed)
    {
    }
    ~TCountedChild() override { ++m_destroyed; }

private:
    // A reference to the test's own counter, because the count is read after the object is gone.
    int& m_destroyed;
};

class UndoTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the scope is entered and left once per
    // test.
    DatacoreTest::TTestFactoryScope testFactory;
};

TEST_F(UndoTest, ValuesAreUndoneAndRedoneThroughTheInverseGroup)
{
    TTestProject project;
    TMixedObject object(&project);
    object.name.SetValue("przed");
    object.count.SetValue(1);

    // The test opens no group itself: this one call opens a group, records the values and closes
    // it, which is why the history holds one group right after.
    ASSERT_TRUE(object.RecordUndoStateInGroup(42));
    ASSERT_EQ(project.history.size(), 1u);
    TUndoGroup& group = *project.history[0];
    EXPECT_EQ(group.GetGroupArgument(), 42);
    ASSERT_EQ(group.GetActionCount(), 1);
    EXPECT_EQ(group.GetAction(0)->kind, TUndoAction::KindValues);
    EXPECT_EQ(group.GetAction(0)->target, &object);
    ASSERT_NE(group.GetAction(0)->object, nullptr);
    // The action keeps the old values in a separate object; pointing at the edited object would
    // lose them with the next SetValue.
    EXPECT_NE(group.GetAction(0)->object, &object);

    object.name.SetValue("po");
    object.count.SetValue(2);

    // Taken while the object still holds "po" and 2, so the inverse records those. Taken after
    // Undo it would record "przed" and 1, and the redo below would change nothing.
    const std::unique_ptr<TUndoGroup> redo = group.CreateInverse();
    EXPECT_EQ(redo->GetGroupArgument(), 42);
    group.Undo();
    EXPECT_EQ(object.name.GetValue(), "przed");
    EXPECT_EQ(object.count.GetValue(), 1);

    redo->Undo();
    EXPECT_EQ(object.name.GetValue(), "po");
    EXPECT_EQ(object.count.GetValue(), 2);
    // The undo group's copy was not touched by taking the inverse.
    group.Undo();
    EXPECT_EQ(object.name.GetValue(), "przed");
}

TEST_F(UndoTest, WithoutProjectNothingIsRecorded)
{
    TBasicDataObject owner(5);
    TMixedObject object(&owner);
    object.RecordUndoState();
    EXPECT_FALSE(object.RecordUndoStateInGroup(1));
    EXPECT_EQ(object.GetProject(), nullptr);

    // The project is looked for above the object, never in the object itself.
    TTestProject project;
    EXPECT_EQ(project.GetProject(), nullptr);
    // The project is two levels up, so the search has to climb from below through middle to reach
    // it.
    TBasicDataObject middle(5, &project);
    TMixedObject below(&middle);
    EXPECT_EQ(below.GetProject(), &project);
}

TEST_F(UndoTest, InverseOfAnAddedAndEditedItemPutsItBackWithItsValues)
{
    TTestProject project;
    TItemList list(&project);
    // Occupies index 0, so the item added next lands at 1 and a wrongly recorded index of 0 would
    // be noticed.
    list.items.Add(new TChildObject(&list, 2001));

    project.OpenUndoGroup(7);
    TChildObject* item = list.AddNewWithUndo();
    item->RecordUndoState();
    item->value.SetValue("edited");
    ASSERT_TRUE(project.CloseUndoGroup());
    TUndoGroup& group = *project.history[0];
    ASSERT_EQ(group.GetActionCount(), 2);

    const std::unique_ptr<TUndoGroup> redo = group.CreateInverse();
    ASSERT_EQ(redo->GetActionCount(), 2);
    // The group holds the addition, then the values. Its inverse lists them the other way round,
    // and the addition has turned into a removal at index 1.
    EXPECT_EQ(redo->GetAction(0)->kind, TUndoAction::KindValues);
    EXPECT_EQ(redo->GetAction(0)->target, item);
    EXPECT_EQ(redo->GetAction(1)->kind, TUndoAction::KindRemovedItem);
    EXPECT_EQ(redo->GetAction(1)->object, item);
    EXPECT_EQ(redo->GetAction(1)->index, 1);

    group.Undo();
    EXPECT_EQ(item->value.GetValue(), "");
    EXPECT_EQ(list.items.Count(), 1);
    // Undoing the addition takes the item out of the sequence without destroying it: the redo
    // inserts the same pointer again, so item stays usable throughout.
    EXPECT_EQ(list.items.IndexOf(item), -1);

    redo->Undo();
    EXPECT_EQ(list.items.IndexOf(item), 1);
    EXPECT_EQ(item->value.GetValue(), "edited");
}

TEST_F(UndoTest, RemovedItemBeyondTheEndIsAppended)
{
    // A list without an owner has no project to record through, so the action is filled in by
    // hand.
    TItemList list(nullptr);
    for (int i = 0; i < 3; ++i)
        list.items.Add(new TChildObject(&list, 2001));
    auto* item = new TChildObject(&list, 2001);
    TUndoGroup group;
    TUndoAction& action = *group.AddAction();
    action.kind = TUndoAction::KindRemovedItem;
    action.object = item;
    action.target = &list;
    // With three items the last valid insert position is 3; an index of 5 must end up there and
    // not fail or leave a gap.
    action.index = 5;

    group.Undo();
    EXPECT_EQ(list.items.Count(), 4);
    EXPECT_EQ(list.items.IndexOf(item), 3);
}

TEST_F(UndoTest, ReleaseDestroysATakenOutItemOnceAndDetachesIt)
{
    TTestProject project;
    TItemList list(&project);
    int destroyed = 0;
    auto* item = new TCountedChild(&list, destroyed);
    list.items.Add(item);

    project.OpenUndoGroup(0);
    ASSERT_TRUE(list.ExtractItemWithUndo(item));
    project.CloseUndoGroup();
    TUndoGroup& group = *project.history[0];
    // The item has left the sequence but is still a sub-object, which keeps it available for an
    // undo until the group is released.
    EXPECT_EQ(list.GetSubObjectCount(), 1);

    EXPECT_EQ(group.ReleaseAll(), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(group.GetAction(0)->object, nullptr);
    EXPECT_EQ(list.GetSubObjectCount(), 0);
    // The first release set the object to null, so this second one finds nothing to destroy and
    // the counter stays at 1.
    group.GetAction(0)->Release();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(UndoTest, ReleaseLeavesValueAndAddedItemActionsAlone)
{
    TTestProject project;
    TItemList list(&project);
    project.OpenUndoGroup(0);
    TChildObject* added = list.AddNewWithUndo();
    added->RecordUndoState();
    project.CloseUndoGroup();
    TUndoGroup& group = *project.history[0];

    // Action 0 points at an item that is still in the list and action 1 at a copy of values. Only
    // a removed item may be destroyed here; releasing the added one would leave a dangling pointer
    // in the list.
    group.ReleaseAll();
    EXPECT_EQ(group.GetAction(0)->object, added);
    EXPECT_NE(group.GetAction(1)->object, nullptr);
    EXPECT_EQ(list.items.IndexOf(added), 0);
}

TEST_F(UndoTest, PlainObjectIgnoresItemActions)
{
    TMixedObject object;
    object.count.SetValue(5);
    TChildObject item;
    for (const std::int32_t kind : {TUndoAction::KindRemovedItem, TUndoAction::KindAddedItem}) {
        SCOPED_TRACE(kind);
        // Ends its life in each turn while pointing at an item on the stack, so destroying an item
        // action must not delete its object.
        TUndoAction action;
        action.kind = kind;
        action.object = &item;
        action.target = &object;
        object.ApplyUndoAction(action);
        EXPECT_EQ(object.count.GetValue(), 5);
        EXPECT_EQ(object.GetSubObjectCount(), 0);
    }
}

TEST_F(UndoTest, AssignedValuesActionHasItsOwnCopy)
{
    TMixedObject object;
    object.name.SetValue("kopia");
    TUndoAction original;
    original.kind = TUndoAction::KindValues;
    original.target = &object;
    original.object = object.CreateSameType().release();

    TUndoAction copy;
    copy.Assign(original);
    EXPECT_EQ(copy.kind, TUndoAction::KindValues);
    EXPECT_EQ(copy.target, &object);
    ASSERT_NE(copy.object, nullptr);
    // Two values actions must not share one copy, or changing or destroying one would affect the
    // other.
    EXPECT_NE(copy.object, original.object);
    EXPECT_EQ(static_cast<TMixedObject*>(copy.object)->name.GetValue(), "kopia");

    TUndoAction item;
    item.kind = TUndoAction::KindAddedItem;
    item.object = &object;
    item.index = 3;
    // Reuses the action that just held its own copy: for an item kind the pointer itself is taken
    // over, since the action must name that very object.
    copy.Assign(item);
    EXPECT_EQ(copy.object, &object);
    EXPECT_EQ(copy.index, 3);
}

TEST_F(UndoTest, GroupWithoutActionsDoesNothing)
{
    TUndoGroup group(3);
    group.Undo();
    EXPECT_EQ(group.ReleaseAll(), 0);
    const std::unique_ptr<TUndoGroup> inverse = group.CreateInverse();
    EXPECT_EQ(inverse->GetActionCount(), 0);
    EXPECT_EQ(inverse->GetGroupArgument(), 3);
    // A created action is not part of the group.
    EXPECT_NE(group.CreateAction(), nullptr);
    EXPECT_EQ(group.GetActionCount(), 0);
}

} // namespace
