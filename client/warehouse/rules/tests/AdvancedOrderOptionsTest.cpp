// The order's advanced options on the invoice options' model: what an order enables (none of the
// invoice-only options, nothing by kind), exemption switching an intra-Community order to local and
// the items to the exempt rate and gross calculation, the rates a cleared exemption takes again,
// the two OK refusals, the round trip with the order and what the order window redoes.
#include "client/warehouse/rules/AdvancedOrderOptions.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Clientwarehouse;
using namespace Clientdocuments;
using Gxdataspace::TOrder;

// googletest builds a new fixture for each test, so an order exempted in one test never reaches
// the next.
class AdvancedOrderOptionsTest : public testing::Test
{
protected:
    // Runs once, before the first fixture and its order are constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // An intra-Community order under OSS of one item of 23 %, calculated from net prices.
    void SetUp() override
    {
        Gxdataspace::TOrderData& data = *order.GetOrderData();
        // Territoriality 1 is the intra-Community case; exemption later has to bring it to 0, the
        // local one. The export rate starts as not applicable, so a later switch to export has a
        // stored value to show.
        data.Prop<"territoriality">().SetValue(1u);
        data.Prop<"eu_transaction_rate">().SetValue(0.0);
        data.Prop<"export_transaction_rate">().SetValue(NotApplicableRate);
        data.Prop<"oss">().SetValue(true);
        data.Prop<"calculation_mode">().SetValue(1u);
        // AddNew hands back a base type, so the cast relies on the order's list creating
        // TOrderItem rows.
        auto* item = static_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
        item->GetProduct()->Prop<"name">().SetValue("Śruba");
        item->GetProduct()->Prop<"tax_rate">().SetValue(23.0);
        item->SetInserted(true);
    }

    TOrder order;
};

TEST_F(AdvancedOrderOptionsTest, AnOrderEnablesNoneOfTheInvoiceOnlyOptions)
{
    // The options are a separate value, so picking another territoriality below changes the state
    // and not the order.
    TAdvancedOptions state = AdvancedOptionsOf(order);
    const TAdvancedOptionsEnabling enabling = AdvancedOrderOptionsEnablingOf(state);
    EXPECT_FALSE(enabling.simplified);
    EXPECT_FALSE(enabling.vatDate);
    EXPECT_FALSE(enabling.copyHeaders);
    EXPECT_FALSE(enabling.ksefFooter);
    EXPECT_FALSE(enabling.exciseRefund);
    EXPECT_TRUE(enabling.euRateShown);
    EXPECT_FALSE(enabling.exportRateShown);
    EXPECT_TRUE(enabling.invoiceMode);
    EXPECT_FALSE(enabling.exemptionTitle);
    // Picking 2 turns the state into an export: the export rate appears with the choice that
    // stands for the order's stored value, and OSS, which was on, is cleared.
    state = TerritorialityPicked(state, 2);
    EXPECT_EQ(state.exportRateItem, 1) << "the stored n/a";
    EXPECT_TRUE(AdvancedOrderOptionsEnablingOf(state).exportRateShown);
    EXPECT_FALSE(state.oss);
}

TEST_F(AdvancedOrderOptionsTest, ExemptionMakesTheOrderLocalAndItsItemsExempt)
{
    // Kept unchanged to the end of the test, where it is the starting point for working out what
    // has to be redone.
    const TAdvancedOptions before = AdvancedOptionsOf(order);
    EXPECT_EQ(before.euRateItem, 0);
    // One toggle cascades: the state becomes local, loses OSS, locks the invoice mode and opens
    // the exemption title, all before the order is touched.
    TAdvancedOptions state = OptionToggled(before, TAdvancedOption::Exempted, true);
    EXPECT_EQ(state.territoriality, 0u);
    EXPECT_FALSE(state.oss);
    EXPECT_FALSE(AdvancedOrderOptionsEnablingOf(state).invoiceMode);
    EXPECT_TRUE(AdvancedOrderOptionsEnablingOf(state).exemptionTitle);
    // The refusals are tried on one state as it is filled in: no description refuses, a title with
    // a description passes, and then the second argument alone turns the pass into the currency
    // refusal.
    EXPECT_EQ(AdvancedOptionsRefusalOf(state, false), TAdvancedOptionsRefusal::NoExemptionDescription);
    state.exemptionTitle = 1;
    state.exemptionTitleDescription = "  art. 43 ust. 1 pkt 37  ";
    EXPECT_EQ(AdvancedOptionsRefusalOf(state, false), TAdvancedOptionsRefusal::None);
    EXPECT_EQ(AdvancedOptionsRefusalOf(state, true), TAdvancedOptionsRefusal::CurrenciesTheSame);

    // Applying writes more than the options: the item goes from 23 % to the exempt rate and the
    // calculation mode from 1, net, to 2, gross. The description is stored without its outer
    // spaces.
    ApplyAdvancedOptions(state, order);
    const Gxdataspace::TOrderData& data = *order.GetOrderData();
    EXPECT_TRUE(data.Prop<"exempted">().GetValue());
    EXPECT_EQ(data.Prop<"territoriality">().GetValue(), 0u);
    EXPECT_FALSE(data.Prop<"oss">().GetValue());
    EXPECT_EQ(data.Prop<"eu_transaction_rate">().GetValue(), 0.0) << "kept for a later EU transaction";
    EXPECT_EQ(data.Prop<"exemption_title_description">().GetValue(), "art. 43 ust. 1 pkt 37");
    EXPECT_EQ(order.GetItems()->GetOrderItem(0)->GetProduct()->Prop<"tax_rate">().GetValue(),
              Velmocommons::VatRateExempt);
    EXPECT_EQ(data.Prop<"calculation_mode">().GetValue(), 2u) << "exempt items are priced gross";

    // The later side is read back from the order, not taken from the edited state, so a value lost
    // while applying would show up here. Product rates are not fetched again, because the
    // exemption was set rather than cleared.
    const TAdvancedOrderChanges changes = AdvancedOrderChangesOf(before, AdvancedOptionsOf(order));
    EXPECT_TRUE(changes.rowsShown);
    EXPECT_TRUE(changes.transactionRates);
    EXPECT_FALSE(changes.ratesFromProducts);
    EXPECT_FALSE(changes.baseCurrency);
}

// Exempting an order is asked about when it would make a taxed item zw, as for an invoice.
TEST_F(AdvancedOrderOptionsTest, ExemptingIsAskedAboutOnlyOverTaxedItems)
{
    // One taxed item is enough to ask, as exempt with 8 % shows. An order without items has
    // nothing to lose, and one loaded as exempted is not asked about again.
    const struct
    {
        std::vector<double> rates;
        bool loadedExempted;
        bool asked;
    } cases[] = {{{23.0}, false, true},
                 {{Velmocommons::VatRateExempt}, false, false},
                 {{Velmocommons::VatRateExempt, 8.0}, false, true},
                 {{}, false, false},
                 {{23.0}, true, false}};
    for (const auto& c : cases) {
        TOrder other;
        for (const double rate : c.rates) {
            auto* item = static_cast<Gxdataspace::TOrderItem*>(other.GetItems()->AddNew());
            item->GetProduct()->Prop<"tax_rate">().SetValue(rate);
        }
        // The flag is set on the options value and not on the order, so the items keep the rates
        // the case lists.
        TAdvancedOptions loaded = AdvancedOptionsOf(other);
        loaded.exempted = c.loadedExempted;
        const TAdvancedOptionsFacts facts = AdvancedOptionsFactsOf(other);
        SCOPED_TRACE(testing::Message() << c.rates.size() << " items, exempted " << c.loadedExempted);
        EXPECT_EQ(AsksBeforeExempting(true, loaded, facts), c.asked);
        EXPECT_FALSE(AsksBeforeExempting(false, loaded, facts)) << "unticking asks nothing";
    }
}

TEST_F(AdvancedOrderOptionsTest, AClearedExemptionTakesTheProductsRatesAgain)
{
    // The order has to be exempted first: the product rates are taken again when the exemption
    // goes from on to off.
    order.SetExempted();
    const TAdvancedOptions before = AdvancedOptionsOf(order);
    const TAdvancedOptions after = OptionToggled(before, TAdvancedOption::Exempted, false);
    ApplyAdvancedOptions(after, order);
    EXPECT_FALSE(order.GetOrderData()->Prop<"exempted">().GetValue());
    const TAdvancedOrderChanges changes = AdvancedOrderChangesOf(before, AdvancedOptionsOf(order));
    EXPECT_TRUE(changes.ratesFromProducts);
    EXPECT_TRUE(changes.rowsShown);
}

TEST_F(AdvancedOrderOptionsTest, NothingChangedNeedsNothingRedone)
{
    // Applying unchanged options has to leave the order reading the same, or opening and
    // confirming the window would alter it. Equal states then give the default set of changes,
    // which asks for nothing to be redone.
    const TAdvancedOptions state = AdvancedOptionsOf(order);
    ApplyAdvancedOptions(state, order);
    EXPECT_EQ(AdvancedOptionsOf(order), state);
    EXPECT_EQ(AdvancedOrderChangesOf(state, state), TAdvancedOrderChanges{});
}

} // namespace
