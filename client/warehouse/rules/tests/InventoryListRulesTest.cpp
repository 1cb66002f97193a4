// The inventory documents list's decisions as tables: the query and column widths of each kind,
// the order cell, the refusals of drawing a sale document, the actions each selection enables,
// and the delete requests of a chosen kind and of "All".
#include "client/warehouse/rules/InventoryListRules.h"

#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Clientwarehouse;
using Protocol::TPredefinedQuery;

// Two types cover four kinds: 18 and 19 are dispatched notes, 20 and 21 received notes. A kind
// therefore tells the type, but a type does not tell the kind.
constexpr std::uint32_t Gdn = Gxdataspace::TGoodsDispatchedNote::TypeId;
constexpr std::uint32_t Grn = Gxdataspace::TGoodsReceivedNote::TypeId;

// The fields are type, id, kind and order id, where 0 means no order. The ids all differ, so a
// case can point at one row by its id.
const TInventoryListRow Wz{Gdn, 11, 18, 0};
const TInventoryListRow Wzk{Gdn, 12, 19, 0};
const TInventoryListRow Pz{Grn, 21, 20, 0};
const TInventoryListRow Pzk{Grn, 22, 21, 0};

TEST(InventoryListRulesTest, EachKindHasItsQuery)
{
    // Kind 0 means all kinds; a kind that is no inventory document, such as 5, falls back to the
    // same common query.
    EXPECT_EQ(InventoryListQuery(0), TPredefinedQuery::InventoryDocuments);
    EXPECT_EQ(InventoryListQuery(18), TPredefinedQuery::GoodsDispatchedNotes);
    EXPECT_EQ(InventoryListQuery(19), TPredefinedQuery::GoodsDispatchedCorrections);
    EXPECT_EQ(InventoryListQuery(20), TPredefinedQuery::GoodsReceivedNotes);
    EXPECT_EQ(InventoryListQuery(21), TPredefinedQuery::GoodsReceivedCorrections);
    EXPECT_EQ(InventoryListQuery(5), TPredefinedQuery::InventoryDocuments);
}

TEST(InventoryListRulesTest, TheKindFilterMapsItsItemsToKinds)
{
    // Checked in both directions, so the two functions stay inverses of each other for the five
    // items.
    const std::pair<int, std::uint32_t> items[] = {{0, 0}, {1, 18}, {2, 19}, {3, 20}, {4, 21}};
    for (const auto& [item, kind] : items) {
        EXPECT_EQ(InventoryKindItem(kind), item) << kind;
        EXPECT_EQ(InventoryKindOfItem(item), kind) << item;
    }
    // The fallbacks differ: an unknown kind gives -1, which is no item, while an unknown item
    // gives kind 0, all documents.
    EXPECT_EQ(InventoryKindItem(5), -1) << "not an inventory kind: the choice stays";
    EXPECT_EQ(InventoryKindItem(22), -1);
    EXPECT_EQ(InventoryKindOfItem(-1), 0u);
    EXPECT_EQ(InventoryKindOfItem(5), 0u);
}

TEST(InventoryListRulesTest, ThePickOffersOneKindOnly)
{
    EXPECT_EQ(InventoryPickView(18).Query, TPredefinedQuery::GoodsDispatchedNotes);
    EXPECT_EQ(InventoryPickView(19).Query, TPredefinedQuery::GoodsDispatchedCorrections);
    EXPECT_EQ(InventoryPickView(20).Query, TPredefinedQuery::GoodsReceivedNotes);
    EXPECT_EQ(InventoryPickView(21).Query, TPredefinedQuery::GoodsReceivedCorrections);
    // Picking needs one kind, so 0 gives the dispatched notes here and not the common query the
    // list uses.
    EXPECT_EQ(InventoryPickView(0).Query, TPredefinedQuery::GoodsDispatchedNotes);
    EXPECT_TRUE(InventoryPickView(20).OthersHidden);
}

TEST(InventoryListRulesTest, TheWidthsOfEachKindFillTheList)
{
    // The first width is a weight over the total: kind 18 has ten columns adding up to 1.12, so
    // 0.12 becomes about 0.107. History brings more columns and a larger total, and the unknown
    // kind 5 gets the same widths as 21.
    const struct
    {
        std::uint32_t kind;
        bool history;
        std::size_t columns;
        double first;
    } cases[] = {
        {18, false, 10, 0.12 / 1.12}, {19, true, 13, 0.12 / 1.48}, {0, false, 6, 0.16 / 1.0},
        {20, true, 9, 0.16 / 1.54}, {21, false, 6, 0.16}, {5, false, 6, 0.16},
    };
    for (const auto& c : cases) {
        const std::vector<double> widths = InventoryListWidths(c.kind, c.history);
        // Stops here on a wrong count, because front() on an empty vector below would be
        // undefined.
        ASSERT_EQ(widths.size(), c.columns) << c.kind;
        EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.0), 1.0, 1e-12) << c.kind;
        EXPECT_NEAR(widths.front(), c.first, 1e-12) << c.kind;
    }
}

TEST(InventoryListRulesTest, TheOrderCellSaysWhetherTheOrderIsGone)
{
    // Without an order id the deleted flag has no meaning, so both values give an empty cell.
    EXPECT_EQ(InventoryOrderCell(0, true), TOrderCell::None);
    EXPECT_EQ(InventoryOrderCell(0, false), TOrderCell::None);
    EXPECT_EQ(InventoryOrderCell(7, true), TOrderCell::Deleted);
    EXPECT_EQ(InventoryOrderCell(7, false), TOrderCell::Number);
}

TEST(InventoryListRulesTest, DrawingRefusesInTheOrderOfTheChecks)
{
    // Both rows belong to order 5; whether that order still exists is decided by each case.
    const TInventoryListRow ordered{Gdn, 13, 18, 5};
    const TInventoryListRow orderedWzk{Gdn, 14, 19, 5};
    // The checks run by type, then order, then invoice, and the number in the result is the index
    // of the refused row. A single note of a deleted order may be drawn. Next to another note it
    // is refused even then, as the order's existence is not asked about.
    const struct
    {
        const char* name;
        std::vector<TInventoryListRow> selected;
        bool orderExists;
        std::uint32_t invoicedId;
        TDrawCheck expected;
    } cases[] = {
        {"one WZ", {Wz}, true, 0, {}},
        {"one WZK", {Wzk}, true, 0, {}},
        {"one PZ ends silently", {Pz}, true, 0, {TDrawRefusal::NotDispatched, 0}},
        {"one WZ of an order", {ordered}, true, 0, {TDrawRefusal::OrderRelated, 0}},
        {"one WZ of a deleted order", {ordered}, false, 0, {}},
        {"a deleted order's WZ with another", {Wz, ordered}, false, 0, {TDrawRefusal::OrderRelated, 1}},
        {"order-related before invoiced", {Wz, orderedWzk}, false, 11, {TDrawRefusal::OrderRelated, 1}},
        {"one invoiced WZ", {Wz}, true, 11, {TDrawRefusal::AlreadyInvoiced, 0}},
        {"the second invoiced", {Wz, Wzk}, true, 12, {TDrawRefusal::AlreadyInvoiced, 1}},
        {"two free notes", {Wz, Wzk}, true, 0, {}},
    };
    for (const auto& c : cases) {
        int orderQuestions = 0;
        // The callbacks answer from the case and count the order questions. An invoicedId of 0
        // matches no row, since the ids start at 11.
        const TDrawCheck check = CheckDrawFromNotes(
            c.selected, [&](const TInventoryListRow&) { ++orderQuestions; return c.orderExists; },
            [&](const TInventoryListRow& row) { return row.id == c.invoicedId; });
        EXPECT_EQ(check, c.expected) << c.name;
        // Only a single note asks whether its order still exists.
        EXPECT_LE(orderQuestions, c.selected.size() == 1 ? 1 : 0) << c.name;
    }
}

TEST(InventoryListRulesTest, TheSelectionEnablesItsActions)
{
    // Read by column, the first flag needs exactly one row, the second one row that is no
    // correction, the third dispatched notes throughout and the right, and the fourth any
    // selection at all. A WZ with a PZ therefore keeps just the last.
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
    // With all kinds shown a selection may mix types, so each request carries the type of its row.
    EXPECT_EQ(InventoryDeleteRequests(0, {Wz, Pz}),
              (std::vector<TDeleteRequest>{{Gdn, {11}}, {Grn, {21}}}));
    // A chosen kind has one type, so both ids travel in a single request, in the order selected.
    EXPECT_EQ(InventoryDeleteRequests(18, {Wz, {Gdn, 13, 18, 0}}),
              (std::vector<TDeleteRequest>{{Gdn, {11, 13}}}));
    EXPECT_EQ(InventoryDeleteRequests(21, {Pzk}), (std::vector<TDeleteRequest>{{Grn, {22}}}));
    EXPECT_TRUE(InventoryDeleteRequests(0, {}).empty());
}

TEST(InventoryListRulesTest, OnlyCompleteAcceptedNotesPrint)
{
    // Both conditions must hold: no missing data and an accepted note. Any bit in the mask is
    // enough to stop printing, whichever it is.
    const struct
    {
        std::uint32_t missing;
        bool accepted;
        bool printed;
    } cases[] = {{0, true, true}, {0, false, false}, {0x10, true, false}, {0x2000, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPrintableNote(c.missing, c.accepted), c.printed) << c.missing << " " << c.accepted;
}

TEST(InventoryListRulesTest, HeadersItemsMapOneToThreeAndOthersKeepTheChoice)
{
    // Items count from 0 and headers from 1, so the mapping is a shift by one, checked both ways.
    const std::pair<int, int> items[] = {{0, 1}, {1, 2}, {2, 3}};
    for (const auto& [item, headers] : items) {
        EXPECT_EQ(NoteHeadersOfItem(item), headers);
        EXPECT_EQ(NoteHeadersItem(headers), item);
    }
    // Out of range has its own mark on each side: 0 is no headers value and -1 is no item.
    EXPECT_EQ(NoteHeadersOfItem(-1), 0) << "no selection";
    EXPECT_EQ(NoteHeadersOfItem(3), 0);
    EXPECT_EQ(NoteHeadersItem(0), -1);
    EXPECT_EQ(NoteHeadersItem(4), -1);
}

} // namespace
