// The selection windows' rules: hidden columns by date type, the width shares, the sale date's
// dash, the corrections' amount columns and the query's parameters.
#include "client/jpk/rules/JpkSelectionColumns.h"

#include <gtest/gtest.h>

#include <numeric>

namespace JpkSelectionColumnsTest {

using namespace Clientjpk;

// Dereferences the result unchecked, so pass only dates that exist in the calendar.
Velmocommons::TDateTime Day(int year, int month, int day) { return *Velmocommons::TryEncodeDate(year, month, day); }

TEST(JpkSelectionColumns, HiddenColumnsByDateType)
{
    // The vectors are compared element by element, so the order counts as well: 1804 stands before
    // 1803, and the column a date type adds comes last. Date type 0 adds nothing.
    const std::vector<std::uint32_t> always = {13, 12, 1802, 1804, 1803};
    const struct
    {
        int DateType;
        std::vector<std::uint32_t> Added;
    } cases[] = {{1, {1858}}, {2, {1858}}, {3, {1922}}, {0, {}}};
    for (const auto& c : cases) {
        std::vector<std::uint32_t> expected = always;
        expected.insert(expected.end(), c.Added.begin(), c.Added.end());
        EXPECT_EQ(JpkHiddenColumns(c.DateType), expected) << c.DateType;
    }
    EXPECT_EQ(JpkColumn::DocumentId, 13u);
    EXPECT_EQ(JpkColumn::DocumentType, 12u);
    EXPECT_EQ(JpkColumn::FiscalReceipt, 2711u);
}

TEST(JpkSelectionColumns, WidthSharesOfTheShownColumns)
{
    // Raw is the sum of the shares before they are scaled to 1, and Customer is the widest raw
    // share. For Fa the first column gets 0.1 / 1.06, about 0.094, and the widest 0.18 / 1.06,
    // about 0.170.
    const struct
    {
        TJpkSelectionKind Kind;
        std::size_t Count;
        double Raw;
        double Customer;
    } cases[] = {{TJpkSelectionKind::Fa, 11, 1.06, 0.18}, {TJpkSelectionKind::V7, 15, 1.44, 0.18}};
    for (const auto& c : cases) {
        const auto shares = JpkColumnShares(c.Kind);
        // Stops the test on a wrong count, since the lines below read the first and the largest
        // element and need a list that isn't empty.
        ASSERT_EQ(shares.size(), c.Count);
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12);
        EXPECT_NEAR(shares[0], 0.1 / c.Raw, 1e-12);
        EXPECT_NEAR(*std::max_element(shares.begin(), shares.end()), c.Customer / c.Raw, 1e-12);
    }
}

TEST(JpkSelectionColumns, EmptySaleDateShowsADash)
{
    EXPECT_TRUE(JpkSaleDateShownAsDash(JpkColumn::SaleDate, 0.0));
    EXPECT_FALSE(JpkSaleDateShownAsDash(JpkColumn::SaleDate, Day(2026, 3, 1)));
    // A zero date in another date column is not replaced; the dash depends on both the column and
    // the value.
    EXPECT_FALSE(JpkSaleDateShownAsDash(JpkColumn::VatDate, 0.0));
}

TEST(JpkSelectionColumns, CorrectionsFirstNameTheAmountColumns)
{
    // Packs kind n into bit n, so {1, 5} becomes 2 + 32 = 34. The order in the list is lost, which
    // makes {8, 5} and {5, 8} the same set.
    const auto kinds = [](std::initializer_list<int> list) {
        std::uint32_t set = 0;
        for (const int kind : list)
            set |= 1u << kind;
        return set;
    };
    // Which kinds outrank corrections (5) depends on the window. In Fa, 1 and 9 do but 8 does not;
    // in V7, 8 does but 10 and 3 do not. A set without kind 5, the empty one included, gives
    // false.
    const struct
    {
        TJpkSelectionKind Kind;
        std::uint32_t Kinds;
        bool Corrections;
    } cases[] = {
        {TJpkSelectionKind::Fa, kinds({5}), true},        {TJpkSelectionKind::Fa, kinds({1, 5}), false},
        {TJpkSelectionKind::Fa, kinds({9, 5}), false},    {TJpkSelectionKind::Fa, kinds({8, 5}), true},
        {TJpkSelectionKind::V7, kinds({8, 5}), false},    {TJpkSelectionKind::V7, kinds({5, 10, 3}), true},
        {TJpkSelectionKind::V7, kinds({2}), false},       {TJpkSelectionKind::Fa, kinds({}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JpkAmountsAreCorrections(c.Kind, c.Kinds), c.Corrections) << c.Kinds;
}

TEST(JpkSelectionColumns, QueryParametersInTheirOrder)
{
    TJpkSelectionRequest request;
    request.BeginDate = Day(2026, 3, 1);
    request.EndDate = Day(2026, 3, 31);
    // Four kinds are set, yet the four values after the dates read 1, 0, 1, 0 for both windows.
    request.DocumentKinds = (1u << 1) | (1u << 5) | (1u << 8) | (1u << 3);
    request.DateType = 3;
    request.PlnOnly = false;
    request.CurrencyId = 2;
    request.JpkFormat = 4;
    EXPECT_EQ(JpkSelectionParameters(TJpkSelectionKind::Fa, request),
              (std::vector<std::string>{"2026-03-01", "2026-03-31", "1", "0", "1", "0", "3", "0", "2", "4"}));
    // The same request gives other closing values here: 0, 1, 1, 3 instead of the 3, 0, 2, 4 that
    // Fa takes from the date type, PlnOnly, the currency and the format.
    EXPECT_EQ(JpkSelectionParameters(TJpkSelectionKind::V7, request),
              (std::vector<std::string>{"2026-03-01", "2026-03-31", "1", "0", "1", "0", "0", "1", "1", "3"}));
}

} // namespace JpkSelectionColumnsTest
