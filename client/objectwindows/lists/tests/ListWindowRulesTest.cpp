// The list window's rules by tables: row actions from the selection, what Enter does, which keys a
// deletion may send, and what each view shows.
#include "client/objectwindows/lists/ListWindowRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Velmocommons;

TEST(ListWindowRulesTest, RowActionsFollowTheSelection)
{
    struct TCase
    {
        int selected;
        bool multi;
        bool open, remove, pick;
    };
    // Open needs exactly one row and remove at least one. Pick depends on the mode: three rows can
    // be picked in a multi-selection list, while two in a single-selection list cannot, though
    // they can still be removed.
    const TCase cases[] = {
        {0, true, false, false, false},  {1, true, true, true, true},  {3, true, false, true, true},
        {0, false, false, false, false}, {1, false, true, true, true}, {2, false, false, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + (c.multi ? " multi" : " single"));
        const TRowActionStates states = RowActionStates(c.selected, c.multi);
        EXPECT_EQ(states.open, c.open);
        EXPECT_EQ(states.remove, c.remove);
        EXPECT_EQ(states.pick, c.pick);
    }
}

TEST(ListWindowRulesTest, EnterPicksInAPickWindowAndOpensElsewhere)
{
    struct TCase
    {
        TDefaultActionInput input;
        TDefaultAction action;
    };
    // In a pick window a disabled pick gives None and does not fall back to Open, even where Open
    // is enabled. Pick mode without a pick action is ignored, so the second input with pickMode
    // set and hasPick false opens. Open itself needs the action, an editor and the enabled state
    // together; each of the last three cases takes one of them away.
    const TCase cases[] = {
        {{.hasPick = true,
          .pickMode = true,
          .pickEnabled = true,
          .hasOpen = true,
          .hasEditor = true,
          .openEnabled = true},
         TDefaultAction::Pick},
        {{.hasPick = true,
          .pickMode = true,
          .pickEnabled = false,
          .hasOpen = true,
          .hasEditor = true,
          .openEnabled = true},
         TDefaultAction::None},
        {{.hasPick = true,
          .pickMode = false,
          .pickEnabled = true,
          .hasOpen = true,
          .hasEditor = true,
          .openEnabled = true},
         TDefaultAction::Open},
        {{.hasPick = false, .pickMode = true, .hasOpen = true, .hasEditor = true, .openEnabled = true},
         TDefaultAction::Open},
        {{.hasOpen = true, .hasEditor = false, .openEnabled = true}, TDefaultAction::None},
        {{.hasOpen = true, .hasEditor = true, .openEnabled = false}, TDefaultAction::None},
        {{.hasOpen = false, .hasEditor = true, .openEnabled = true}, TDefaultAction::None},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DefaultActionOf(cases[i].input), cases[i].action);
    }
}

TEST(ListWindowRulesTest, OnlyObjectIdsAreSentForDeletion)
{
    std::vector<std::uint32_t> ids;
    // 3'000'000'000 is beyond a signed 32-bit integer but fits an unsigned one, so it is a valid
    // id. The ids keep the order they were given in.
    EXPECT_TRUE(ObjectIdsOf({5, 3'000'000'000, 1}, ids));
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{5, 3'000'000'000u, 1}));
    // Zero, a negative number and 2^32 are no object ids; the last would become 0 if it were
    // merely cut to 32 bits.
    for (const std::int64_t bad : {std::int64_t{0}, std::int64_t{-4}, std::int64_t{4'294'967'296}}) {
        SCOPED_TRACE(bad);
        // One bad key refuses the whole list: 7 is valid, yet it is not kept. The vector is
        // emptied as well, so ids left from an earlier call cannot be sent by mistake.
        EXPECT_FALSE(ObjectIdsOf({7, bad}, ids));
        EXPECT_TRUE(ids.empty());
    }
}

TEST(ListWindowRulesTest, TheSimpleViewShowsThePanelsAndTheAdvancedOneFiltersInTheHeaders)
{
    // View 0 is the simple one and 1 the advanced one. The filters are either in the panel or in
    // the headers, not in both.
    const TViewPanels simple = ViewPanelsOf(0);
    EXPECT_FALSE(simple.headerFilters);
    EXPECT_TRUE(simple.filterPanel);
    EXPECT_TRUE(simple.sidePanel);
    const TViewPanels advanced = ViewPanelsOf(1);
    EXPECT_TRUE(advanced.headerFilters);
    EXPECT_FALSE(advanced.filterPanel);
    EXPECT_FALSE(advanced.sidePanel);
}


TEST(ListWindowRulesTest, ACaptionNamesTheFiltersThatHideRows)
{
    struct TCase
    {
        const char* name;
        int loaded, shown;
        std::vector<std::string> filters;
        std::string caption;
    };
    // The filters are named only when fewer rows are shown than loaded, so an active filter that
    // hides nothing leaves the caption alone. The colon and the spaces after it are cut from each
    // label, "NIP: " becoming "NIP". A label of ":" has nothing left, and then the whole suffix is
    // dropped.
    const TCase cases[] = {
        {"every row shown", 3, 3, {"Nazwa:"}, "Kontrahenci"},
        {"an empty list", 0, 0, {}, "Kontrahenci"},
        {"one filter hides", 3, 1, {"Nazwa:"}, "Kontrahenci – filtr: Nazwa"},
        {"two filters hide all", 1, 0, {"Nazwa:", "NIP: "}, "Kontrahenci – filtr: Nazwa, NIP"},
        {"a filter without a name", 3, 1, {":"}, "Kontrahenci"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CaptionNamingFilters("Kontrahenci", c.loaded, c.shown, c.filters, "filtr"), c.caption);
    }
}

} // namespace
