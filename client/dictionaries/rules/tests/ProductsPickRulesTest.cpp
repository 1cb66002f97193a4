// The pick window's rules: query, columns and width shares by document kind and scope, the query
// parameters of a caller's request, and the price and stock cell texts.
#include "client/dictionaries/rules/ProductsPickRules.h"

#include "shared/foundation/numbers/Currency.h"

#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Clientdictionaries;

// Kind 7 takes query 40 and the other kinds tried take 24. Under NotStockManaged the four trailing
// columns 490, 496, 497 and 499 drop out, and with them their weight: 1.75 falls to 1.15 for kind
// 7.
TEST(ProductsPickRules, TheDocumentKindAndScopeChooseQueryAndColumns)
{
    using TColumns = std::vector<std::uint32_t>;
    struct TCase
    {
        std::uint32_t kind;
        TProductScope scope;
        std::uint32_t query;
        TColumns columns;
        // The first column's weight as the layout starts from it. For kind 7 with every product it
        // ends as 0.55 / 1.75, about 0.314, and without the stock columns as 0.55 / 1.15, about
        // 0.478.
        double firstShare; // before scaling to 1
        double shareTotal;
    } const cases[] = {
        {7, TProductScope::All, 40, {462, 473, 464, 467, 490, 496, 497, 499}, 0.55, 1.75},
        {7, TProductScope::NotStockManaged, 40, {462, 473, 464, 467}, 0.55, 1.15},
        {9, TProductScope::StockManaged, 24, {462, 473, 464, 467, 463, 479, 490, 496, 497, 499}, 0.55, 2.15},
        {0, TProductScope::NotStockManaged, 24, {462, 473, 468, 463, 479, 464, 466, 467, 471}, 0.35, 1.21},
        {1,
         TProductScope::All,
         24,
         {462, 473, 468, 463, 479, 464, 466, 467, 471, 490, 496, 497, 499},
         0.35,
         1.61},
    };
    for (const TCase& c : cases) {
        const TProductsPickLayout layout = PickLayoutFor(c.kind, c.scope);
        EXPECT_EQ(layout.queryId, c.query) << c.kind;
        EXPECT_EQ(layout.columns, c.columns) << c.kind;
        // An assertion that ends the test, because front() below needs a vector that is not empty.
        // Every case lists columns, so equal sizes guarantee a first share.
        ASSERT_EQ(layout.shares.size(), c.columns.size());
        EXPECT_NEAR(std::accumulate(layout.shares.begin(), layout.shares.end(), 0.0), 1.0, 1e-12);
        // Checking one scaled share against its raw weight catches a wrong total, which the sum of
        // 1 alone would not show.
        EXPECT_NEAR(layout.shares.front(), c.firstShare / c.shareTotal, 1e-12) << c.kind;
    }
}

// The order matters: the scope's number comes first, then "1" or "0" for the fiscal flag. The
// document type, the scope lock and the trailing text leave the parameters unchanged, as the third
// case shows with a locked scope and a text.
TEST(ProductsPickRules, ParametersAreTheScopeAndTheFiscalFlag)
{
    // The requests are filled by position, so a new or moved member in TProductsPickRequest shifts
    // these values.
    const std::pair<TProductsPickRequest, std::vector<std::string>> cases[] = {
        {{0, false, TProductScope::All, false, ""}, {"1", "0"}},
        {{7, true, TProductScope::All, false, ""}, {"1", "1"}},
        {{0, false, TProductScope::StockManaged, true, "Hurt"}, {"2", "0"}},
        {{3, false, TProductScope::NotStockManaged, false, ""}, {"3", "0"}},
    };
    for (const auto& [request, parameters] : cases) {
        EXPECT_EQ(PickParameters(request), parameters);
    }
}

// A warning needs an empty result and a restriction the user did not pick: a locked stock scope or
// the fiscal flag. With both set, the locked scope wins and StockManaged is reported alone.
TEST(ProductsPickRules, AnOpeningWithoutTheProductsItMayOfferSaysWhichAreMissing)
{
    using enum TOnlyProducts;
    struct TCase
    {
        TProductsPickRequest request;
        int rows;
        TOnlyProducts warning;
    } const cases[] = {
        {{.scope = TProductScope::StockManaged, .scopeLocked = true}, 0, StockManaged},
        {{.scope = TProductScope::StockManaged, .scopeLocked = true}, 3, None},
        // A scope the user chose himself says nothing.
        {{.scope = TProductScope::StockManaged}, 0, None},
        {{.fiscalOnly = true}, 0, Fiscal},
        {{.fiscalOnly = true}, 1, None},
        {{.documentType = 22, .fiscalOnly = true, .scope = TProductScope::StockManaged, .scopeLocked = true}, 0,
         StockManaged},
        {{}, 0, None},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(OnlyProductsWarningFor(c.request, c.rows), c.warning) << c.rows << " " << c.request.fiscalOnly;
}

// The format settings decide the decimal sign, and the amount decides how many decimals a stock
// figure shows.
TEST(ProductsPickRules, CellTexts)
{
    const Velmocommons::TFormatSettings english = Velmocommons::EnglishFormatSettings();
    const Velmocommons::TFormatSettings polish = Velmocommons::PolishFormatSettings();
    // A first argument of 0 gives the dash whatever the quantity is, here 12.
    EXPECT_EQ(StockCellText(0, 12, polish), "-");
    EXPECT_EQ(StockCellText(5, 2.5, english), "2.5");
    EXPECT_EQ(StockCellText(5, 2.5, polish), "2,5");
    // Stock figures carry no thousands separator, unlike the price 1,234.56 below.
    EXPECT_EQ(StockCellText(5, 1234, polish), "1234");
    EXPECT_EQ(StockCellText(5, -0.125, english), "-0.125");
    // Scaled amounts hold four implied decimals, so 121250 is 12.1250.
    EXPECT_EQ(PriceCellText(Velmocommons::Currency::FromScaled(121250), 4, english), "12.1250");
    EXPECT_EQ(PriceCellText(Velmocommons::Currency::FromScaled(121250), 4, polish), "12,1250");
    // With 0 as the second argument the price still shows two decimals: 12345600 is 1234.5600 and
    // reads 1,234.56.
    EXPECT_EQ(PriceCellText(Velmocommons::Currency::FromScaled(12345600), 0, english), "1,234.56");
}

} // namespace
