// The look of a correction row's translatable columns: captions, weights and alignments of the
// four columns, none for any other, and the shares the units get beside the name and reason.
#include "client/dictionaries/rules/CrtTranslatedColumns.h"

#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/products/Product.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TCrtInvoiceRecord;

// The ids are written as numbers, so a renumbered column fails here even if the lookup follows the
// data model.
TEST(CrtTranslatedColumns, TheFourColumnsHaveTheirCaptionsWeightsAndAlignments)
{
    const struct
    {
        std::uint32_t id;
        const char* captionKey;
        int weight;
        TTranslatedAlignment alignment;
    } cases[] = {
        {1122, "NameCol", 35, TTranslatedAlignment::Left},
        {1123, "TitleCol", 35, TTranslatedAlignment::Left},
        {1107, "UnitTypeBeforeCol", 15, TTranslatedAlignment::Centre},
        {1108, "UnitTypeAfterCol", 15, TTranslatedAlignment::Centre},
    };
    for (const auto& c : cases) {
        const auto look = CrtTranslatedColumnLook(c.id);
        // ASSERT ends the test on an empty look, because the lines below dereference it.
        ASSERT_TRUE(look.has_value()) << c.id;
        EXPECT_EQ(std::string(look->captionKey), c.captionKey) << c.id;
        EXPECT_EQ(look->weight.weight, c.weight) << c.id;
        EXPECT_EQ(look->weight.base, 100) << c.id;
        EXPECT_EQ(look->alignment, c.alignment) << c.id;
    }
    // The ids are the row's own columns and unit keys.
    EXPECT_TRUE(CrtTranslatedColumnLook(TCrtInvoiceRecord::ColumnId<"name">()).has_value());
    // The unit columns have a key of their own in the record, so this checks that the key matches
    // an id of the table above.
    EXPECT_TRUE(CrtTranslatedColumnLook(TCrtInvoiceRecord::BeforeUnitKey).has_value());
}

TEST(CrtTranslatedColumns, OtherColumnsGetNothingFromTheCorrection)
{
    // 1106, 1109 and 1124 lie right beside the accepted ids and catch a lookup by range. The
    // product's name and unit are known to BaseTranslatedColumnLook, but the correction's lookup
    // must not answer for them.
    for (const std::uint32_t id : {std::uint32_t{0}, std::uint32_t{1106}, std::uint32_t{1124}, std::uint32_t{1109},
                                   std::uint32_t{Gxdataspace::TProduct::ColumnId<"name">()},
                                   std::uint32_t{Gxdataspace::TProduct::ColumnId<"unit_type">()}})
        EXPECT_FALSE(CrtTranslatedColumnLook(id).has_value()) << id;
}

TEST(CrtTranslatedColumns, TheUnitsAreNarrowerThanTheNameAndReason)
{
    std::vector<TColumnWeight> weights;
    // The order of the ids fixes the order of the shares: name, reason, then the two units, after
    // the language column at index 0.
    for (const std::uint32_t id : {1122u, 1123u, 1107u, 1108u})
        weights.push_back(CrtTranslatedColumnLook(id)->weight);
    // Four columns give the language 0.1, so the weights add up to 0.1 + 0.35 + 0.35 + 0.15 + 0.15
    // = 1.1 and the shares are about 0.091, 0.318 twice and 0.136 twice.
    const std::vector<double> shares = TranslatedColumnShares(weights, 4, 4);
    ASSERT_EQ(shares.size(), 5u);
    EXPECT_DOUBLE_EQ(shares[1], shares[2]);
    EXPECT_DOUBLE_EQ(shares[3], shares[4]);
    // Scaling divides each weight by the same total, so the ratio of name to unit stays 35 to 15.
    EXPECT_NEAR(shares[1] / shares[3], 35.0 / 15.0, 1e-9);
    EXPECT_NEAR(shares[0] + shares[1] + shares[2] + shares[3] + shares[4], 1.0, 1e-9);
}

} // namespace
