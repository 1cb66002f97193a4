// The translated values grid's widths: the language column grows with the shown data columns
// within 0.1 and 0.15, the data columns take the dialog's weights (0.1 for a zero one, an even
// share without any), all scaled to add up to 1; the columns the base dialog knows.
#include "client/dictionaries/rules/TranslatedValuesRules.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/products/Product.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TProduct;

// Each column adds 0.025: four give exactly the lower bound 0.1, five give 0.125 and six reach the
// upper bound 0.15. Seven would give 0.175 and are held at 0.15.
TEST(TranslatedValuesRules, TheLanguageColumnTakesAQuarterTenthPerColumnWithinItsBounds)
{
    const struct
    {
        int columns;
        double weight;
    } cases[] = {{0, 0.1}, {1, 0.1}, {3, 0.1}, {4, 0.1}, {5, 0.125}, {6, 0.15}, {7, 0.15}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LanguageColumnWeight(c.columns), c.weight) << c.columns << " columns";
}

// The result has one entry more than the shown columns, the language column first. For weights of
// 50, 25 and 25 the raw values add up to 1.1, so the language column ends at 0.1 / 1.1, about
// 0.091, and the first data column at 0.5 / 1.1, about 0.455.
TEST(TranslatedValuesRules, SharesFollowTheGivenWeightsScaledToTheWholeWidth)
{
    struct TCase
    {
        const char* name;
        std::optional<std::vector<TColumnWeight>> weights;
        int shown;
        int translatable;
        // The expected weights before scaling, with the language column in front; the loop below
        // divides them by their own total.
        std::vector<double> before;
    };
    // Without weights a data column takes 0.9 divided by the translatable columns, not the shown
    // ones: with 2 shown of 3 each takes 0.3. Six columns take 0.15 each. With no data column the
    // language column alone is scaled from 0.1 to the whole width.
    const TCase cases[] = {
        {"the product's 50, 25 and 25 of 100", std::vector<TColumnWeight>{{50, 100}, {25, 100}, {25, 100}}, 3, 3,
         {0.1, 0.5, 0.25, 0.25}},
        {"a zero weight or base takes 0.1", std::vector<TColumnWeight>{{0, 100}, {30, 0}, {60, 100}, {20, 100}}, 4, 4,
         {0.1, 0.1, 0.1, 0.6, 0.2}},
        {"without weights an even share of the translatable columns", std::nullopt, 2, 3, {0.1, 0.3, 0.3}},
        {"six columns: the language column at its upper bound", std::nullopt, 6, 6,
         {0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15}},
        {"no column at all", std::vector<TColumnWeight>{}, 0, 0, {0.1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> shares = TranslatedColumnShares(c.weights, c.shown, c.translatable);
        const double total = std::accumulate(c.before.begin(), c.before.end(), 0.0);
        // The loop indexes both vectors by the same position, so a different size has to stop the
        // test here.
        ASSERT_EQ(shares.size(), c.before.size());
        for (std::size_t i = 0; i < shares.size(); ++i)
            EXPECT_NEAR(shares[i], c.before[i] / total, 1e-12) << "column " << i;
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12);
    }
}

// The weight and its base stay separate numbers: 50 of 100 means half, while the settlement's
// reason has 75 of 75, a full weight of 1.
TEST(TranslatedValuesRules, TheBaseKnowsTheProductsColumnsAndTheSettlementsReason)
{
    const struct
    {
        std::uint32_t id;
        std::string key;
        int weight;
        int base;
        TTranslatedAlignment alignment;
    } cases[] = {
        {TProduct::ColumnId<"name">(), "NameCol", 50, 100, TTranslatedAlignment::Left},
        {TProduct::ColumnId<"symbol">(), "SymbolCol", 25, 100, TTranslatedAlignment::Centre},
        {TProduct::ColumnId<"unit_type">(), "UnitTypeCol", 25, 100, TTranslatedAlignment::Centre},
        {Gxdataspace::TSettlement::ColumnId<"reason">(), "SettlementReasonCol", 75, 75, TTranslatedAlignment::Left},
    };
    for (const auto& c : cases) {
        const std::optional<TTranslatedColumnLook> look = BaseTranslatedColumnLook(c.id);
        // The look is read through the optional below, so an unknown column must end the test
        // first.
        ASSERT_TRUE(look) << c.id;
        EXPECT_EQ(look->captionKey, c.key);
        EXPECT_EQ(look->weight.weight, c.weight);
        EXPECT_EQ(look->weight.base, c.base);
        EXPECT_EQ(look->alignment, c.alignment);
    }
    // A product column outside the known ones gives no look at all instead of a default one, and
    // so does the id 0.
    EXPECT_FALSE(BaseTranslatedColumnLook(TProduct::ColumnId<"ean">()));
    EXPECT_FALSE(BaseTranslatedColumnLook(0));
}

// The receipt's choice is narrower than the base's: the symbol and the settlement's reason have a
// look there, yet are refused here.
TEST(TranslatedValuesRules, AReceiptTranslatesItsProductsNameAndUnitOnly)
{
    EXPECT_TRUE(ReceiptTranslatesColumn(TProduct::ColumnId<"name">()));
    EXPECT_TRUE(ReceiptTranslatesColumn(TProduct::ColumnId<"unit_type">()));
    EXPECT_FALSE(ReceiptTranslatesColumn(TProduct::ColumnId<"symbol">()));
    EXPECT_FALSE(ReceiptTranslatesColumn(Gxdataspace::TSettlement::ColumnId<"reason">()));
    EXPECT_FALSE(ReceiptTranslatesColumn(0));
}

} // namespace
