// The differences of correction items per rate and in total, in each calculation mode, checked
// against sums in whole grosze.

#include "shared/datamodel/corrections/CorrectionDifferences.h"

#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace Gxdataspace;
using GxdataspaceTest::Grosze;
using GxdataspaceTest::RateOf;
using GxdataspaceTest::RoundDiv;

// Amounts in grosze.
struct TSide
{
    int rate;
    std::int64_t net, vat, gross;
};

TCorrectionItem Item(const TSide& before, const TSide& after)
{
    const auto side = [](const TSide& s) {
        return TCorrectionSide{static_cast<double>(s.rate), {Grosze(s.net), Grosze(s.vat), Grosze(s.gross)}};
    };
    return {side(before), side(after)};
}

TCorrectionTerms Terms(unsigned mode, bool margin = false)
{
    TCorrectionTerms terms;
    terms.mode = mode;
    terms.margin = margin;
    return terms;
}

struct TExpected
{
    std::int64_t net, vat, gross;
};

void ExpectAmounts(const TLineAmounts& actual, const TExpected& expected)
{
    EXPECT_EQ(actual.net, Grosze(expected.net));
    EXPECT_EQ(actual.vat, Grosze(expected.vat));
    EXPECT_EQ(actual.gross, Grosze(expected.gross));
}

struct TRateCase
{
    const char* name;
    unsigned mode;
    bool margin;
    std::vector<TCorrectionItem> items;
    double rate;
    TExpected forRate;
    TExpected total;
};

class CorrectionDifferencesRateTest : public ::testing::TestWithParam<TRateCase>
{
};

TEST_P(CorrectionDifferencesRateTest, PerRateAndTotal)
{
    const TRateCase& c = GetParam();
    const TCorrectionTerms terms = Terms(c.mode, c.margin);
    ExpectAmounts(DifferenceForRate(c.items, c.rate, terms), c.forRate);
    ExpectAmounts(DifferenceTotals(c.items, terms), c.total);
}

// Mode 1 holds net values, mode 2 gross values, mode 3 all three.
const TRateCase RateCases[] = {
    // Two items at 23 %: net -100.00 and +50.00 give -50.00, VAT -11.50, gross -61.50.
    {"NetModeTwoItemsOneRate",
     1,
     false,
     {Item({23, 20000, 0, 0}, {23, 10000, 0, 0}), Item({23, 10000, 0, 0}, {23, 15000, 0, 0})},
     23,
     {-5000, -1150, -6150},
     {-5000, -1150, -6150}},
    // Gross 246.00 down to 123.00 at 23 %: gross -123.00, VAT -23.00, net -100.00.
    {"GrossModeOneRate",
     2,
     false,
     {Item({23, 0, 0, 24600}, {23, 0, 0, 12300})},
     23,
     {-10000, -2300, -12300},
     {-10000, -2300, -12300}},
    // The rate falls from 23 % to 8 % on the same net: -23.00 at 23 % and +8.00 at 8 %.
    {"NetModeRateChangeOldRate",
     1,
     false,
     {Item({23, 10000, 0, 0}, {8, 10000, 0, 0})},
     23,
     {-10000, -2300, -12300},
     {0, -1500, -1500}},
    {"NetModeRateChangeNewRate",
     1,
     false,
     {Item({23, 10000, 0, 0}, {8, 10000, 0, 0})},
     8,
     {10000, 800, 10800},
     {0, -1500, -1500}},
    // The same gross moved from 23 % to 8 %: 123.00 holds 23.00 VAT, 8 % of it 9.11.
    {"GrossModeRateChangeOldRate",
     2,
     false,
     {Item({23, 0, 0, 12300}, {8, 0, 0, 12300})},
     23,
     {-10000, -2300, -12300},
     {1389, -1389, 0}},
    {"GrossModeRateChangeNewRate",
     2,
     false,
     {Item({23, 0, 0, 12300}, {8, 0, 0, 12300})},
     8,
     {11389, 911, 12300},
     {1389, -1389, 0}},
    // Made exempt: the VAT of the before side goes, the gross stays.
    {"GrossModeExempted",
     2,
     false,
     {Item({23, 0, 0, 12300}, {-1, 0, 0, 12300})},
     -1,
     {12300, 0, 12300},
     {2300, -2300, 0}},
    // Mode 3 sums the items' own differences; an item whose rate changed counts its after side under
    // the new rate (8 %: 100.00 + 60.00 - 50.00 net, 8.00 + 4.80 - 4.00 VAT) and takes its before
    // side off under the old one.
    {"PerItemRateChange",
     3,
     false,
     {Item({23, 10000, 2300, 12300}, {8, 10000, 800, 10800}),
      Item({8, 5000, 400, 5400}, {8, 6000, 480, 6480})},
     8,
     {11000, 880, 11880},
     {1000, -1420, -420}},
    {"PerItemRateChangeOldRate",
     3,
     false,
     {Item({23, 10000, 2300, 12300}, {8, 10000, 800, 10800})},
     23,
     {-10000, -2300, -12300},
     {0, -1500, -1500}},
    {"PerItemRateChangeNewRate",
     3,
     false,
     {Item({23, 10000, 2300, 12300}, {8, 10000, 800, 10800})},
     8,
     {10000, 800, 10800},
     {0, -1500, -1500}},
    // A margin correction counts gross only: net equals gross, no VAT.
    {"MarginGross",
     2,
     true,
     {Item({-2, 50000, 0, 50000}, {-2, 0, 0, 45000})},
     -2,
     {-5000, 0, -5000},
     {-5000, 0, -5000}},
    {"Empty", 1, false, {}, 23, {0, 0, 0}, {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionDifferencesRateTest, ::testing::ValuesIn(RateCases),
                         [](const ::testing::TestParamInfo<TRateCase>& test) { return test.param.name; });

TEST(CorrectionDifferencesTest, ItemDifferencesByMode)
{
    const TCorrectionItem item = Item({23, 10000, 2300, 12300}, {8, 7000, 560, 7560});
    ExpectAmounts(ItemDifference(item, Terms(1)), {-3000, 0, 0});
    ExpectAmounts(ItemDifference(item, Terms(2)), {0, 0, -4740});
    ExpectAmounts(ItemDifference(item, Terms(3)), {-3000, -1740, -4740});
    ExpectAmounts(ItemDifference(item, Terms(2, true)), {-4740, 0, -4740});
}

// Mode 1 stores the net alone; switched to mode 2 a side gets its gross from its net and rate.
TEST(CorrectionDifferencesTest, SidesForGrossMode)
{
    const TCorrectionSide side{23, {Grosze(10000), {}, {}}};
    ExpectAmounts(SideForGrossMode(side, Terms(1)), {10000, 2300, 12300});
    ExpectAmounts(SideForGrossMode(side, Terms(1, true)), {10000, 0, 10000});
    ExpectAmounts(SideForGrossMode({-1, {Grosze(10000), {}, {}}}, Terms(1)), {10000, 0, 10000});
    // Other modes stored what mode 2 needs already.
    const TCorrectionSide whole{23, {Grosze(10000), Grosze(2300), Grosze(12300)}};
    ExpectAmounts(SideForGrossMode(whole, Terms(3)), {10000, 2300, 12300});
    ExpectAmounts(SideForGrossMode({23, {{}, {}, Grosze(24600)}}, Terms(2)), {0, 0, 24600});
}

TEST(CorrectionDifferencesTest, BeforeSidesUnderTheirOwnRates)
{
    const std::vector<TCorrectionItem> items = {Item({23, 10000, 2300, 12300}, {8, 1, 1, 1}),
                                                Item({8, 20000, 1600, 21600}, {23, 1, 1, 1})};
    ExpectAmounts(BeforeForRate(items, 23, Terms(1)), {10000, 2300, 12300});
    ExpectAmounts(BeforeForRate(items, 8, Terms(3)), {20000, 1600, 21600});
    ExpectAmounts(BeforeTotals(items, Terms(2)), {30000, 3900, 33900});
    ExpectAmounts(BeforeTotals(items, Terms(2, true)), {33900, 0, 33900});
}

TEST(CorrectionDifferencesTest, RateLists)
{
    const std::vector<TCorrectionItem> items = {Item({8, 0, 0, 0}, {8, 0, 0, 0}),
                                                Item({23, 0, 0, 0}, {5, 0, 0, 0}),
                                                Item({5, 0, 0, 0}, {23, 0, 0, 0})};
    EXPECT_EQ(BeforeRates(items), (std::vector<double>{8, 23, 5}));
    EXPECT_EQ(DifferenceRates(items, Terms(3)), (std::vector<double>{23, 8, 5}));
    // A rate left only on the before side still carries its difference, in every mode.
    const std::vector<TCorrectionItem> moved = {Item({23, 0, 0, 0}, {8, 0, 0, 0})};
    EXPECT_EQ(DifferenceRates(moved, Terms(1)), (std::vector<double>{23, 8}));
    EXPECT_EQ(DifferenceRates(moved, Terms(2)), (std::vector<double>{23, 8}));
    EXPECT_EQ(DifferenceRates(moved, Terms(3)), (std::vector<double>{23, 8}));
}

// Many items with random rate changes in modes 1 and 2 against the per-rate sums in grosze: each
// rate's difference is its after state less its before state, each state's VAT taken from its own
// net (mode 1) or gross (mode 2) sum, as an invoice of that state would carry it.
TEST(CorrectionDifferencesTest, GroupedPerRateMatchesGroszeReference)
{
    const auto lines = GxdataspaceTest::ReferenceLines(80);
    for (const unsigned mode : {1u, 2u}) {
        SCOPED_TRACE(mode);
        std::vector<TCorrectionItem> items;
        std::map<int, std::int64_t> beforeSums, afterSums;
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
            const auto& b = lines[i];
            const auto& a = lines[i + 1];
            const std::int64_t before = GxdataspaceTest::ReferenceValue(b);
            const std::int64_t after = GxdataspaceTest::ReferenceValue(a);
            items.push_back(mode == 1 ? Item({b.ratePercent, before, 0, 0}, {a.ratePercent, after, 0, 0})
                                      : Item({b.ratePercent, 0, 0, before}, {a.ratePercent, 0, 0, after}));
            beforeSums[b.ratePercent] += before;
            afterSums[a.ratePercent] += after;
            beforeSums[a.ratePercent] += 0;
            afterSums[b.ratePercent] += 0;
        }
        const auto state = [mode](int rate, std::int64_t sum) {
            const std::int64_t r = RateOf(rate);
            if (mode == 1)
                return TExpected{sum, RoundDiv(sum * r, 100), sum + RoundDiv(sum * r, 100)};
            return TExpected{sum - RoundDiv(sum * r, 100 + r), RoundDiv(sum * r, 100 + r), sum};
        };
        TExpected total{0, 0, 0};
        for (const auto& [rate, afterSum] : afterSums) {
            SCOPED_TRACE(rate);
            const TExpected a = state(rate, afterSum), b = state(rate, beforeSums[rate]);
            const TExpected expected{a.net - b.net, a.vat - b.vat, a.gross - b.gross};
            ExpectAmounts(DifferenceForRate(items, rate, Terms(mode)), expected);
            total = {total.net + expected.net, total.vat + expected.vat, total.gross + expected.gross};
        }
        ExpectAmounts(DifferenceTotals(items, Terms(mode)), total);
        EXPECT_EQ(DifferenceRates(items, Terms(mode)).size(), afterSums.size());
    }
}

// Lowering a quantity from 10 to 7 at 12.35 net, 23 %: an invoice of 123.50 carries 28.41 VAT, one
// of 86.45 carries 19.88, so the correction takes off 8.53 (the VAT of the -37.05 difference
// alone would be 8.52). In mode 2 at 15.00 gross: 150.00 holds 28.05, 105.00 holds 19.63, and the
// -45.00 difference alone would hold 8.41.
TEST(CorrectionDifferencesTest, VatDifferenceIsAfterStateLessBeforeState)
{
    const std::vector<TCorrectionItem> net = {Item({23, 12350, 0, 0}, {23, 8645, 0, 0})};
    ExpectAmounts(DifferenceForRate(net, 23, Terms(1)), {-3705, -853, -4558});
    ExpectAmounts(DifferenceTotals(net, Terms(1)), {-3705, -853, -4558});
    const std::vector<TCorrectionItem> gross = {Item({23, 0, 0, 15000}, {23, 0, 0, 10500})};
    ExpectAmounts(DifferenceForRate(gross, 23, Terms(2)), {-3658, -842, -4500});
}

// A document in euro shown in złoty at 4.30: mode 1 converts each rate's triple; mode 3 each item's
// differences one by one.
TEST(CorrectionDifferencesTest, ConvertedDifferences)
{
    TCorrectionTerms terms = Terms(1);
    terms.recalculation = {true, false, 4.3, 1, 1};
    const std::vector<TCorrectionItem> items = {Item({23, 10000, 0, 0}, {8, 10000, 0, 0})};
    ExpectAmounts(ConvertedDifferenceForRate(items, 23, terms), {-43000, -9890, -52890});
    ExpectAmounts(ConvertedDifferenceForRate(items, 8, terms), {43000, 3440, 46440});
    ExpectAmounts(ConvertedDifferenceTotals(items, terms), {0, -6450, -6450});

    terms.mode = 3;
    const std::vector<TCorrectionItem> perItem = {Item({23, 10000, 2300, 12300}, {23, 5001, 1150, 6151})};
    ExpectAmounts(ConvertedItemDifference(perItem[0], terms), {-21496, -4945, -26441});
    ExpectAmounts(ConvertedDifferenceTotals(perItem, terms), {-21496, -4945, -26441});

    // A changed rate converts each side under its own rate: 100.00 EUR at 23 % taken off is
    // -430.00 / -98.90 / -528.90 PLN, 100.00 EUR at 8 % added +430.00 / +34.40 / +464.40 PLN.
    const std::vector<TCorrectionItem> moved = {Item({23, 10000, 2300, 12300}, {8, 10000, 800, 10800})};
    ExpectAmounts(ConvertedDifferenceForRate(moved, 23, terms), {-43000, -9890, -52890});
    ExpectAmounts(ConvertedDifferenceForRate(moved, 8, terms), {43000, 3440, 46440});
    ExpectAmounts(ConvertedDifferenceTotals(moved, terms), {0, -6450, -6450});

    // Without recalculation the converted values are the plain ones.
    terms.recalculation.active = false;
    ExpectAmounts(ConvertedDifferenceTotals(perItem, terms), {-4999, -1150, -6149});
}

} // namespace
