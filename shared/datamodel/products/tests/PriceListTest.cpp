// Price lists: matching by name, the derived price of an entry, prices raised from the products and
// the stock items of the entries.

#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

class PriceListTest : public ::testing::Test
{
protected:
    // The parameterized fixtures below inherit this, so it runs once for each of their suites too,
    // and registration has to bear being repeated.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Adds an entry whose name sits on its own product, not on the entry. The list keeps the item;
    // the tests hold only a reference.
    TPriceListItem& AddEntry(const std::string& name)
    {
        TPriceListItem& item = *priceList.GetItems()->AddNew();
        item.GetProduct()->Prop<"name">().SetValue(name);
        return item;
    }

    TPriceList priceList;
};

TEST_F(PriceListTest, NamesMatchLetterCaseAsideButNotBlanks)
{
    priceList.Prop<"name">().SetValue("Hurt Śląsk");
    TPriceList other;
    // Differs only in letter case, including the non-ASCII letters, so the comparison must fold
    // more than A to Z.
    other.Prop<"name">().SetValue("HURT ŚLĄSK");
    EXPECT_TRUE(priceList.IsDuplicateOf(other));
    other.Prop<"name">().SetValue("Hurt Śląsk ");
    EXPECT_FALSE(priceList.IsDuplicateOf(other));
    // An object of another type is no duplicate.
    EXPECT_FALSE(priceList.IsDuplicateOf(TProduct()));
}

TEST_F(PriceListTest, FindByProductNameIgnoresDeletedEntries)
{
    // The deleted entry comes first and would match as well, so a search that ignored the mark
    // would return it instead of the live one. Unlike price list names, entry names match with
    // outer blanks aside.
    AddEntry(" śruba ").SetDeleted(true);
    TPriceListItem& live = AddEntry("  śruba  ");
    EXPECT_EQ(priceList.GetItems()->FindByProductName("ŚRUBA"), &live);
    EXPECT_EQ(priceList.GetItems()->GetPriceList(), &priceList);
    EXPECT_EQ(live.GetPriceList(), &priceList);
}

// Prices are scaled by 10000: 100000 is 10.00 and 50 is 0.0050.
struct TDerivationCase
{
    // Becomes part of the test's name, so it must be unique in its table and hold only characters
    // that GoogleTest accepts there.
    const char* name;
    unsigned calcBy;
    double rate;
    unsigned resolution;
    std::int64_t net, gross;
    std::int64_t expectedNet, expectedGross;
};

// GrossFromNet is 10.00 + 2.30 = 12.30. With four decimals the VAT on 1.2345 at 8 % is 0.0988,
// giving 1.3333. A negative rate adds no VAT, so net equals gross.
const TDerivationCase DerivationCases[] = {
    {"GrossFromNet", 1, 23, 2, 100000, 0, 100000, 123000},
    // Net 0.0050: its VAT rounds to 0.00, so the gross price is the net one.
    {"GrossFromNetVatRoundsAway", 1, 23, 2, 50, 0, 50, 50},
    // 1.2345 + round(0.09876, 2).
    {"GrossFromNetResolutionZeroIsTwo", 1, 8, 0, 12345, 0, 12345, 13345},
    {"GrossFromNetFourDecimals", 1, 8, 4, 12345, 0, 12345, 13333},
    {"NetFromGross", 2, 23, 2, 0, 123000, 100000, 123000},
    {"NetFromGrossNegativeRate", 2, -1, 2, 0, 45600, 45600, 45600},
    {"NeitherNamed", 0, 23, 2, 7, 9, 7, 9},
};

class PriceDerivationTest : public PriceListTest, public ::testing::WithParamInterface<TDerivationCase>
{
};

TEST_P(PriceDerivationTest, OtherPriceFollows)
{
    const TDerivationCase& c = GetParam();
    TPriceListItem& entry = AddEntry("a");
    // The rate belongs to the product, while calc_by, the resolution and the prices belong to the
    // entry.
    entry.GetProduct()->Prop<"tax_rate">().SetValue(c.rate);
    entry.Prop<"calc_by">().SetValue(c.calcBy);
    entry.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(c.resolution));
    entry.Prop<"net_price">().SetValue(Currency::FromScaled(c.net));
    entry.Prop<"gross_price">().SetValue(Currency::FromScaled(c.gross));
    // Only the price that calc_by makes dependent may change; the entered one is checked as well.
    priceList.GetItems()->RecalculateAllPrices();
    EXPECT_EQ(entry.Prop<"net_price">().GetValue().Scaled(), c.expectedNet);
    EXPECT_EQ(entry.Prop<"gross_price">().GetValue().Scaled(), c.expectedGross);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceDerivationTest, ::testing::ValuesIn(DerivationCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The fraction is relative to the product's price: 0.1 raises it by 10 %, -0.25 lowers it by a
// quarter. ThreeDecimals: 12.345 * 1.0333 = 12.7561, rounded to 12.756; VAT 2.934 makes 15.690.
// With resolution 0 the raised price is rounded to whole units, 10.989 to 11, yet its VAT still
// keeps two decimals: 11 + 2.53 = 13.53.
struct TRaiseCase
{
    const char* name;
    double fraction;
    unsigned productCalcBy;
    unsigned resolution;
    std::int64_t productNet, productGross;
    std::int64_t expectedNet, expectedGross;
};

// The products' VAT rate is 23 %.
const TRaiseCase RaiseCases[] = {
    // 9.99 + 10 % = 10.989 -> 10.99; gross 10.99 + round(2.5277) = 13.52.
    {"TenPercentUp", 0.1, 1, 2, 99900, 0, 109900, 135200},
    {"WholeUnitsWithResolutionZero", 0.1, 1, 0, 99900, 0, 110000, 135300},
    // 12.30 - 25 % = 9.225 -> 9.23 (half away from zero); net 9.23 / 1.23 = 7.504 -> 7.50.
    {"LoweredFromGross", -0.25, 2, 2, 0, 123000, 75000, 92300},
    {"HalfAwayFromZero", 0.5, 1, 2, 1, 0, 0, 0},
    {"ThreeDecimals", 0.0333, 1, 3, 123450, 0, 127560, 156900},
    {"Unchanged", 0, 1, 2, 50000, 0, 50000, 61500},
};

class PriceRaiseTest : public PriceListTest, public ::testing::WithParamInterface<TRaiseCase>
{
};

TEST_P(PriceRaiseTest, FromTheDictionaryPrices)
{
    const TRaiseCase& c = GetParam();
    TPriceListItem& entry = AddEntry("a");
    TProduct& product = *entry.GetProduct();
    // The product must be complete before the raise, which takes its values at that moment.
    product.Prop<"tax_rate">().SetValue(23);
    product.Prop<"calc_by">().SetValue(c.productCalcBy);
    product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(c.resolution));
    product.Prop<"net_price">().SetValue(Currency::FromScaled(c.productNet));
    product.Prop<"gross_price">().SetValue(Currency::FromScaled(c.productGross));
    // False means every entry, selected or not.
    priceList.SetPricesFromProducts(c.fraction, false);
    // Besides the prices, the entry takes over how the product's price is calculated and its
    // resolution.
    EXPECT_EQ(entry.Prop<"calc_by">().GetValue(), c.productCalcBy);
    EXPECT_EQ(entry.Prop<"price_resolution">().GetValue(), c.resolution);
    EXPECT_EQ(entry.Prop<"net_price">().GetValue().Scaled(), c.expectedNet);
    EXPECT_EQ(entry.Prop<"gross_price">().GetValue().Scaled(), c.expectedGross);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceRaiseTest, ::testing::ValuesIn(RaiseCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PriceListTest, RaiseOnlySelectedEntries)
{
    TPriceListItem& first = AddEntry("a");
    TPriceListItem& second = AddEntry("b");
    for (TPriceListItem* entry : {&first, &second}) {
        entry->GetProduct()->Prop<"calc_by">().SetValue(1);
        entry->GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(10000));
        // A price of 0.0005 that no raise here can produce, so an untouched entry is recognizable.
        entry->Prop<"net_price">().SetValue(Currency::FromScaled(5));
    }
    // Nothing is selected yet, so the call must change nothing rather than fall back to all
    // entries.
    priceList.SetPricesFromProducts(1, true);
    EXPECT_EQ(first.Prop<"net_price">().GetValue().Scaled(), 5);
    second.SetSelected(true);
    // Fraction 1 adds 100 %: 1.00 becomes 2.00 for the selected entry alone.
    priceList.SetPricesFromProducts(1, true);
    EXPECT_EQ(first.Prop<"net_price">().GetValue().Scaled(), 5);
    EXPECT_EQ(second.Prop<"net_price">().GetValue().Scaled(), 20000);
}

TEST_F(PriceListTest, StockItemIdsOfEntries)
{
    DatacoreTest::TRecordingConnection connection;
    priceList.GetItems()->RefreshStockItemIds(connection.Sender(), true);
    // An empty price list sends no request at all.
    EXPECT_TRUE(connection.client.posts.empty());
    TPriceListItem& a = AddEntry("a");
    // Placed between the live entries: if its name were sent, or a reply line were counted for it,
    // b would get the wrong line.
    AddEntry("gone").SetDeleted(true);
    TPriceListItem& b = AddEntry("b");
    // A stale id, there to show that the blank reply line resets it to 0.
    b.stockItemId = 9;
    connection.client.AddReply({"4;1;szt;2;2", " "});
    priceList.GetItems()->RefreshStockItemIds(connection.Sender(), true);
    // The names field decodes to "a" and "b", each followed by CR LF, without the deleted entry.
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              (std::vector<Datacore::TRequest::TField>{{"action", "51"}, {"exaction", "22"},
                                                        {"productnames", "YQ0KYg0K"},
                                                        {"stocksavailabilityoption", "0"},
                                                        {"stocksincludeavailability", "1"}}));
    EXPECT_EQ(a.stockItemId, 4u);
    EXPECT_EQ(b.stockItemId, 0u);

    // One line for two names: the whole reply is ignored, so a keeps 4 instead of taking 7.
    connection.client.AddReply({"7"});
    priceList.GetItems()->RefreshStockItemIds(connection.Sender(), false);
    EXPECT_EQ(a.stockItemId, 4u);
    // The first line is valid and the second is not. The error must come before any id is stored,
    // so a still has 4 afterwards.
    connection.client.AddReply({"7", "x-"});
    EXPECT_THROW(priceList.GetItems()->RefreshStockItemIds(connection.Sender(), false),
                 Velmocommons::Exception);
    EXPECT_EQ(a.stockItemId, 4u);
}

} // namespace
