// The purchasers of a cyclic invoice as tables: the buttons with no, one and two checked rows and
// at the ends of the list, the row colours, and the exchanges that sort C, A, B into A, B, C.

#include "client/dictionaries/rules/CycleAssignmentsRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

TEST(CycleAssignmentsRules, ButtonsFollowTheCheckedRows)
{
    const struct
    {
        std::vector<int> checked;
        int rows;
        TAssignmentButtons buttons;
    } cases[] = {
        {{}, 3, {false, false, false, true}},
        {{1}, 3, {true, true, true, true}},
        {{0}, 3, {false, true, true, true}},  // the first row
        {{2}, 3, {true, false, true, true}},  // the last row
        {{0, 2}, 3, {false, false, true, true}},
        {{0}, 1, {false, false, true, false}}, // one row: nothing to sort
        {{}, 0, {false, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssignmentButtons(c.checked, c.rows), c.buttons) << c.checked.size() << "/" << c.rows;
}

TEST(CycleAssignmentsRules, CheckedRowsAreYellowAndOddRowsDarker)
{
    EXPECT_EQ(AssignmentRowColour(true, 0), (TRgb{251, 224, 117}));
    EXPECT_EQ(AssignmentRowColour(true, 1), (TRgb{251, 224, 117}));
    EXPECT_EQ(AssignmentRowColour(false, 0), (TRgb{255, 255, 255}));
    const TRgb odd = AssignmentRowColour(false, 1);
    EXPECT_LT(odd.red, 255);
    EXPECT_GT(odd.red, 240) << "a little darker only";
    EXPECT_EQ(AssignmentRowColour(false, 3), odd);
}

TEST(CycleAssignmentsRules, ExchangesSortTheNames)
{
    const auto less = [](const std::string& a, const std::string& b) { return a < b; };
    std::vector<std::string> names{"C", "A", "B"};
    for (const auto& [i, j] : NameSortExchanges(names, less))
        std::swap(names[static_cast<std::size_t>(i)], names[static_cast<std::size_t>(j)]);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(NameSortExchanges({"A", "B"}, less).empty()) << "sorted already";
    EXPECT_TRUE(NameSortExchanges({"A"}, less).empty());
}

} // namespace
