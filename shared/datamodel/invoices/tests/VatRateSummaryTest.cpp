/*
 * Checks the VAT arithmetic of plain lines: totals per rate, document totals, single line amounts,
 * discounts, the before side of a correction and the order of rates. Reference lines held in
 * integers are turned into TVatLine values by LineOf, and the results are compared with totals
 * worked out from the same integers or written out by hand. The mode decides where VAT is rounded,
 * per rate or per line, so the same lines can rightly give different totals.
 */
#include "shared/datamodel/invoices/VatRateSummary.h"

#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using namespace Gxdataspace;
using GxdataspaceTest::Grosze;
using GxdataspaceTest::RoundDiv;
using GxdataspaceTest::TReferenceLine;
using GxdataspaceTest::ReferenceLines;
using Velmocommons::Currency;


// Turns an integer reference line into the form the library takes: a quantity of 500 thousandths
// becomes 0.5 and a discount of 10 percent becomes 0.1. Only the chosen side's price is filled in,
// so the other one has to be derived.
TVatLine LineOf(const TReferenceLine& r, bool byGross)
{
    TVatLine line;
    (byGross ? line.grossPrice : line.netPrice) = Grosze(r.priceGrosze);
    line.calcBy = byGross ? CalcByGross : CalcByNet;
    line.rate = r.ratePercent;
    line.quantity = static_cast<double>(r.quantityThousandths) / 1000.0;
    line.discount = r.discountPercent / 100.0;
    return line;
}

// Pairs a mode with the side on which the lines give their price, so the net per-rate mode gets
// net prices and the gross one gets gross prices.
struct TModeCase
{
    TCalculationMode mode;
    bool byGross;
};

class VatRateSummaryReferenceTest : public ::testing::TestWithParam<TModeCase>
{
};

TEST_P(VatRateSummaryReferenceTest, PerRateTotalsMatchTheIntegerReference)
{
    const TModeCase c = GetParam();
    const std::vector<TReferenceLine> reference = ReferenceLines();
    std::vector<TVatLine> lines;
    for (const TReferenceLine& r : reference)
        lines.push_back(LineOf(r, c.byGross));

    const auto referenceTotals = GxdataspaceTest::ReferenceRateTotals(reference, static_cast<unsigned>(c.mode));
    const std::vector<TRateTotals> summary = VatRateSummary(lines, c.mode);
    // The loop reads the summary by position, so the counts must agree first.
    ASSERT_EQ(summary.size(), referenceTotals.size());
    std::int64_t netTotal = 0, vatTotal = 0, grossTotal = 0;
    std::size_t i = 0;
    // The reference has to iterate in the summary's order of rates, because each entry is matched
    // with the summary's entry at the same index.
    for (const auto& [rate, t] : referenceTotals) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(summary[i].rate, rate);
        EXPECT_EQ(summary[i].totals.net, Grosze(t.net));
        EXPECT_EQ(summary[i].totals.vat, Grosze(t.vat));
        EXPECT_EQ(summary[i].totals.gross, Grosze(t.gross));
        netTotal += t.net;
        vatTotal += t.vat;
        grossTotal += t.gross;
        ++i;
    }
    // The document's totals are expected to be the plain sums of the rounded per-rate totals, with
    // no second rounding over the whole.
    const TLineAmounts total = DocumentTotals(lines, c.mode);
    EXPECT_EQ(total.net, Grosze(netTotal));
    EXPECT_EQ(total.vat, Grosze(vatTotal));
    EXPECT_EQ(total.gross, Grosze(grossTotal));
}

INSTANTIATE_TEST_SUITE_P(Modes, VatRateSummaryReferenceTest,
                         ::testing::Values(TModeCase{TCalculationMode::FromNetPerRate, false},
                                           TModeCase{TCalculationMode::FromGrossPerRate, true},
                                           TModeCase{TCalculationMode::PerLine, false}));

// Small lines whose VAT halves fall on either side.
TEST(VatRateSummaryTest, HalfGroszCases)
{
    struct TCase
    {
        const char* name;
        std::vector<TReferenceLine> lines;
        TCalculationMode mode;
        // Expected document totals in grosze.
        std::int64_t net, vat, gross;
    };
    // Each line lists price in grosze, rate, quantity in thousandths and discount in percent. For
    // two lines of 0.03, VAT per rate is 23 % of 0.06, or 0.0138, rounded to 0.01; per line it is
    // 0.0069 twice, each rounded to 0.01, which makes 0.02. In the last case half of 0.01 is
    // 0.005, so the value itself rounds up to 0.01 before its VAT of 0.0023 rounds to nothing.
    const TCase cases[] = {
        {"two 0.03 lines, VAT per rate", {{3, 23, 1000, 0}, {3, 23, 1000, 0}}, TCalculationMode::FromNetPerRate, 6, 1, 7},
        {"two 0.03 lines, VAT per line", {{3, 23, 1000, 0}, {3, 23, 1000, 0}}, TCalculationMode::PerLine, 6, 2, 8},
        {"0.50 at 23 % is 0.115 VAT", {{50, 23, 1000, 0}}, TCalculationMode::FromNetPerRate, 50, 12, 62},
        {"0.50 at 5 % is 0.025 VAT", {{50, 5, 1000, 0}}, TCalculationMode::FromNetPerRate, 50, 3, 53},
        {"-0.50 at 23 % rounds away from zero", {{50, 23, -1000, 0}}, TCalculationMode::FromNetPerRate, -50, -12, -62},
        {"exempt line has no VAT", {{1999, -1, 3000, 0}}, TCalculationMode::PerLine, 5997, 0, 5997},
        {"half grosz of a line value", {{1, 23, 500, 0}}, TCalculationMode::FromNetPerRate, 1, 0, 1},
    };
    for (const TCase& c : cases) {
        std::vector<TVatLine> lines;
        for (const TReferenceLine& r : c.lines)
            lines.push_back(LineOf(r, false));
        const TLineAmounts total = DocumentTotals(lines, c.mode);
        EXPECT_EQ(total.net, Grosze(c.net)) << c.name;
        EXPECT_EQ(total.vat, Grosze(c.vat)) << c.name;
        EXPECT_EQ(total.gross, Grosze(c.gross)) << c.name;
    }
}

TEST(VatRateSummaryTest, LineFromGrossPrice)
{
    TVatLine line = LineOf({12300, 23, 1000, 0}, true);
    // Per-line mode fills both sides from the one given: 123.00 gross contains 123.00 * 23 / 123 =
    // 23.00 VAT, which leaves 100.00 net.
    const TLineAmounts amounts = LineAmounts(line, TCalculationMode::PerLine);
    EXPECT_EQ(amounts.gross, Grosze(12300));
    EXPECT_EQ(amounts.net, Grosze(10000));
    EXPECT_EQ(amounts.vat, Grosze(2300));
    EXPECT_EQ(NetPriceAfterDiscount(line, TCalculationMode::PerLine), Grosze(10000));
    EXPECT_EQ(GrossPriceAfterDiscount(line, TCalculationMode::PerLine), Grosze(12300));
    // Modes 1 and 2 give a line only its own side.
    EXPECT_EQ(NetPriceAfterDiscount(line, TCalculationMode::FromGrossPerRate), Currency());
    EXPECT_EQ(LineAmounts(line, TCalculationMode::FromGrossPerRate).gross, Grosze(12300));
    // The net of a gross line stays zero here even though the line has a rate, so a caller in this
    // mode must take the net from the per-rate totals and not from single lines.
    EXPECT_EQ(LineAmounts(line, TCalculationMode::FromGrossPerRate).net, Currency());
}

TEST(VatRateSummaryTest, DiscountAppliedOnceToTheUnitPrice)
{
    // 10 % off 9.99 is 0.999, rounded to 1.00 at two price decimals: 8.99 a unit, 3 units 26.97.
    const TVatLine line = LineOf({999, 23, 3000, 10}, false);
    // Taking the discount a second time would give 8.09 a unit, 8.99 less 0.90.
    EXPECT_EQ(NetPriceAfterDiscount(line, TCalculationMode::FromNetPerRate), Grosze(899));
    EXPECT_EQ(LineAmounts(line, TCalculationMode::FromNetPerRate).net, Grosze(2697));
    EXPECT_EQ(LineAmounts(line, TCalculationMode::PerLine).net, Grosze(2697));
}

// The before side of a correction shows the corrected row's price after the discount and carries
// no discount of its own: its amounts are the row's, discounted once (net 19.99 less 10 % is 17.99 a
// unit, 3 units 53.97; never 16.19 a unit).
TEST(VatRateSummaryTest, CorrectionBeforeSideIsDiscountedOnce)
{
    struct TCase
    {
        TCalculationMode mode;
        bool byGross;
    };
    const TCase cases[] = {{TCalculationMode::PerLine, false},
                           {TCalculationMode::PerLine, true},
                           {TCalculationMode::FromNetPerRate, false},
                           {TCalculationMode::FromGrossPerRate, true}};
    for (const TCase& c : cases) {
        // Packs the case into one number for the failure message: the last digit is 1 for a gross
        // price and the digits before it are the mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.byGross);
        const TReferenceLine reference = {1999, 23, 3000, 10};
        const TVatLine row = LineOf(reference, c.byGross);
        const TVatLine before = CorrectionBeforeSide(row, c.mode);
        EXPECT_EQ(before.discount, 0.0);
        const Currency givenPrice = c.byGross ? before.grossPrice : before.netPrice;
        // The discount is rounded to grosze before it is subtracted: 10 % of 19.99 is 1.999,
        // rounded to 2.00, so the price is 17.99.
        EXPECT_EQ(givenPrice, Grosze(1999 - RoundDiv(1999 * 10, 100)));
        const TLineAmounts rowAmounts = LineAmounts(row, c.mode);
        const TLineAmounts beforeAmounts = LineAmounts(before, c.mode);
        // All three amounts must agree in every mode. In the per-rate modes the side a line does
        // not have is expected to be equally empty on both.
        EXPECT_EQ(beforeAmounts.net, rowAmounts.net);
        EXPECT_EQ(beforeAmounts.vat, rowAmounts.vat);
        EXPECT_EQ(beforeAmounts.gross, rowAmounts.gross);
        // Equality of the two sides would also hold if both were wrong alike, so the given side is
        // checked against the integer reference as well.
        EXPECT_EQ(c.byGross ? beforeAmounts.gross : beforeAmounts.net, Grosze(GxdataspaceTest::ReferenceValue(reference)));
    }
}

TEST(VatRateSummaryTest, RatesHighestFirst)
{
    std::vector<TVatLine> lines;
    // The input is unsorted and repeats 23, which must come out once. The code -1 is ordered as a
    // plain number, so it lands after 0.
    for (int rate : {8, 23, -1, 23, 0})
        lines.push_back(LineOf({100, rate, 1000, 0}, false));
    EXPECT_EQ(CollectVatRates(lines), (std::vector<double>{23, 8, 0, -1}));
}

} // namespace
