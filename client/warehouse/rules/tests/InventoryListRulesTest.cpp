// The inventory documents list's decisions as tables: the query of each kind, the actions each
// selection enables, and the delete requests of a chosen kind and of "All".
#include "client/warehouse/rules/InventoryListRules.h"

#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;
using Protocol::TPredefinedQuery;

constexpr std::uint32_t Gdn = Gxdataspace::TGoodsDispatchedNote::TypeId;
constexpr std::uint32_t Grn = Gxdataspace::TGoodsReceivedNote::TypeId;

const TInventoryListRow Wz{Gdn, 11, 18, 0};
const TInventoryListRow Wzk{Gdn, 12, 19, 0};
const TInventoryListRow Pz{Grn, 21, 20, 0};
const TInventoryListRow Pzk{Grn, 22, 21, 0};

TEST(InventoryListRulesTest, EachKindHasItsQuery)
{
    EXPECT_EQ(InventoryListQuery(0), TPredefinedQuery::InventoryDocuments);
    EXPECT_EQ(InventoryListQuery(18), TPredefinedQuery::GoodsDispatchedNotes);
    EXPECT_EQ(InventoryListQuery(19), TPredefinedQuery::GoodsDispatchedCorrections);
    EXPECT_EQ(InventoryListQuery(20), TPredefinedQuery::GoodsReceivedNotes);
    EXPECT_EQ(InventoryListQuery(21), TPredefinedQuery::GoodsReceivedCorrections);
    EXPECT_EQ(InventoryListQuery(5), TPredefinedQuery::InventoryDocuments);
}

TEST(InventoryListRulesTest, TheSelectionEnablesItsActions)
{
    const struct
    {
        const char* name;
        std::vector<TInventoryListRow> selected;
        bool right;
        TInventoryListActions expected;
    } cases[] = {
        {"nothing", {}, true, {false, false, false, false}},
        {"one WZ", {Wz}, true, {true, true, true, true}},
        {"one WZK", {Wzk}, true, {true, false, true, true}},
        {"one PZ", {Pz}, true, {true, true, false, true}},
        {"one PZK", {Pzk}, true, {true, false, false, true}},
        {"one WZ without the right", {Wz}, false, {true, true, false, true}},
        {"two dispatched notes", {Wz, Wzk}, true, {false, false, true, true}},
        {"a WZ and a PZ", {Wz, Pz}, true, {false, false, false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InventoryListActionsOf(c.selected, c.right), c.expected) << c.name;
}

TEST(InventoryListRulesTest, AllDeletesEachRowWithItsTypeAChosenKindAtOnce)
{
    EXPECT_EQ(InventoryDeleteRequests(0, {Wz, Pz}),
              (std::vector<TDeleteRequest>{{Gdn, {11}}, {Grn, {21}}}));
    EXPECT_EQ(InventoryDeleteRequests(18, {Wz, {Gdn, 13, 18, 0}}),
              (std::vector<TDeleteRequest>{{Gdn, {11, 13}}}));
    EXPECT_EQ(InventoryDeleteRequests(21, {Pzk}), (std::vector<TDeleteRequest>{{Grn, {22}}}));
    EXPECT_TRUE(InventoryDeleteRequests(0, {}).empty());
}

} // namespace
