// A correcting invoice's differences per VAT rate and in total when it keeps its calculation mode
// and when it is switched to mode 2 (exempting, simplifying, the margin reset). The expected values
// are worked out by hand in the table; the per-rate summary must add up to the totals in every case.

#include "testsupport/datamodel/CorrectionFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

enum class TSwitch { None, Exempt, Simplify, MarginReset };

// The after side as the user edits it: a unit price given by net (calc_by 1) or gross (2).
struct TAfterValues
{
    double rate;
    std::int64_t price;
    unsigned calcBy;
    double quantity;
};

struct TItemValues
{
    // Stored as the corrected invoice stored them in the mode before the switch.
    TSideValues before;
    TAfterValues after;
};

// Amounts in grosze.
struct TRateDifference
{
    double rate;
    std::int64_t net, vat, gross;
};

struct TSwitchCase
{
    const char* name;
    unsigned mode;
    TSwitch change;
    // The correction's own discount on every after side (discount type 2).
    double discount;
    std::vector<TItemValues> items;
    // Highest rate first.
    std::vector<TRateDifference> perRate;
    TRateDifference total;
};

const TSwitchCase SwitchCases[] = {
    // Net 100.00 moved from 23 % to 8 % in mode 3: each rate shows its part.
    {"PerItemRateChange",
     3,
     TSwitch::None,
     0.0,
     {{{23, 10000, 2300, 12300}, {8, 10000, 1, 1}}},
     {{23, -10000, -2300, -12300}, {8, 10000, 800, 10800}},
     {0, 0, -1500, -1500}},
    // Mode 1, after side 100.00 - 10 % = 90.00 at 8 %: 8 % of 90.00 is 7.20.
    {"NetModeRateChangeWithDiscount",
     1,
     TSwitch::None,
     0.1,
     {{{23, 10000, 0, 0}, {8, 10000, 1, 1}}},
     {{23, -10000, -2300, -12300}, {8, 9000, 720, 9720}},
     {0, -1000, -1580, -2580}},
    // Mode 1 exempted: the before gross is 100.00 + 23.00; the after gross price 61.50 less 10 %
    // (6.15) is 55.35, times 2 is 110.70, exempt.
    {"NetModeExempted",
     1,
     TSwitch::Exempt,
     0.1,
     {{{23, 10000, 0, 0}, {23, 5000, 1, 2}}},
     {{23, -10000, -2300, -12300}, {-1, 11070, 0, 11070}},
     {0, 1070, -2300, -1230}},
    // Mode 3 exempted keeps the stored before gross: -123.00 at 23 %, +123.00 exempt.
    {"PerItemExempted",
     3,
     TSwitch::Exempt,
     0.0,
     {{{23, 10000, 2300, 12300}, {23, 10000, 1, 1}}},
     {{23, -10000, -2300, -12300}, {-1, 12300, 0, 12300}},
     {0, 2300, -2300, 0}},
    // Mode 1 simplified, 10 % off the after sides. 23 %: before 200.00 + 46.00 = 246.00, after
    // 123.00 - 12.30 = 110.70, gross -135.30 holding VAT 135.30 * 23 / 123 = 25.30. 8 %: before
    // 50.00 + 4.00 = 54.00, after 64.80 - 6.48 = 58.32, gross 4.32 holding VAT 4.32 * 8 / 108 = 0.32.
    {"NetModeSimplified",
     1,
     TSwitch::Simplify,
     0.1,
     {{{23, 20000, 0, 0, 2}, {23, 10000, 1, 1}}, {{8, 5000, 0, 0}, {8, 6000, 1, 1}}},
     {{23, -11000, -2530, -13530}, {8, 400, 32, 432}},
     {0, -10600, -2498, -13098}},
    // A margin correction made in mode 1: the before net 500.00 is the line's gross (a margin line
    // has no VAT, so not 615.00); the after side priced by gross 450.00. Gross -50.00, net the same.
    {"NetModeMarginReset",
     1,
     TSwitch::MarginReset,
     0.0,
     {{{23, 50000, 0, 0}, {23, 45000, 2, 1}}},
     {{23, -5000, 0, -5000}},
     {0, -5000, 0, -5000}},
};

class CorrectionModeSwitchTest : public CorrectionTestBase, public ::testing::WithParamInterface<TSwitchCase>
{
protected:
    void Build(const TSwitchCase& c)
    {
        SetMode(c.mode);
        if (c.change == TSwitch::MarginReset)
            SetCorrectedKind(9);
        correction.GetDiscountTypeProperty()->SetValue(static_cast<unsigned>(TDiscountType::Document));
        correction.GetDiscountProperty()->SetValue(c.discount);
        for (const TItemValues& values : c.items) {
            TCrtInvoiceRecord& item = AddItem(correction, values.before, {values.after.rate, 0, 0, 0});
            TProduct& product = *item.GetAfter()->GetProduct();
            product.Prop<"calc_by">().SetValue(values.after.calcBy);
            if (values.after.calcBy == CalcByNet)
                product.Prop<"net_price">().SetValue(Grosze(values.after.price));
            else
                product.Prop<"gross_price">().SetValue(Grosze(values.after.price));
            product.RecalculateDependentPrice();
            item.GetAfter()->GetQuantityObject()->Prop<"value">().SetValue(values.after.quantity);
        }
        // The after sides as the editor left them in the mode before the switch.
        correction.GetRecords()->RecalculateAll();
    }

    void Apply(TSwitch change)
    {
        switch (change) {
        case TSwitch::None:
            return;
        case TSwitch::Exempt:
            ASSERT_TRUE(correction.SetExempted());
            return;
        case TSwitch::Simplify:
            ASSERT_TRUE(correction.SetSimplified());
            return;
        case TSwitch::MarginReset:
            correction.ResetForMarginCorrection();
            return;
        }
    }
};

TEST_P(CorrectionModeSwitchTest, PerRateDifferencesAddUpToTheTotals)
{
    const TSwitchCase& c = GetParam();
    Build(c);
    Apply(c.change);
    EXPECT_EQ(Mode(), c.change == TSwitch::None ? c.mode : 2u);
    ASSERT_EQ(correction.GetVatRateCount(), static_cast<int>(c.perRate.size()));
    Currency net, vat, gross;
    for (std::size_t i = 0; i < c.perRate.size(); ++i) {
        const TRateDifference& expected = c.perRate[i];
        SCOPED_TRACE(expected.rate);
        EXPECT_EQ(correction.GetVatRate(static_cast<int>(i)), expected.rate);
        EXPECT_EQ(correction.GetNetTotalForRate(expected.rate), Grosze(expected.net));
        EXPECT_EQ(correction.GetVatTotalForRate(expected.rate), Grosze(expected.vat));
        EXPECT_EQ(correction.GetGrossTotalForRate(expected.rate), Grosze(expected.gross));
        net += correction.GetNetTotalForRate(expected.rate);
        vat += correction.GetVatTotalForRate(expected.rate);
        gross += correction.GetGrossTotalForRate(expected.rate);
    }
    EXPECT_EQ(correction.GetNetTotal(), Grosze(c.total.net));
    EXPECT_EQ(correction.GetVatTotal(), Grosze(c.total.vat));
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(c.total.gross));
    EXPECT_EQ(net, correction.GetNetTotal());
    EXPECT_EQ(vat, correction.GetVatTotal());
    EXPECT_EQ(gross, correction.GetGrossTotal());
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionModeSwitchTest, ::testing::ValuesIn(SwitchCases),
                         [](const ::testing::TestParamInfo<TSwitchCase>& test) { return test.param.name; });

} // namespace
