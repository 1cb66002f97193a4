// The columns of every grid mode: order, titles and width shares by calculation method, discount
// type, exemption and the margin correction.
#include "client/documents/itemsgrid/rules/GridColumnSet.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Clientdocuments;
using M = TProductsGridMode;

// One row of the table below: the facts that shape the columns, and the title keys expected from
// left to right.
struct TColumnSetCase
{
    // Names the case in a failure message, since all cases run in one test.
    const char* what;
    M mode;
    // Goes into calculationMode: 1 is net, 2 gross, and other values count as mixed.
    unsigned method;
    unsigned discountType;
    bool exempted;
    bool marginCorrection;
    std::vector<std::string> titles;
};

// Turns an empty title key into "-", so an untitled column still holds its position in the
// comparison.
std::vector<std::string> Titles(const TGridColumnSet& set)
{
    std::vector<std::string> titles;
    for (const TGridColumnPlan& plan : set.Columns())
        titles.push_back(plan.titleKey.empty() ? "-" : plan.titleKey);
    return titles;
}

TEST(GridColumnSet, EachModeShowsItsColumnsInOrderWithTheirTitles)
{
    // Neighbouring cases differ in few inputs to isolate one effect. Changing the discount type
    // from 3 to 0 in a mixed VAT grid removes just the discount column, whereas an order
    // specification lacks it even with type 3. A correction with the net method loses its net
    // price and rate columns once it corrects a margin invoice, and shows a price and a total
    // amount instead.
    const TColumnSetCase cases[] = {
        {"VAT, mixed, per-row discount", M::Regular, 3, 3, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "DiscountCol", "NetPriceCol", "RateCol", "GrossPriceCol",
          "GrossValCol"}},
        {"VAT, mixed, no discount", M::Regular, 3, 0, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "NetPriceCol", "RateCol", "GrossPriceCol", "GrossValCol"}},
        {"VAT, net", M::Regular, 1, 0, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "NetPriceCol", "RateCol", "NetValCol"}},
        {"VAT exempt, gross", M::Regular, 2, 0, true, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "PriceCol", "RateCol", "TotalAmountCol"}},
        {"an unknown method counts as mixed", M::FiscalReceipt, 7, 0, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "NetPriceCol", "RateCol", "GrossPriceCol", "GrossValCol"}},
        {"order specification never has a discount", M::OrderSpecification, 1, 3, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "NetPriceCol", "RateCol", "NetValCol"}},
        {"order, mixed, discount", M::Order, 3, 2, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "DispatchedQtyCol", "DiscountCol", "NetPriceCol", "RateCol",
          "GrossPriceCol", "GrossValCol", "StatusCol"}},
        {"receipt", M::Receipt, 3, 1, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "DiscountCol", "PriceCol", "TotalAmountCol"}},
        {"margin", M::Margin, 2, 0, false, false,
         {"-", "NameCol", "UnitCol", "QuantityCol", "PriceCol", "RateCol", "TotalAmountCol"}},
        {"correction, mixed", M::Correction, 3, 0, false, false,
         {"CrtNameCol", "-", "CrtUnitCol", "QuantityCol", "NetPriceCol", "RateCol", "GrossPriceCol", "NetValCol",
          "TaxValCol", "GrossValCol"}},
        {"correction, net", M::Correction, 1, 0, false, false,
         {"CrtNameCol", "-", "CrtUnitCol", "QuantityCol", "NetPriceCol", "RateCol", "NetValCol"}},
        {"correction of a margin invoice", M::Correction, 1, 0, false, true,
         {"CrtNameCol", "-", "CrtUnitCol", "QuantityCol", "PriceCol", "TotalAmountCol"}},
    };
    for (const TColumnSetCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh facts for each case, so nothing set for one carries over to the next.
        TDocumentFacts facts;
        facts.calculationMode = c.method;
        facts.discountType = c.discountType;
        facts.exempted = c.exempted;
        facts.correctsMarginInvoice = c.marginCorrection;
        const TGridColumnSet set(c.mode, facts);
        EXPECT_EQ(Titles(set), c.titles);
        // Position to kind and back must give the same position, which would fail if a kind
        // appeared twice in a set.
        for (int index = 0; index < set.Count(); ++index)
            EXPECT_EQ(set.IndexOf(set.KindAt(index)), index);
    }
}

// With the net method and discount type 0, gross price and discount are absent and answer -1.
// Callers must test for that before using the result as an index. Quantity is at 3, after the
// marker, name and unit.
TEST(GridColumnSet, AnAbsentColumnHasNoPosition)
{
    TDocumentFacts facts;
    facts.calculationMode = 1;
    const TGridColumnSet set(M::Regular, facts);
    EXPECT_EQ(set.IndexOf(TGridColumn::GrossPrice), -1);
    EXPECT_EQ(set.IndexOf(TGridColumn::Discount), -1);
    EXPECT_EQ(set.IndexOf(TGridColumn::Quantity), 3);
}

TEST(GridColumnSet, WarehouseDocumentsTitleTheNameColumnAsGoods)
{
    TDocumentFacts facts;
    facts.kind = 19;
    // Index 1 is the name column, since the marker comes first in this mode.
    EXPECT_EQ(TGridColumnSet(M::Regular, facts).Columns()[1].titleKey, "InventoryNameCol");
}

TEST(GridColumnSet, SharesFollowTheModeAndAreNormalised)
{
    struct TShareCase
    {
        M mode;
        unsigned method;
        unsigned discountType;
        // Raw weights in column order, one for each column the mode shows with this method and
        // discount type.
        std::vector<double> shares;
    } const cases[] = {
        {M::Regular, 2, 0, {0.05, 0.43, 0.07, 0.07, 0.12, 0.07, 0.12}},
        {M::Order, 3, 1, {0.05, 0.43, 0.07, 0.07, 0.07, 0.07, 0.12, 0.07, 0.12, 0.12, 0.15}},
        {M::Receipt, 3, 1, {0.05, 0.5, 0.1, 0.1, 0.1, 0.15, 0.15}},
        {M::Margin, 3, 0, {0.05, 0.5, 0.08, 0.08, 0.13, 0.08, 0.13}},
    };
    for (const TShareCase& c : cases) {
        TDocumentFacts facts;
        facts.calculationMode = c.method;
        facts.discountType = c.discountType;
        const TGridColumnSet set(c.mode, facts);
        const std::vector<double> normalised = set.NormalisedShares();
        const double sum = std::accumulate(c.shares.begin(), c.shares.end(), 0.0);
        // An assertion that ends the test on a mismatch, because the loop below indexes both
        // vectors by the same position.
        ASSERT_EQ(normalised.size(), c.shares.size());
        for (std::size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_DOUBLE_EQ(normalised[i], c.shares[i] / sum) << i;
        // Compared with a tolerance of a few units in the last place, as the divided shares may
        // not add up to exactly 1.
        EXPECT_DOUBLE_EQ(std::accumulate(normalised.begin(), normalised.end(), 0.0), 1.0);
    }
}

// Once stocks are updated, name, unit and quantity are locked while the net price stays editable.
// The mixed method and discount type 2 are chosen so that the discount and gross value columns
// exist and can be checked as well.
TEST(GridColumnSet, EditabilityFollowsStocksAndTheDiscountType)
{
    TDocumentFacts facts;
    facts.calculationMode = 3;
    facts.discountType = 2;
    facts.stocksUpdated = true;
    const TGridColumnSet set(M::Regular, facts);
    // Indexes with the result of IndexOf unchecked, so it may be asked only about columns present
    // in this set; an absent one would give -1.
    const auto editable = [&](TGridColumn column) { return set.Columns()[set.IndexOf(column)].editable; };
    EXPECT_FALSE(editable(TGridColumn::Name));
    EXPECT_FALSE(editable(TGridColumn::Unit));
    EXPECT_FALSE(editable(TGridColumn::Quantity));
    EXPECT_FALSE(editable(TGridColumn::Discount));
    EXPECT_FALSE(editable(TGridColumn::GrossValue));
    EXPECT_TRUE(editable(TGridColumn::NetPrice));
    EXPECT_EQ(set.Columns()[set.IndexOf(TGridColumn::NetPrice)].alignment, TCellAlignment::Right);
    EXPECT_EQ(set.Columns()[set.IndexOf(TGridColumn::Quantity)].alignment, TCellAlignment::Centre);
}

} // namespace
