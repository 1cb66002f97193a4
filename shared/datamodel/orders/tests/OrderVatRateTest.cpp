// The VAT rate that an order's VAT treatment prescribes for every item, rule by rule.

#include "shared/datamodel/orders/OrderData.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;

namespace {

// One combination of an order's VAT switches with the outcome expected from it. Rows with several
// switches on show which rule wins.
struct TVatCase
{
    const char* name;
    unsigned territory;
    bool exempted, reverseCharge, isg, byCustomer, oss;
    // Needed beside the rate, because -3 alone is ambiguous: a local order yields -3 with no
    // prescribed rate, a reverse charge order yields -3 as its prescribed rate.
    bool expectedHas;
    double expectedRate;
};

// EU rate 5, export rate 0.5.
const TVatCase VatCases[] = {
    {"Local", 0, false, false, false, false, false, false, -3},
    {"Exempted", 0, true, true, true, false, false, true, -1},
    {"ReverseCharge", 1, false, true, true, false, false, true, -3},
    {"EuIsg", 1, false, false, true, true, true, true, 0},
    {"EuTaxatedByCustomer", 1, false, false, false, true, true, true, -2},
    {"EuWithoutOss", 1, false, false, false, false, false, true, 5},
    {"EuOss", 1, false, false, false, false, true, false, -3},
    {"Export", 2, false, false, false, false, false, true, 0.5},
    {"ExportIgnoresEuFlags", 2, false, false, true, true, true, true, 0.5},
    {"LocalIgnoresEuFlags", 0, false, false, true, true, false, false, -3},
    {"UnknownTerritory", 3, false, false, false, false, false, false, -3},
};

class OrderVatRateTest : public ::testing::TestWithParam<TVatCase>
{
};

// The rows fix the order of the rules. Exemption beats reverse charge, and reverse charge beats
// the territory's rules. Within territory 1, isg comes before taxated_by_customer, and that before
// oss, which leaves the rate open. Territory 2 ignores these three.
TEST_P(OrderVatRateTest, FirstRuleThatApplies)
{
    const TVatCase& c = GetParam();
    // A light object is enough, as the rate depends on the data's own columns and not on its
    // parts.
    TOrderData data(nullptr, 0, true);
    data.Prop<"territoriality">().SetValue(c.territory);
    data.Prop<"exempted">().SetValue(c.exempted);
    data.Prop<"reverse_charge">().SetValue(c.reverseCharge);
    data.Prop<"isg">().SetValue(c.isg);
    data.Prop<"taxated_by_customer">().SetValue(c.byCustomer);
    data.Prop<"oss">().SetValue(c.oss);
    // The two rates differ from each other and from the fixed results, so the number returned
    // tells which rule applied.
    data.Prop<"eu_transaction_rate">().SetValue(5);
    data.Prop<"export_transaction_rate">().SetValue(0.5);
    EXPECT_EQ(data.HasDocumentVatRate(), c.expectedHas);
    EXPECT_DOUBLE_EQ(data.GetDocumentVatRate(), c.expectedRate);
}

INSTANTIATE_TEST_SUITE_P(Rules, OrderVatRateTest, ::testing::ValuesIn(VatCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(OrderDataTest, NewOrderDataAndItsParts)
{
    TOrderData data;
    EXPECT_EQ(data.Prop<"status">().GetValue(), unsigned{OrderConfirmed});
    EXPECT_EQ(data.Prop<"type">().GetValue(), 1u);
    EXPECT_EQ(data.Prop<"calculation_mode">().GetValue(), 3u);
    // The full object has three parts, payment terms first, each tied to it by its own link
    // column. The light one has none.
    ASSERT_EQ(data.GetSubObjectCount(), 3);
    EXPECT_EQ(data.GetSubObject(0), data.GetPaymentTerms());
    EXPECT_EQ(data.GetPaymentTerms()->GetLinkColumn(), 2161);
    EXPECT_EQ(data.GetItems()->GetLinkColumn(), 2102);
    EXPECT_EQ(data.GetMaterials()->GetLinkColumn(), 2135);
    EXPECT_EQ(TOrderData(nullptr, 0, true).GetSubObjectCount(), 0);
}

} // namespace
