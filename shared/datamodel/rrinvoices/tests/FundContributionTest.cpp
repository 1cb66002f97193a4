// The promotion fund contribution by each method, rounded to grosze and to whole units.

#include "shared/datamodel/rrinvoices/FundContribution.h"

#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Gxdataspace;
using GxdataspaceTest::Grosze;

struct TFundCase
{
    const char* name;
    TFundSettings settings;
    std::int64_t netTotalGrosze;
    std::vector<double> quantities;
    std::int64_t expectedGrosze;
};

class FundContributionTest : public ::testing::TestWithParam<TFundCase>
{
};

TEST_P(FundContributionTest, Amount)
{
    const TFundCase& c = GetParam();
    EXPECT_EQ(FundContribution(c.settings, Grosze(c.netTotalGrosze), c.quantities), Grosze(c.expectedGrosze));
}

const Velmocommons::Currency TenthOfGrosz = Velmocommons::Currency::FromScaled(10);

const TFundCase FundCases[] = {
    {"NotDeducted", {false, 2, 0.001, TenthOfGrosz, false}, 123456, {1000}, 0},
    // 0.1 % of 1234.56 is 1.23456: 1.23, or 1.00 in whole units.
    {"NetFraction", {true, 2, 0.001, TenthOfGrosz, false}, 123456, {}, 123},
    {"NetFractionApproximated", {true, 2, 0.001, TenthOfGrosz, true}, 123456, {}, 100},
    // Half a grosz rounds away from zero: 0.5 % of 1.00 is 0.005.
    {"NetFractionHalfGrosz", {true, 2, 0.005, TenthOfGrosz, false}, 100, {}, 1},
    // 0.001 per unit of 1000 + 500 units: 1.50, or 2.00 in whole units.
    {"PerUnit", {true, 1, 0.001, TenthOfGrosz, false}, 0, {1000, 500}, 150},
    {"PerUnitApproximated", {true, 1, 0.001, TenthOfGrosz, true}, 0, {1000, 500}, 200},
    // Quantities with decimals are summed exactly: 0.1 + 0.2 units at 10.00 is 3.00.
    {"PerUnitDecimalQuantities", {true, 1, 0.001, Grosze(1000), false}, 0, {0.1, 0.2}, 300},
    {"PerUnitNoRows", {true, 1, 0.001, TenthOfGrosz, true}, 0, {}, 0},
    {"UnknownMethod", {true, 3, 0.001, TenthOfGrosz, false}, 123456, {1000}, 0},
};

INSTANTIATE_TEST_SUITE_P(Methods, FundContributionTest, ::testing::ValuesIn(FundCases),
                         [](const ::testing::TestParamInfo<TFundCase>& test) { return test.param.name; });

} // namespace
