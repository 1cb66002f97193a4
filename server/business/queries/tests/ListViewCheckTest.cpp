// The check of a list's declared view against a query table: the shown columns in the query's
// order for every payment, parameter and history switch, hidden and key columns passed over, the key column
// returned, and a view without widths checked for its key alone.
#include "server/business/queries/ListViewCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxserver;
using Protocol::TListColumnGroup;
using Protocol::TListColumnWidth;
using Protocol::TListView;

// Column 1 is the key the views name; columns 2 to 7 are what a view has to list. Three of them
// carry a condition that a view must mirror with a group: Option pairs with Payment, History with
// History, OrderTerms with Order. Column 6 carries SwitchA yet is listed without a group.
constexpr TQueryColumn Columns[] = {
    {1, "", 3, "id"},
    {2, "NAME", 6, "name"},
    {3, "PAID", 5, "paid", Option},
    {4, "NOTE", 6, "note"},
    {5, "CREATED", 7, "created", History},
    {6, "SHORT", 6, "short", Always, SwitchA},
    {7, "ORDER", 12, "order", OrderTerms},
};
constexpr TQueryBranch From[] = {{"t", ""}};
constexpr Protocol::TPredefinedQuery Listed = Protocol::TPredefinedQuery::Users;
constexpr Protocol::TPredefinedQuery Unswitched = Protocol::TPredefinedQuery::Sessions;
// Has no entry in Queries, which makes it the unknown query of the last case.
constexpr Protocol::TPredefinedQuery Other = Protocol::TPredefinedQuery::LoginHistory;
constexpr TSwitchParameter OrderParameter[] = {{OrderTerms, 6}};
// Both definitions share the same columns, but Listed alone is given OrderParameter. The view
// Right therefore matches Listed and fails for Unswitched, where nothing can turn the Order group
// on.
constexpr TQueryDefinition Queries[] = {{Listed, Columns, From, 3, Always, nullptr, OrderParameter},
                                        {Unswitched, Columns, From, 3}};

// The matching list that the arrays below vary, each breaking one rule. Key column 1 is absent
// because a view names its key separately.
constexpr TListColumnWidth Right[] = {{2, 1},
                                      {3, 1, TListColumnGroup::Payment},
                                      {4, 1},
                                      {5, 1, TListColumnGroup::History},
                                      {6, 1},
                                      {7, 1, TListColumnGroup::Order}};
constexpr TListColumnWidth OrderAlways[] = {
    {2, 1}, {3, 1, TListColumnGroup::Payment}, {4, 1}, {5, 1, TListColumnGroup::History}, {6, 1}, {7, 1}};
constexpr TListColumnWidth WithoutOrder[] = {
    {2, 1}, {3, 1, TListColumnGroup::Payment}, {4, 1}, {5, 1, TListColumnGroup::History}, {6, 1}};
// Keeps the last entry identical in the arrays that are wrong for another reason, so that the
// order column cannot be what makes them fail.
#define KV_ORDER_GROUP {7, 1, TListColumnGroup::Order}
constexpr TListColumnWidth Swapped[] = {
    {4, 1}, {2, 1}, {3, 1, TListColumnGroup::Payment}, {5, 1, TListColumnGroup::History}, {6, 1}, KV_ORDER_GROUP};
constexpr TListColumnWidth NoGroup[] = {
    {2, 1}, {3, 1}, {4, 1}, {5, 1, TListColumnGroup::History}, {6, 1}, KV_ORDER_GROUP};
constexpr TListColumnWidth Unlisted[] = {
    {2, 1}, {3, 1, TListColumnGroup::Payment}, {5, 1, TListColumnGroup::History}, {6, 1}, KV_ORDER_GROUP};
constexpr TListColumnWidth Extra[] = {{2, 1},
                                      {3, 1, TListColumnGroup::Payment},
                                      {4, 1},
                                      {5, 1, TListColumnGroup::History},
                                      {6, 1},
                                      KV_ORDER_GROUP,
                                      {8, 1}};
#undef KV_ORDER_GROUP
// Leaves out columns 3 to 7, so it matches when these are passed over, either through
// HideAllButName or through the pick list flag.
constexpr TListColumnWidth NameOnly[] = {{2, 1}};
constexpr std::uint32_t HideAllButName[] = {3, 4, 5, 6, 7};

// Also proves that the check can run in a constant expression; a change that prevents this stops
// the build before any test runs.
static_assert(ViewMatchesQuery(Queries, TListView{Listed, 0, 1, {}, Right}), "checked while compiling");

TEST(ListViewCheck, ShownColumnsMustFollowTheQuery)
{
    struct TCase
    {
        // Printed when the case fails, since the loop gives no other hint which view was wrong.
        const char* what;
        TListView view;
        bool matches;
    } const cases[] = {
        {"in order, groups by switch", {Listed, 0, 1, {}, Right}, true},
        {"out of order", {Listed, 0, 1, {}, Swapped}, false},
        {"a payment column without its group", {Listed, 0, 1, {}, NoGroup}, false},
        {"a returned column not listed", {Listed, 0, 1, {}, Unlisted}, false},
        {"a listed column not returned", {Listed, 0, 1, {}, Extra}, false},
        {"the others hidden by name", {Listed, 0, 1, HideAllButName, NameOnly}, true},
        {"the others hidden as a pick list", {Listed, 0, 1, {}, NameOnly, true}, true},
        {"no widths: the key alone", {Listed, 0, 1}, true},
        {"an order column without its group", {Listed, 0, 1, {}, OrderAlways}, false},
        {"an order column not listed", {Listed, 0, 1, {}, WithoutOrder}, false},
        {"an order group no parameter turns on", {Unswitched, 0, 1, {}, Right}, false},
        {"a key the query does not return", {Listed, 0, 9}, false},
        {"an unknown query", {Other, 0, 1}, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ViewMatchesQuery(Queries, c.view), c.matches) << c.what;
    }
}

} // namespace
