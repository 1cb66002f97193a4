#include "datamodel/invoices/VatRateSummary.h"

#include "GroszeReference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using namespace Gxdataspace;
using GxdataspaceTest::Grosze;
using GxdataspaceTest::RoundDiv;
using Velmocommons::Currency;


struct TReferenceLine
{
    std::int64_t priceGrosze;
    int ratePercent; // -1: exempt
    std::int64_t quantityThousandths;
    int discountPercent;
};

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

std::int64_t ReferenceValue(const TReferenceLine& r)
{
    const std::int64_t discounted = r.priceGrosze - RoundDiv(r.priceGrosze * r.discountPercent, 100);
    return RoundDiv(discounted * r.quantityThousandths, 1000);
}

std::int64_t RateOf(int ratePercent) { return ratePercent < 0 ? 0 : ratePercent; }

// A fixed pseudo-random set of lines over the usual rates, exempt among them.
std::vector<TReferenceLine> ReferenceLines()
{
    std::vector<TReferenceLine> lines;
    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    const int rates[] = {23, 8, 5, 0, -1};
    for (int i = 0; i < 60; ++i)
        lines.push_back({static_cast<std::int64_t>(next(50000)) + 1, rates[next(5)],
                         static_cast<std::int64_t>(next(5000)) + 1, static_cast<int>(next(4)) * 5});
    return lines;
}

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

    // value of each line (net in mode 1 and by net; gross in mode 2), summed per rate
    std::map<int, std::int64_t, std::greater<>> sums;
    std::map<int, std::int64_t, std::greater<>> lineVat;
    for (const TReferenceLine& r : reference) {
        const std::int64_t value = ReferenceValue(r);
        sums[r.ratePercent] += value;
        lineVat[r.ratePercent] += RoundDiv(value * RateOf(r.ratePercent), 100);
    }
    const std::vector<TRateTotals> summary = VatRateSummary(lines, c.mode);
    ASSERT_EQ(summary.size(), sums.size());
    std::int64_t netTotal = 0, vatTotal = 0, grossTotal = 0;
    std::size_t i = 0;
    for (const auto& [rate, sum] : sums) {
        std::int64_t net = 0, vat = 0, gross = 0;
        switch (c.mode) {
        case TCalculationMode::FromNetPerRate:
            net = sum;
            vat = RoundDiv(sum * RateOf(rate), 100);
            gross = net + vat;
            break;
        case TCalculationMode::FromGrossPerRate:
            gross = sum;
            vat = RoundDiv(sum * RateOf(rate), 100 + RateOf(rate));
            net = gross - vat;
            break;
        case TCalculationMode::PerLine:
            net = sum;
            vat = lineVat[rate];
            gross = net + vat;
            break;
        }
        SCOPED_TRACE(rate);
        EXPECT_EQ(summary[i].rate, rate);
        EXPECT_EQ(summary[i].totals.net, Grosze(net));
        EXPECT_EQ(summary[i].totals.vat, Grosze(vat));
        EXPECT_EQ(summary[i].totals.gross, Grosze(gross));
        netTotal += net;
        vatTotal += vat;
        grossTotal += gross;
        ++i;
    }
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
        std::int64_t net, vat, gross;
    };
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
    const TLineAmounts amounts = LineAmounts(line, TCalculationMode::PerLine);
    EXPECT_EQ(amounts.gross, Grosze(12300));
    EXPECT_EQ(amounts.net, Grosze(10000));
    EXPECT_EQ(amounts.vat, Grosze(2300));
    EXPECT_EQ(NetPriceAfterDiscount(line, TCalculationMode::PerLine), Grosze(10000));
    EXPECT_EQ(GrossPriceAfterDiscount(line, TCalculationMode::PerLine), Grosze(12300));
    // Modes 1 and 2 give a line only its own side.
    EXPECT_EQ(NetPriceAfterDiscount(line, TCalculationMode::FromGrossPerRate), Currency());
    EXPECT_EQ(LineAmounts(line, TCalculationMode::FromGrossPerRate).gross, Grosze(12300));
    EXPECT_EQ(LineAmounts(line, TCalculationMode::FromGrossPerRate).net, Currency());
}

TEST(VatRateSummaryTest, DiscountAppliedOnceToTheUnitPrice)
{
    // 10 % off 9.99 is 0.999, rounded to 1.00 at two price decimals: 8.99 a unit, 3 units 26.97.
    const TVatLine line = LineOf({999, 23, 3000, 10}, false);
    EXPECT_EQ(NetPriceAfterDiscount(line, TCalculationMode::FromNetPerRate), Grosze(899));
    EXPECT_EQ(LineAmounts(line, TCalculationMode::FromNetPerRate).net, Grosze(2697));
    EXPECT_EQ(LineAmounts(line, TCalculationMode::PerLine).net, Grosze(2697));
}

TEST(VatRateSummaryTest, RatesHighestFirst)
{
    std::vector<TVatLine> lines;
    for (int rate : {8, 23, -1, 23, 0})
        lines.push_back(LineOf({100, rate, 1000, 0}, false));
    EXPECT_EQ(CollectVatRates(lines), (std::vector<double>{23, 8, 0, -1}));
}

} // namespace
