/*
 * Checks the ordered list of schema steps and the lookups over it: rank, order and known version.
 * No database is opened, since these answers depend on the version text alone. A tag's rank is its
 * one-based place in the list.
 */
#include "server/business/server/GxSchemaVersions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace Gxserver;

TEST(GxSchemaVersions, TwentyOneDistinctTagsEachWithItsOwnScript)
{
    ASSERT_EQ(GxSchemaSteps().size(), 21u);
    std::set<std::string_view> tags;
    for (const TGxSchemaStep& step : GxSchemaSteps()) {
        tags.insert(step.Tag);
        EXPECT_EQ(step.Tag.size(), 10u) << step.Tag;
        // KV140ORV17 is written by GXDB_VERSION_140: the script carries the tag's first digits.
        EXPECT_EQ(step.SchemaScript, "GXDB_VERSION_" + std::string(step.Tag.substr(2, 3))) << step.Tag;
        // False for ranks 1 to 4 and true for ranks 5 to 21.
        EXPECT_EQ(step.UpdatesAuxiliaryData, GxSchemaRank(step.Tag) >= 5) << step.Tag;
    }
    EXPECT_EQ(tags.size(), 21u);
    EXPECT_EQ(NewestGxSchemaVersion(), "KV221ORV26");
}

TEST(GxSchemaVersions, RanksAndTheAtLeastRule)
{
    struct Case
    {
        const char* required;
        const char* available;
        bool atLeast;
    };
    // The expected answers fit comparing ranks, with a text outside the list at 0: "unknown"
    // against the empty text is 0 <= 0, true, while KV100ORV14 against it is 1 <= 0, false.
    const Case cases[] = {
        {"KV140ORV17", "KV141ORV19", true},  {"KV141ORV19", "KV140ORV17", false},
        {"KV100ORV14", "", false},           {"", "", true},
        {"", "KV220ORV26", true},            {"", "nonsense", true},
        {"KV150ORV20", "KV150ORV20", true},  {"KV220ORV26", "kv220orv26", false},
        {"KV100ORV14", "GX340ORV19", false}, {"unknown", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.required) + " <= " + c.available);
        EXPECT_EQ(IsGxSchemaVersionAtLeast(c.required, c.available), c.atLeast);
    }
    EXPECT_EQ(GxSchemaRank("KV100ORV14"), 1);
    EXPECT_EQ(GxSchemaRank("KV200ORV25"), 18);
    EXPECT_EQ(GxSchemaRank("KV220ORV26"), 20);
    EXPECT_EQ(GxSchemaRank("KV221ORV26"), 21);
    // Tags match exactly: one trailing blank is enough to lose the rank.
    EXPECT_EQ(GxSchemaRank("KV220ORV26 "), 0);
}

TEST(GxSchemaVersions, KnownVersionsAreTheEmptyTextAndTheTwentyOneTags)
{
    for (const TGxSchemaStep& step : GxSchemaSteps()) {
        EXPECT_TRUE(IsKnownGxSchemaVersion(step.Tag)) << step.Tag;
    }
    // The order rule accepts "nonsense" when nothing is required, so only this check refuses such
    // texts.
    for (const char* refused : {"kv220orv26", "KV230ORV27", "GX340ORV19", "VELMOSERVER_VERSIGN_100", " "}) {
        EXPECT_FALSE(IsKnownGxSchemaVersion(refused)) << refused;
    }
    EXPECT_TRUE(IsKnownGxSchemaVersion(""));
}

} // namespace
