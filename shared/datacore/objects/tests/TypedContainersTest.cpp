/*
 * Pins down how CommonContainer, an indexed list of raw pointers that may own its items, adds,
 * moves, gives up and deletes entries, and how CommonIterator, which keeps a position and not an
 * entry, behaves as the list changes. Pool creates the items and lends their pointers to
 * containers, while Item counts deletions in the pool's map. When a pool ends it deletes what the
 * containers left and checks that every item died exactly once. The last part records virtual
 * calls to show which operations run through overrides.
 */
#include "shared/datacore/objects/TypedContainers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Datacore::CommonContainer;
using Datacore::CommonIterator;

namespace {

// Counts its own deletions so a test can prove an item was deleted exactly once, or not at all.
struct Item
{
    Item(char itemName, std::map<char, int>& deathCounts) : name(itemName), deaths(deathCounts) {}
    // Writes to the pool's map, so an item has to be deleted while its pool is still there. The
    // first deletion creates the entry at 0 and raises it to 1.
    virtual ~Item() { ++deaths[name]; }
    char name;
    std::map<char, int>& deaths;
};

using Container = CommonContainer<Item>;
using Iterator = CommonIterator<Item>;
// The index parameters are unsigned, so -1 arrives as 4294967295, an index past the end of any
// list here.
constexpr std::uint32_t MinusOne = static_cast<std::uint32_t>(-1);

// Items A..E and X (never added). Whatever the container did not delete is deleted here, so every
// item must end up deleted exactly once.
struct Pool
{
    Pool()
    {
        for (char name : std::string("ABCDEX")) {
            items[name] = std::make_unique<Item>(name, deaths);
        }
    }
    // Containers are declared after their pool in the tests, so they are destroyed first and their
    // deletions are already counted when this runs.
    ~Pool()
    {
        for (auto& [name, item] : items) {
            if (deaths[name] != 0) {
                // A container has deleted this item, so the pointer is let go without a second
                // deletion. Merely reading the count above gives a living item an entry of 0,
                // which the clear below raises to 1.
                static_cast<void>(item.release());
            }
        }
        // Has to happen here and not in the implicit member destruction: deaths is declared after
        // items and would be gone first, while the items' destructors still write to it. The
        // counts below also need the items deleted by now.
        items.clear();
        for (const auto& [name, count] : deaths) {
            EXPECT_EQ(count, 1) << "item " << name;
        }
    }
    Item* operator[](char name) { return items.at(name).get(); }
    // Names of the items deleted so far, in name order.
    std::string Deleted() const
    {
        std::string names;
        for (const auto& [name, count] : deaths) {
            // A name appears once per deletion, so B deleted twice would read BB. A count of 0
            // adds nothing.
            names.append(static_cast<std::size_t>(count), name);
        }
        return names;
    }
    // The container gets pointers that the pool goes on holding as well; the pool's destructor
    // sorts out who deleted what. For A-BC the container ends up with four entries, the second of
    // them null.
    void Fill(Container& container, const std::string& names)
    {
        for (char name : names) {
            container.Add(name == '-' ? nullptr : (*this)[name]);
        }
    }

    std::map<char, std::unique_ptr<Item>> items;
    std::map<char, int> deaths;
};

// The list as item names, '-' for a null entry.
std::string Names(const Container& container)
{
    std::string names;
    for (int i = 0; i < container.Count(); ++i) {
        const Item* item = container[static_cast<std::uint32_t>(i)];
        names += item == nullptr ? '-' : item->name;
    }
    return names;
}

TEST(TypedContainersTest, EmptyContainer)
{
    Pool pool;
    Container container;
    EXPECT_EQ(container.Count(), 0);
    EXPECT_EQ(container.LastIndex(), -1);
    EXPECT_EQ(container.IndexOf(pool['A']), -1);
    EXPECT_EQ(container.IndexOf(nullptr), -1);
    EXPECT_TRUE(container.GetOwnsObjects());

    // On an empty list First still starts at position 0, and the last index is -1, so the iterator
    // is first but not last. Reading Current then moves it to -1, which is why the index is
    // checked both before and after.
    Iterator first = container.First();
    EXPECT_EQ(first.GetIndex(), 0);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_FALSE(first.IsLast());
    EXPECT_EQ(first.Current(), nullptr);
    EXPECT_EQ(first.GetIndex(), -1);
    EXPECT_FALSE(first.Next());
    EXPECT_EQ(container.Last().GetIndex(), -1);
    EXPECT_EQ(pool.Deleted(), "");
}

TEST(TypedContainersTest, AddKeepsDuplicatesAndNull)
{
    Pool pool;
    Container container;
    // A is added twice below, and an owning container would delete it twice at its end.
    container.SetOwnsObjects(false);
    EXPECT_EQ(container.Add(pool['A']), 0);
    EXPECT_EQ(container.Add(pool['A']), 1);
    EXPECT_EQ(container.Add(nullptr), 2);
    EXPECT_EQ(Names(container), "AA-");
    EXPECT_EQ(container.IndexOf(pool['A']), 0);
    // GetIndex gives the same answer as IndexOf, and null is searched for like an item, so the
    // first null entry is found at 2.
    EXPECT_EQ(container.GetIndex(nullptr), 2);
    EXPECT_EQ(container.Last().GetIndex(), 2);
}

TEST(TypedContainersTest, InsertBeforeAnIndexOrAppends)
{
    const struct
    {
        std::uint32_t index;
        // The list AB has a count of 2, so 2, 1000 and MinusOne all lie at or past the end and
        // append. Insert refuses no index.
        const char* expected;
    } cases[] = {{0, "XAB"}, {1, "AXB"}, {2, "ABX"}, {1000, "ABX"}, {MinusOne, "ABX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Pool pool;
        Container container;
        pool.Fill(container, "AB");
        container.Insert(pool['X'], c.index);
        EXPECT_EQ(Names(container), c.expected);
    }
}

// Taking entries out of [A, B, C], owning or not: the owning container deletes exactly what Remove
// and Delete take out, and later the rest at its destruction.
TEST(TypedContainersTest, TakingEntriesOut)
{
    const struct
    {
        const char* name;
        std::function<bool(Container&, Pool&)> take;
        bool result;
        const char* after;
        // Names deleted by the operation itself. What the container deletes at its own end is
        // worked out in the loop below.
        const char* deletedWhenOwning;
    } cases[] = {
        {"Remove B", [](Container& c, Pool& p) { return c.Remove(p['B']); }, true, "AC", "B"},
        {"Remove absent", [](Container& c, Pool& p) { return c.Remove(p['X']); }, false, "ABC", ""},
        {"Delete 1", [](Container& c, Pool&) { return c.Delete(1); }, true, "AC", "B"},
        {"Delete 0", [](Container& c, Pool&) { return c.Delete(0); }, true, "BC", "A"},
        {"Delete at count", [](Container& c, Pool&) { return c.Delete(3); }, false, "ABC", ""},
        {"Delete -1", [](Container& c, Pool&) { return c.Delete(MinusOne); }, false, "ABC", ""},
        {"Extract B", [](Container& c, Pool& p) { return c.Extract(p['B']); }, true, "AC", ""},
        {"Extract absent", [](Container& c, Pool& p) { return c.Extract(p['X']); }, false, "ABC", ""},
        {"ExtractAt 2", [](Container& c, Pool&) { return c.ExtractAt(2); }, true, "AB", ""},
        {"ExtractAt -1", [](Container& c, Pool&) { return c.ExtractAt(MinusOne); }, false, "ABC", ""},
        {"ClearAt 0", [](Container& c, Pool&) { return c.ClearAt(0); }, true, "-BC", ""},
        {"ClearAt at count", [](Container& c, Pool&) { return c.ClearAt(3); }, false, "ABC", ""},
    };
    for (const auto& c : cases) {
        for (bool owning : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (owning ? ", owning" : ", not owning"));
            Pool pool;
            // On the heap, so that the test can end the container early and then ask the pool what
            // was deleted.
            auto container = std::make_unique<Container>();
            container->SetOwnsObjects(owning);
            pool.Fill(*container, "ABC");
            EXPECT_EQ(c.take(*container, pool), c.result);
            EXPECT_EQ(Names(*container), c.after);
            EXPECT_EQ(pool.Deleted(), owning ? c.deletedWhenOwning : "");
            const std::string before = pool.Deleted();
            // Read while the container still exists, as its entries are needed to work out what
            // its destruction will delete.
            const std::string remaining = Names(*container);
            container.reset();
            // Owning, after Remove B: B is gone already and AC remains, which joins to BAC and
            // sorts to ABC, the name order Deleted uses. After Extract B nothing is gone and AC
            // remains, so AC is expected and B is left to the pool. After ClearAt 0 the null entry
            // adds no name, which gives BC.
            std::string expected = before;
            if (owning) {
                for (char name : remaining) {
                    if (name != '-') {
                        expected += name;
                    }
                }
                std::sort(expected.begin(), expected.end());
            }
            EXPECT_EQ(pool.Deleted(), expected);
        }
    }
}

TEST(TypedContainersTest, RemoveTakesOnlyTheFirstOfTwoEntries)
{
    Pool pool;
    Container container;
    // An owning container would delete A on Remove and leave its second entry pointing at a
    // deleted item.
    container.SetOwnsObjects(false);
    pool.Fill(container, "ABA");
    EXPECT_TRUE(container.Remove(pool['A']));
    EXPECT_EQ(Names(container), "BA");
    EXPECT_EQ(pool.Deleted(), "");
}

TEST(TypedContainersTest, ClearedEntryStaysAndClearPassesOverIt)
{
    Pool pool;
    Container container;
    pool.Fill(container, "AB");
    // ClearAt sets the entry to null without deleting the item, although this container owns. The
    // later entries keep their indexes, unlike after Delete or ExtractAt.
    EXPECT_TRUE(container.ClearAt(0));
    EXPECT_EQ(container.Count(), 2);
    EXPECT_EQ(container.IndexOf(nullptr), 0);
    container.Clear();
    EXPECT_EQ(container.Count(), 0);
    EXPECT_EQ(pool.Deleted(), "B");
    // A still belongs to the pool, which deletes it.
}

TEST(TypedContainersTest, ClearDeletesOnlyWhenOwning)
{
    for (bool owning : {true, false}) {
        SCOPED_TRACE(owning);
        Pool pool;
        Container container;
        container.SetOwnsObjects(owning);
        pool.Fill(container, "ABC");
        container.Clear();
        EXPECT_EQ(container.Count(), 0);
        EXPECT_EQ(pool.Deleted(), owning ? "ABC" : "");
        // A cleared container can be filled again, and its indexes start over at 0.
        EXPECT_EQ(container.Add(pool['D']), 0);
        // Leaves D to the pool when the container goes out of scope.
        container.SetOwnsObjects(false);
    }
}

TEST(TypedContainersTest, OwningFlagCountsWhenItemsLeave)
{
    Pool pool;
    {
        Container container;
        container.SetOwnsObjects(false);
        pool.Fill(container, "AB");
        // Both items came in while the container did not own. What counts is the flag at the
        // moment an item leaves, so Remove now deletes A.
        container.SetOwnsObjects(true);
        EXPECT_TRUE(container.Remove(pool['A']));
        EXPECT_EQ(pool.Deleted(), "A");
        // Turned off before the scope ends, so B outlives the container and the check below still
        // reads just A.
        container.SetOwnsObjects(false);
    }
    EXPECT_EQ(pool.Deleted(), "A");
}

TEST(TypedContainersTest, Move)
{
    const struct
    {
        char item;
        // The place the item has after the move: A to 2 turns ABC into BCA. An index past the end,
        // such as 7 or MinusOne, means the last place. Moving an item to where it already is
        // succeeds, and an item not in the list, such as D, fails.
        std::uint32_t newIndex;
        bool result;
        const char* expected;
    } cases[] = {{'B', 0, true, "BAC"},        {'A', 7, true, "BCA"}, {'A', 0, true, "ABC"},
                 {'D', 0, false, "ABC"},       {'A', 2, true, "BCA"}, {'C', 1, true, "ACB"},
                 {'A', MinusOne, true, "BCA"}, {'C', 2, true, "ABC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.item) + " to " + std::to_string(c.newIndex));
        Pool pool;
        Container container;
        pool.Fill(container, "ABC");
        EXPECT_EQ(container.Move(pool[c.item], c.newIndex), c.result);
        EXPECT_EQ(Names(container), c.expected);
    }
}

TEST(TypedContainersTest, MoveIndex)
{
    const struct
    {
        const char* list;
        std::uint32_t from;
        // Names the entry to land in front of, counted before the move, unlike the final place
        // that Move takes. Moving 0 before 2 puts A in front of C and gives BACD. Moving 0 before
        // 1 succeeds though nothing changes, as A already stands before B. The count itself is
        // refused, so this cannot move an entry to the end, and so is a target entry that is null.
        std::uint32_t before;
        bool result;
        const char* expected;
    } cases[] = {
        {"ABCD", 0, 2, true, "BACD"},         {"ABCD", 3, 1, true, "ADBC"},  {"ABCD", 0, 1, true, "ABCD"},
        {"ABCD", 1, 1, false, "ABCD"},        {"ABCD", 0, 4, false, "ABCD"}, {"ABCD", 4, 0, false, "ABCD"},
        {"ABCD", MinusOne, 0, false, "ABCD"}, {"A-", 0, 1, false, "A-"},     {"-A", 1, 0, false, "-A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.from) + " before " +
                     std::to_string(c.before));
        Pool pool;
        Container container;
        pool.Fill(container, c.list);
        EXPECT_EQ(container.MoveIndex(c.from, c.before), c.result);
        EXPECT_EQ(Names(container), c.expected);
        // The container owns its items here, so a move that took an entry out by deleting it would
        // show.
        EXPECT_EQ(pool.Deleted(), "");
    }
}

TEST(TypedContainersTest, MoveToAndExchange)
{
    const struct
    {
        const char* name;
        // MoveTo comes in two forms, before an item or before an index, and the u suffix makes the
        // number an index. A before 2 gives BACD, as MoveIndex does for 0 and 2. X exists in the
        // pool but not in the list, which makes every operation on it fail without a change.
        std::function<bool(Container&, Pool&)> operation;
        bool result;
        const char* expected;
    } cases[] = {
        {"A before D", [](Container& c, Pool& p) { return c.MoveTo(p['A'], p['D']); }, true, "BCAD"},
        {"D before A", [](Container& c, Pool& p) { return c.MoveTo(p['D'], p['A']); }, true, "DABC"},
        {"A before X", [](Container& c, Pool& p) { return c.MoveTo(p['A'], p['X']); }, false, "ABCD"},
        {"X before A", [](Container& c, Pool& p) { return c.MoveTo(p['X'], p['A']); }, false, "ABCD"},
        {"A before 2", [](Container& c, Pool& p) { return c.MoveTo(p['A'], 2u); }, true, "BACD"},
        {"A before 9", [](Container& c, Pool& p) { return c.MoveTo(p['A'], 9u); }, false, "ABCD"},
        {"X before 0", [](Container& c, Pool& p) { return c.MoveTo(p['X'], 0u); }, false, "ABCD"},
        {"exchange A C", [](Container& c, Pool& p) { return c.Exchange(p['A'], p['C']); }, true, "CBAD"},
        {"exchange A A", [](Container& c, Pool& p) { return c.Exchange(p['A'], p['A']); }, true, "ABCD"},
        {"exchange A X", [](Container& c, Pool& p) { return c.Exchange(p['A'], p['X']); }, false, "ABCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pool pool;
        Container container;
        pool.Fill(container, "ABCD");
        EXPECT_EQ(c.operation(container, pool), c.result);
        EXPECT_EQ(Names(container), c.expected);
        EXPECT_EQ(pool.Deleted(), "");
    }
}

TEST(TypedContainersTest, AddAllSharesThePointers)
{
    Pool pool;
    auto owner = std::make_unique<Container>();
    pool.Fill(*owner, "AB");
    {
        Container viewer;
        // A and B belong to the other container, and two owners would each delete them.
        viewer.SetOwnsObjects(false);
        pool.Fill(viewer, "C");
        // Appends after what is already there, in the other list's order: C, then A and B, so B
        // stands at 2.
        viewer.AddAll(*owner);
        EXPECT_EQ(Names(viewer), "CAB");
        EXPECT_EQ(viewer.IndexOf(pool['B']), 2);
    }
    EXPECT_EQ(pool.Deleted(), "");
    owner.reset();
    EXPECT_EQ(pool.Deleted(), "AB");
}

TEST(TypedContainersTest, AddAllOfItselfAppendsItsEntriesOnce)
{
    Pool pool;
    Container container;
    container.SetOwnsObjects(false);
    pool.Fill(container, "AB");
    // The number of entries to copy has to be fixed before the first one is added: a loop that ran
    // up to the growing count would not end. AB must become ABAB.
    container.AddAll(container);
    EXPECT_EQ(Names(container), "ABAB");
}

TEST(TypedContainersTest, DestructionDeletesOwnedItemsOnce)
{
    for (bool owning : {true, false}) {
        SCOPED_TRACE(owning);
        Pool pool;
        {
            Container container;
            // The null entry between the items checks that destruction passes over it.
            pool.Fill(container, "A-BC");
            container.SetOwnsObjects(owning);
        }
        EXPECT_EQ(pool.Deleted(), owning ? "ABC" : "");
    }
}

TEST(TypedContainersTest, IteratorWalksTheList)
{
    Pool pool;
    Container container;
    pool.Fill(container, "ABC");
    Iterator it = container.First();
    EXPECT_FALSE(it.Prev());
    EXPECT_EQ(it.Current(), pool['A']);
    std::string walked;
    std::vector<bool> steps;
    // From A at 0 the steps reach B and C. The third finds no further entry, returns false and
    // stays on C, so the walk reads BCC and the index ends at 2.
    for (int i = 0; i < 3; ++i) {
        steps.push_back(it.Next());
        walked += it.Item()->name;
    }
    EXPECT_EQ(steps, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(walked, "BCC");
    EXPECT_EQ(it.GetIndex(), 2);
    EXPECT_TRUE(it.IsLast());
    EXPECT_FALSE(it.IsFirst());
    EXPECT_TRUE(it.Prev());
    EXPECT_EQ(it.Current(), pool['B']);

    // A copy has a position of its own: stepping it leaves the original at 1 until the assignment
    // below carries the 2 over.
    Iterator copy = it;
    EXPECT_TRUE(copy.Next());
    EXPECT_EQ(it.GetIndex(), 1);
    it = copy;
    EXPECT_EQ(it.GetIndex(), 2);
}

TEST(TypedContainersTest, IteratorsCompareTheirPositionsOnly)
{
    Pool pool;
    Container one;
    Container other;
    one.SetOwnsObjects(false);
    other.SetOwnsObjects(false);
    pool.Fill(one, "ABC");
    pool.Fill(other, "D");
    // a0 and b0 both stand at position 0 of different lists, over different items, and still
    // compare equal.
    const Iterator a0 = one.First();
    const Iterator b0 = other.First();
    const Iterator a2 = one.Last();
    const struct
    {
        const Iterator& left;
        const Iterator& right;
        bool eq, ne, gt, lt, ge, le;
    } cases[] = {
        {a0, b0, true, false, false, false, true, true},
        {a0, a2, false, true, false, true, false, true},
        {a2, b0, false, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.GetIndex()) + " vs " + std::to_string(c.right.GetIndex()));
        EXPECT_EQ(c.left == c.right, c.eq);
        EXPECT_EQ(c.left != c.right, c.ne);
        EXPECT_EQ(c.left > c.right, c.gt);
        EXPECT_EQ(c.left < c.right, c.lt);
        EXPECT_EQ(c.left >= c.right, c.ge);
        EXPECT_EQ(c.left <= c.right, c.le);
    }
}

TEST(TypedContainersTest, IteratorWritesIntoTheList)
{
    Pool pool;
    Container container;
    pool.Fill(container, "AB");
    Iterator it = container.First();
    EXPECT_TRUE(it.Next());
    // Hands back the iterator itself, so calls can be chained. The container owns here, and the
    // replaced item is still not deleted.
    EXPECT_EQ(&it.SetCurrent(pool['X']), &it);
    EXPECT_EQ(Names(container), "AX");
    EXPECT_EQ(pool.Deleted(), ""); // B was replaced, not deleted: the pool deletes it

    // The next Assign puts X into both entries, and an owning container would delete it twice.
    container.SetOwnsObjects(false);
    Iterator first = container.First();
    EXPECT_EQ(&first.Assign(it), &first);
    EXPECT_EQ(Names(container), "XX");
}

TEST(TypedContainersTest, IteratorAssignCopiesTheOthersItem)
{
    Pool pool;
    Container container;
    container.SetOwnsObjects(false);
    pool.Fill(container, "ABC");
    Iterator target = container.First();
    // Assign copies the item under the other iterator into the entry under this one, and neither
    // moves: C from position 2 overwrites A at 0. It is not the same as operator=, which takes
    // over the position.
    target.Assign(container.Last());
    EXPECT_EQ(Names(container), "CBC");
    EXPECT_EQ(target.GetIndex(), 0);

    Container empty;
    // An iterator of an empty list has no item, so null is written over the entry and the count
    // stays 3.
    target.Assign(empty.First());
    EXPECT_EQ(Names(container), "-BC");
}

TEST(TypedContainersTest, IteratorAfterRemovals)
{
    Pool pool;
    Container container;
    container.SetOwnsObjects(false);
    pool.Fill(container, "ABC");
    Iterator middle = container.First();
    middle.Next();
    Iterator end = container.Last();

    EXPECT_TRUE(container.Delete(0));
    EXPECT_EQ(middle.Current(), pool['C']); // the position stays, the entry under it changed
    EXPECT_TRUE(middle.IsLast());

    // Beyond the end: reads give null, writes do nothing, the position is kept.
    EXPECT_EQ(end.Current(), nullptr);
    EXPECT_EQ(end.Item(), nullptr);
    // The list is now BC, and the iterator keeps its 2, one past the last index 1. Just an empty
    // list makes a read set the position to -1, as further below.
    EXPECT_EQ(end.GetIndex(), 2);
    EXPECT_FALSE(end.IsLast());
    EXPECT_FALSE(end.Next());
    end.SetCurrent(pool['X']);
    EXPECT_EQ(Names(container), "BC");
    // One step back from 2 is a valid position again.
    EXPECT_TRUE(end.Prev());
    EXPECT_EQ(end.Current(), pool['C']);

    container.Clear();
    EXPECT_EQ(end.Current(), nullptr);
    EXPECT_EQ(end.GetIndex(), -1);
    // Writes replace an entry that exists and do not append, so the empty list stays empty.
    end.SetCurrent(pool['X']);
    EXPECT_EQ(container.Count(), 0);
}

// A derived container changes the composite operations through its overrides; its destructor
// still clears with the base Clear.
class TracingContainer : public Container
{
public:
    explicit TracingContainer(std::vector<std::string>& calls) : m_calls(calls) {}
    // The base destructor runs after this body, when virtual calls no longer reach the overrides
    // here, so its clearing leaves no Clear in the log.
    ~TracingContainer() override { m_calls.push_back("~"); }

    int IndexOf(const Item* item) const override
    {
        m_calls.push_back("IndexOf");
        return Container::IndexOf(item);
    }
    int Count() const override
    {
        m_calls.push_back("Count");
        return Container::Count();
    }
    int LastIndex() const override
    {
        m_calls.push_back("LastIndex");
        return Container::LastIndex();
    }
    void Insert(Item* item, std::uint32_t index) override
    {
        m_calls.push_back("Insert");
        Container::Insert(item, index);
    }
    bool ExtractAt(std::uint32_t index) override
    {
        m_calls.push_back("ExtractAt");
        return Container::ExtractAt(index);
    }
    void Clear() override
    {
        m_calls.push_back("Clear");
        Container::Clear();
    }

private:
    // A reference, so the const overrides can write to the log and the test can still read it
    // after the container is gone.
    std::vector<std::string>& m_calls;
};

TEST(TypedContainersTest, CompositeOperationsGoThroughOverrides)
{
    using Calls = std::vector<std::string>;
    Pool pool;
    Calls calls;
    auto container = std::make_unique<TracingContainer>(calls);
    pool.Fill(*container, "ABC");
    // Each Add asks LastIndex for the index it returns, and the base LastIndex asks Count, which
    // makes two calls per item and six for ABC.
    EXPECT_EQ(calls, (Calls{"LastIndex", "Count", "LastIndex", "Count", "LastIndex", "Count"}));

    // The cases share one container and run in order, so each starts from the list the one before
    // left. MoveTo first inserts A a second time before C, giving ABAC, and then takes out the old
    // entry at 0, leaving BAC. ExtractAt must serve for that, since Delete would destroy the item
    // in an owning container.
    const struct
    {
        const char* name;
        std::function<void()> operation;
        Calls expected;
    } cases[] = {
        {"GetIndex", [&] { container->GetIndex(pool['B']); }, {"IndexOf"}},
        {"MoveTo",
         [&] { container->MoveTo(pool['A'], pool['C']); },
         {"IndexOf", "IndexOf", "Insert", "Count", "ExtractAt"}},
        {"Move", [&] { container->Move(pool['A'], 0); }, {"IndexOf", "Count"}},
        {"Exchange", [&] { container->Exchange(pool['A'], pool['B']); }, {"IndexOf", "IndexOf"}},
        {"Last", [&] { container->Last(); }, {"LastIndex", "Count"}},
        {"iterator Next", [&] { container->First().Next(); }, {"Count", "LastIndex", "Count"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calls of the fill or of the case before, so the log holds this operation's
        // alone.
        calls.clear();
        c.operation();
        EXPECT_EQ(calls, c.expected);
    }

    calls.clear();
    container.reset();
    EXPECT_EQ(calls, Calls{"~"});
    // The items are deleted although no Clear was logged: the base version did it.
    EXPECT_EQ(pool.Deleted(), "ABC");
}

} // namespace
