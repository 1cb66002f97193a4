#include "shared/foundation/text/CommonContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using Velmocommons::StreamedContainer;
using Velmocommons::TCommonContainer;

namespace {

// Counts its own destruction so a test can prove an item was deleted exactly once, or not at all.
struct Item
{
    Item(char itemName, std::vector<int>* deathCounts, int deathSlot)
        : name(itemName), deaths(deathCounts), slot(deathSlot)
    {
    }
    ~Item() { ++(*deaths)[slot]; }
    char name;
    std::vector<int>* deaths;
    int slot;
};

// Five items a..e that outlive the container unless it deletes them.
struct Fixture
{
    explicit Fixture(bool owns) : container(std::make_unique<TCommonContainer<Item>>(owns))
    {
        for (int i = 0; i < 5; ++i) {
            items.push_back(new Item(static_cast<char>('a' + i), &deaths, i));
            container->Add(items.back());
        }
    }
    ~Fixture()
    {
        container.reset();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (deaths[i] == 0) {
                delete items[i];
            }
        }
    }
    std::string Names() const
    {
        std::string names;
        for (int i = 0; i < container->getCount(); ++i) {
            const Item* item = container->getPointer(i);
            names += item ? item->name : '0';
        }
        return names;
    }

    std::vector<int> deaths = std::vector<int>(5, 0);
    std::vector<Item*> items;
    std::unique_ptr<TCommonContainer<Item>> container;
};

static_assert(std::is_abstract_v<StreamedContainer<Item>>);
static_assert(std::is_base_of_v<TCommonContainer<Item>, StreamedContainer<Item>>);

} // namespace

template class Velmocommons::StreamedContainer<Item>;

TEST(CommonContainer, NewContainerIsEmptyOwningWithHundredSlots)
{
    TCommonContainer<Item> container;
    EXPECT_TRUE(container.Owns());
    EXPECT_EQ(container.getCount(), 0);
    EXPECT_EQ(container.getZeroCount(), -1);
    EXPECT_EQ(container.getFirst(), nullptr);
    EXPECT_EQ(container.getLast(), nullptr);
    EXPECT_EQ(container.getPointer(0), nullptr);
    EXPECT_EQ(container.Capacity(), 100);
    EXPECT_FALSE(TCommonContainer<Item>(false).Owns());
}

TEST(CommonContainer, GrowsInStepsOfHundredAndClearReleasesAllSlots)
{
    std::vector<int> deaths(101, 0);
    TCommonContainer<Item> container;
    for (int i = 0; i < 100; ++i) {
        container.Add(new Item('x', &deaths, i));
    }
    EXPECT_EQ(container.Capacity(), 100);
    Item* last = new Item('y', &deaths, 100);
    container.Add(last);
    EXPECT_EQ(container.Capacity(), 200);
    EXPECT_EQ(container.getCount(), 101);
    EXPECT_EQ(container.getZeroCount(), 100);
    EXPECT_EQ(container.getPointer(100), last);
    EXPECT_EQ(container.getLast(), last);
    EXPECT_EQ(container.getPointer(101), nullptr);

    container.Clear();
    EXPECT_EQ(container.Capacity(), 0);
    EXPECT_EQ(container.getCount(), 0);
    EXPECT_EQ(deaths, std::vector<int>(101, 1));

    container.Add(nullptr);
    EXPECT_EQ(container.Capacity(), 100);
    EXPECT_EQ(container.getCount(), 1);
}

// Each case runs on an owning container holding a..e and checks the order left, the result and
// which items were deleted.
TEST(CommonContainer, EditingOperations)
{
    using Op = std::function<bool(Fixture&)>;
    struct Case
    {
        const char* name;
        Op op;
        bool result;
        const char* names;
        std::vector<int> deaths;
    };
    const std::vector<int> none{0, 0, 0, 0, 0};
    const Case cases[] = {
        {"delete by index", [](Fixture& f) { return f.container->Delete(1); }, true, "acde", {0, 1, 0, 0, 0}},
        {"delete index = count", [](Fixture& f) { return f.container->Delete(5); }, false, "abcde", none},
        {"delete index -1", [](Fixture& f) { return f.container->Delete(-1); }, false, "abcde", none},
        {"delete last",
         [](Fixture& f) { return f.container->Delete(f.items[4]); },
         true,
         "abcd",
         {0, 0, 0, 0, 1}},
        {"delete absent item",
         [](Fixture& f) {
             std::vector<int> strangerDeaths(1, 0);
             Item stranger('z', &strangerDeaths, 0);
             return f.container->Delete(&stranger);
         },
         false, "abcde", none},
        {"remove without freeing", [](Fixture& f) { return f.container->Remove(f.items[2], false); }, true,
         "abde", none},
        {"remove and free",
         [](Fixture& f) { return f.container->Remove(f.items[0], true); },
         true,
         "bcde",
         {1, 0, 0, 0, 0}},
        {"remove pointer", [](Fixture& f) { return f.container->RemovePointer(f.items[3]); }, true, "abce",
         none},
        {"swap indexes",
         [](Fixture& f) {
             f.container->Swap(0, 4);
             return true;
         },
         true, "ebcda", none},
        {"swap index -1 and 0",
         [](Fixture& f) {
             f.container->Swap(-1, 0);
             return true;
         },
         true, "abcde", none},
        {"swap 0 and count",
         [](Fixture& f) {
             f.container->Swap(0, 5);
             return true;
         },
         true, "abcde", none},
        {"swap items",
         [](Fixture& f) {
             f.container->Swap(f.items[1], f.items[3]);
             return true;
         },
         true, "adcbe", none},
        {"swap with absent item",
         [](Fixture& f) {
             f.container->Swap(f.items[1], nullptr);
             return true;
         },
         true, "abcde", none},
        {"clear pointers",
         [](Fixture& f) {
             f.container->ClearPointers();
             return f.container->Capacity() == 0;
         },
         true, "", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(true);
        EXPECT_EQ(c.op(f), c.result);
        EXPECT_EQ(f.Names(), c.names);
        EXPECT_EQ(f.deaths, c.deaths);
    }
}

TEST(CommonContainer, IndexFindsFirstSlotAndNullIsAnItem)
{
    Fixture f(true);
    f.container->Add(f.items[1]);
    f.container->Add(nullptr);
    EXPECT_EQ(f.container->getIndex(f.items[1]), 1);
    EXPECT_EQ(f.container->getIndex(nullptr), 6);
    std::vector<int> strangerDeaths(1, 0);
    Item stranger('z', &strangerDeaths, 0);
    EXPECT_EQ(f.container->getIndex(&stranger), -1);
    EXPECT_TRUE(f.container->Delete(nullptr));
    EXPECT_EQ(f.Names(), "abcdeb");
}

TEST(CommonContainer, OwningContainerDeletesEachItemOnce)
{
    Fixture f(true);
    f.container->Add(f.items[1]); // a second slot of b

    // Deleting the first slot of b must not delete it: the last slot still holds it.
    EXPECT_TRUE(f.container->Delete(1));
    EXPECT_EQ(f.Names(), "acdeb");
    EXPECT_EQ(f.deaths[1], 0);
    EXPECT_EQ(f.container->getPointer(4)->name, 'b');

    f.container->Add(f.items[2]);
    f.container->Clear();
    EXPECT_EQ(f.deaths, std::vector<int>(5, 1));
}

TEST(CommonContainer, NonOwningContainerLeavesItemsAlive)
{
    Fixture f(false);
    EXPECT_TRUE(f.container->Delete(f.items[0]));
    EXPECT_TRUE(f.container->Delete(0));
    EXPECT_EQ(f.Names(), "cde");
    f.container->Clear();
    EXPECT_EQ(f.container->getCount(), 0);
    EXPECT_EQ(f.deaths, std::vector<int>(5, 0));
}

TEST(CommonContainer, DestructorDeletesOnlyWhenOwning)
{
    for (const bool owns : {true, false}) {
        SCOPED_TRACE(owns);
        Fixture f(owns);
        f.container->RemovePointer(f.items[0]);
        f.container.reset();
        EXPECT_EQ(f.deaths, (std::vector<int>{0, owns, owns, owns, owns}));
    }
}

TEST(CommonContainer, OwnershipCanBeSwitchedAfterFilling)
{
    Fixture f(true);
    f.container->SetOwns(false);
    EXPECT_FALSE(f.container->Owns());
    f.container->Delete(f.items[0]);
    f.container->SetOwns(true);
    f.container->Delete(f.items[1]);
    EXPECT_EQ(f.deaths, (std::vector<int>{0, 1, 0, 0, 0}));
}
