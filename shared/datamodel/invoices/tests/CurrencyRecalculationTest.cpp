/*
 * Checks currency recalculation against a second computation done wholly in integers of grosze.
 * The parameterized tests run the row and rate functions under four rates, with the expected
 * amounts taken from TRate::Convert, so a rounding error in the decimal code shows as a difference
 * of one grosz. The value tests cover the cases that must not convert and the reading of the
 * header. The last test goes through a real document, its list and its rows.
 */
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/invoices/CurrencyRecalculation.h"

#include "testsupport/datamodel/GroszeReference.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// An exchange rate in ten-thousandths and its denominator, with the integer conversion of grosze.
struct TRate
{
    std::int64_t tenThousandths;
    int denominator;
    bool fromHome;

    // Foreign to home multiplies by the rate and divides by the denominator; from home does the
    // reverse. At 4.2537, 99.99 becomes 425.33 (42532.7463 grosze) one way and 23.51 (2350.66
    // grosze) the other.
    std::int64_t Convert(std::int64_t grosze) const
    {
        return fromHome ? RoundDiv(grosze * 10000 * denominator, tenThousandths)
                        : RoundDiv(grosze * tenThousandths, 10000LL * denominator);
    }

    TCurrencyRecalculation Recalculation(unsigned mode = 1) const
    {
        // The values are positional: active, direction, rate, denominator, mode. The rate 42537 is
        // passed as 4.2537.
        return {true, fromHome, static_cast<double>(tenThousandths) / 10000.0, denominator, mode};
    }
};

// Two rates, each in both directions; the denominator of 100 makes 12345 mean 1.2345 for a hundred
// units, so small amounts shrink to a few grosze or grow about eightyfold.
constexpr TRate Rates[] = {{42537, 1, false}, {42537, 1, true}, {12345, 100, false}, {12345, 100, true}};

TVatLine Line(std::int64_t priceGrosze, double rate, double quantity, unsigned calcBy)
{
    // Only the price named by calcBy is set; the other stays zero and the discount stays 0, so a
    // function reading the wrong price gives zero and fails the test.
    TVatLine line;
    (calcBy == CalcByGross ? line.grossPrice : line.netPrice) = Grosze(priceGrosze);
    line.rate = rate;
    line.quantity = quantity;
    line.calcBy = calcBy;
    return line;
}

class CurrencyRecalculationTest : public ::testing::TestWithParam<TRate>
{
};

TEST_P(CurrencyRecalculationTest, RowInEachModeMatchesTheIntegerReference)
{
    const TRate r = GetParam();
    const TCurrencyRecalculation recalculation = r.Recalculation();
    // 3 × 33.33 net at 23 %: net 99.99, VAT 23.00, gross 122.99.
    const TVatLine byNet = Line(3333, 23, 3, CalcByNet);
    const TLineAmounts perLine = ConvertedLineAmounts(byNet, TCalculationMode::PerLine, recalculation);
    EXPECT_EQ(perLine.net, Grosze(r.Convert(9999)));
    EXPECT_EQ(perLine.vat, Grosze(r.Convert(2300)));
    EXPECT_EQ(perLine.gross, Grosze(r.Convert(12299)));
    const TLineAmounts fromNet = ConvertedLineAmounts(byNet, TCalculationMode::FromNetPerRate, recalculation);
    EXPECT_EQ(fromNet.net, Grosze(r.Convert(9999)));
    // Mode 1 gives a row its net only, and the conversion must not invent the VAT or the gross.
    EXPECT_EQ(fromNet.vat, Currency());
    EXPECT_EQ(fromNet.gross, Currency());
    EXPECT_EQ(ConvertedNetPrice(byNet, TCalculationMode::FromNetPerRate, recalculation), Grosze(r.Convert(3333)));
    // The unit price is the converted value divided by the quantity, not the converted price: at
    // 4.2537, 425.33 / 3 gives 141.78.
    EXPECT_EQ(ConvertedNetUnitPrice(byNet, TCalculationMode::PerLine, recalculation),
              Grosze(RoundDiv(r.Convert(9999), 3)));
    // Mode 3 could derive a gross price, but the converted price is given only for the kind the
    // row is priced by.
    EXPECT_EQ(ConvertedGrossPrice(byNet, TCalculationMode::PerLine, recalculation), Currency());

    // 40.99 × 2 gives gross 81.98; in mode 2 the net side stays zero for amounts and prices alike.
    const TVatLine byGross = Line(4099, 8, 2, CalcByGross);
    const TLineAmounts fromGross = ConvertedLineAmounts(byGross, TCalculationMode::FromGrossPerRate, recalculation);
    EXPECT_EQ(fromGross.gross, Grosze(r.Convert(8198)));
    EXPECT_EQ(fromGross.net, Currency());
    EXPECT_EQ(ConvertedGrossPrice(byGross, TCalculationMode::FromGrossPerRate, recalculation),
              Grosze(r.Convert(4099)));
    EXPECT_EQ(ConvertedGrossUnitPrice(byGross, TCalculationMode::FromGrossPerRate, recalculation),
              Grosze(RoundDiv(r.Convert(8198), 2)));
    EXPECT_EQ(ConvertedNetPrice(byGross, TCalculationMode::FromGrossPerRate, recalculation), Currency());
    EXPECT_EQ(ConvertedNetUnitPrice(byGross, TCalculationMode::FromGrossPerRate, recalculation), Currency());
}

TEST_P(CurrencyRecalculationTest, RateTotalsInEachModeMatchTheIntegerReference)
{
    const TRate r = GetParam();
    // Three rows at 23 %: 0.50, 0.25 and 10.01, each once.
    const std::vector<TVatLine> byNet = {Line(50, 23, 1, CalcByNet), Line(25, 23, 1, CalcByNet),
                                         Line(1001, 23, 1, CalcByNet)};
    // Mode 1: net 10.76, VAT 2.47 (2.4748), gross 13.23; net converted alone, VAT and gross as a
    // triple in the recalculation mode (1: each apart; 2: the VAT of the converted net).
    TLineAmounts mode1 = ConvertedTotalsForRate(byNet, 23, TCalculationMode::FromNetPerRate, r.Recalculation(1));
    EXPECT_EQ(mode1.net, Grosze(r.Convert(1076)));
    EXPECT_EQ(mode1.vat, Grosze(r.Convert(247)));
    EXPECT_EQ(mode1.gross, Grosze(r.Convert(1323)));
    // Recalculation mode 2 differs visibly from 1. At 4.2537 the net 10.76 becomes 45.77 in both,
    // but the VAT is 10.53 when taken from that net and 10.51 when 2.47 is converted.
    mode1 = ConvertedTotalsForRate(byNet, 23, TCalculationMode::FromNetPerRate, r.Recalculation(2));
    const std::int64_t net = r.Convert(1076);
    EXPECT_EQ(mode1.net, Grosze(net));
    EXPECT_EQ(mode1.vat, Grosze(RoundDiv(net * 23, 100)));
    EXPECT_EQ(mode1.gross, Grosze(net + RoundDiv(net * 23, 100)));

    // Mode 3: the sum of the rows' converted triples (VAT 0.12 + 0.06 + 2.30).
    const TLineAmounts mode3 = ConvertedTotalsForRate(byNet, 23, TCalculationMode::PerLine, r.Recalculation(1));
    // Converting before adding matters: from home at 1.2345 per 100 the rows give 40.50 + 20.25 +
    // 810.85 = 871.60, while converting their sum 10.76 would give 871.61.
    EXPECT_EQ(mode3.net, Grosze(r.Convert(50) + r.Convert(25) + r.Convert(1001)));
    EXPECT_EQ(mode3.vat, Grosze(r.Convert(12) + r.Convert(6) + r.Convert(230)));
    EXPECT_EQ(mode3.gross, Grosze(r.Convert(62) + r.Convert(31) + r.Convert(1231)));
    const TLineAmounts document = ConvertedDocumentTotals(byNet, TCalculationMode::PerLine, r.Recalculation(1));
    // All rows share one rate, so the document's total must equal that rate's.
    EXPECT_EQ(document.vat, mode3.vat);

    // Mode 2: gross 1.23 + 1.23 at 23 % (VAT 0.46, net 2.00); gross converted alone.
    const std::vector<TVatLine> byGross = {Line(123, 23, 1, CalcByGross), Line(123, 23, 1, CalcByGross)};
    const TLineAmounts mode2 = ConvertedTotalsForRate(byGross, 23, TCalculationMode::FromGrossPerRate, r.Recalculation(1));
    // With each amount converted apart the triple need not add up: at 4.2537 net 8.51 and VAT 1.96
    // make 10.47, while the gross is 10.46.
    EXPECT_EQ(mode2.gross, Grosze(r.Convert(246)));
    EXPECT_EQ(mode2.net, Grosze(r.Convert(200)));
    EXPECT_EQ(mode2.vat, Grosze(r.Convert(46)));
}

INSTANTIATE_TEST_SUITE_P(Rates, CurrencyRecalculationTest, ::testing::ValuesIn(Rates));

TEST(CurrencyRecalculationValuesTest, NothingConvertsWithoutARate)
{
    const TVatLine line = Line(3333, 23, 3, CalcByNet);
    const TLineAmounts plain = LineAmounts(line, TCalculationMode::PerLine);
    // In turn: recalculation switched off despite a usable rate, a zero rate in either direction,
    // and a zero denominator. Each must return the plain amounts and not divide by zero.
    for (const TCurrencyRecalculation& recalculation :
         {TCurrencyRecalculation{false, false, 4.0, 1, 1}, TCurrencyRecalculation{true, true, 0.0, 1, 1},
          TCurrencyRecalculation{true, false, 0.0, 1, 1}, TCurrencyRecalculation{true, false, 4.0, 0, 1}}) {
        const TLineAmounts converted = ConvertedLineAmounts(line, TCalculationMode::PerLine, recalculation);
        EXPECT_EQ(converted.net, plain.net);
        EXPECT_EQ(converted.vat, plain.vat);
        EXPECT_EQ(converted.gross, plain.gross);
        EXPECT_EQ(ConvertedNetPrice(line, TCalculationMode::PerLine, recalculation), Grosze(3333));
    }
    // Without recalculation the unit price is the one after the discount.
    TVatLine discounted = line;
    // 33.33 less 10 % is 29.997, which rounds to 30.00.
    discounted.discount = 0.1;
    EXPECT_EQ(ConvertedNetUnitPrice(discounted, TCalculationMode::PerLine, {}), Grosze(3000));
}

TEST(CurrencyRecalculationValuesTest, ZeroQuantityHasNoUnitPrice)
{
    const TVatLine line = Line(3333, 23, 0, CalcByNet);
    // The unit price comes from dividing by the quantity, so a quantity of 0 has to be caught and
    // give zero even while a conversion is active.
    EXPECT_EQ(ConvertedNetUnitPrice(line, TCalculationMode::PerLine, Rates[0].Recalculation()), Currency());
}

TEST(CurrencyRecalculationValuesTest, HeaderDecidesWhetherAndWhichWay)
{
    struct TCase
    {
        bool flag;
        unsigned base, target;
        bool active, fromHome;
    };
    // In these cases the direction follows the base currency alone, 1 being home, so it is set
    // even for the inactive 1 to 1. A conversion is active only when the flag is set and the two
    // currencies are nonzero and different.
    const TCase cases[] = {
        {true, 2, 1, true, false}, {true, 1, 2, true, true}, {true, 3, 2, true, false},
        {true, 1, 1, false, true}, {false, 2, 1, false, false}, {true, 0, 1, false, false},
        {true, 2, 0, false, false},
    };
    for (const TCase& c : cases) {
        // A new document for each case keeps header values from carrying over to the next.
        TBasicDocument document;
        document.Header<"recalc_between_currencies">().SetValue(c.flag);
        document.Header<"base_currency">().SetValue(c.base);
        document.Header<"recalc_currency">().SetValue(c.target);
        document.Header<"exchange_rate">().SetValue(4.25);
        document.Header<"denominator">().SetValue(100);
        document.Header<"currency_recalc_mode">().SetValue(3u);
        const TCurrencyRecalculation r = CurrencyRecalculationOf(document);
        SCOPED_TRACE(std::to_string(c.base) + " -> " + std::to_string(c.target));
        EXPECT_EQ(r.active, c.active);
        EXPECT_EQ(r.fromHomeCurrency, c.fromHome);
        // Rate, denominator and mode are copied from the header even when the conversion is
        // inactive, so callers must look at the active flag.
        EXPECT_EQ(r.exchangeRate, 4.25);
        EXPECT_EQ(r.denominator, 100);
        EXPECT_EQ(r.mode, 3u);
    }
}

class ConvertedRowsTest : public VatRowsTestBase
{
};

// The rows and the list answer in the recalculation currency of their document.
TEST_F(ConvertedRowsTest, RowsAndListConvertThroughTheirDocument)
{
    const TRate r = Rates[0];
    document.SetRecalculation(r.fromHome, static_cast<double>(r.tenThousandths) / 10000.0, r.denominator);
    // The two rows have different rates, so a per-rate total that took in the wrong row would fail
    // below.
    auto* row = AddRow(*document.records, {3333, 23, 3});
    AddRow(*document.records, {1000, 8});
    EXPECT_EQ(row->GetConvertedNetValue(), Grosze(r.Convert(9999)));
    EXPECT_EQ(row->GetConvertedVatValue(), Grosze(r.Convert(2300)));
    EXPECT_EQ(row->GetConvertedGrossValue(), Grosze(r.Convert(12299)));
    EXPECT_EQ(row->GetConvertedNetPrice(), Grosze(r.Convert(3333)));
    EXPECT_EQ(row->GetConvertedNetUnitPrice(), Grosze(RoundDiv(r.Convert(9999), 3)));
    EXPECT_EQ(document.records->GetConvertedNetTotalForRate(23), Grosze(r.Convert(9999)));
    EXPECT_EQ(document.records->GetConvertedVatTotalForRate(8), Grosze(r.Convert(80)));
    // The document total adds converted rows: 523.16 + 45.94 = 569.10.
    EXPECT_EQ(document.records->GetConvertedGrossTotal(), Grosze(r.Convert(12299) + r.Convert(1080)));
    // The largest total is the converted gross, the rate being above 1.
    EXPECT_EQ(document.records->GetLargestTotal(), Grosze(r.Convert(12299) + r.Convert(1080)));
    document.SetRecalculating(false);
    // With recalculation off the largest total falls back to the plain gross, 133.79, and the rows
    // follow without being touched themselves.
    EXPECT_EQ(document.records->GetLargestTotal(), Grosze(12299 + 1080));
    EXPECT_EQ(row->GetConvertedNetValue(), Grosze(9999));

    document.SetMode(2);
    // Recalculation was switched off above and has to be set again before the mode 2 checks.
    document.SetRecalculation(r.fromHome, static_cast<double>(r.tenThousandths) / 10000.0, r.denominator);
    row->SetCalcBy(CalcByGross);
    EXPECT_EQ(row->GetConvertedNetValue(), Currency());
    // The row's gross price is 41.00, that is 33.33 with 23 % added (40.9959) and rounded, so mode
    // 2 converts 123.00 and not the 122.99 of mode 3.
    EXPECT_EQ(row->GetConvertedGrossValue(), Grosze(r.Convert(3 * 4100)));
    EXPECT_EQ(row->GetConvertedGrossPrice(), Grosze(r.Convert(4100)));
}

} // namespace
