/*
 * Checks how data version tags are ranked and compared, and what those ranks do to a customer read
 * from an older stream. A table of tag pairs runs through both the Gx comparison and the data
 * core's, which must agree. Further tests pin the form and ranks of the tag lists, then write a
 * customer as a given version would hold it and read it back. The data core's answers depend on
 * the registered factory, so RegisterDataModel comes first wherever the data core is asked.
 */
#include "shared/datamodel/core/DataVersions.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Gxdataspace;

namespace {

// One row of the table: atLeast is the expected answer to whether the available version reaches
// the required one.
struct TComparison
{
    std::string_view required;
    std::string_view available;
    bool atLeast;
};

// The answer is true when the available rank is not below the required one. An empty available
// version satisfies a GX tag, while "TMP" as the required one is met by nothing listed here, not
// even by the empty text. GX1910OR11 ranks above GX191ORV11, so the digits are not to be read as a
// prefix.
constexpr TComparison Comparisons[] = {
    {"TMP", "", false},
    {"TMP", "GX420ORV26", false},
    {"", "", true},
    {"GX340ORV19", "", true},
    {"GX340ORV19", "GX340ORV19", true},
    {"GX343ORV19", "GX340ORV19", false},
    {"GX340ORV19", "GX343ORV19", true},
    // Two early tags rank with later ones, not by their place in the list.
    {"GX240ORV12", "GX194ORV12", true},
    {"GX194ORV12", "GX240ORV12", true},
    {"GX200ORV12", "GX194ORV12", true},
    {"GX250ORV13", "GX195ORV13", true},
    {"GX251ORV13", "GX195ORV13", false},
    {"GX195ORV13", "GX200ORV12", false},
    {"GX1910OR11", "GX191ORV11", false},
    {"GX191ORV11", "GX1910OR11", true},
    // Texts outside the GX ranks count as 0.
    {"GX190ORV10", "KV220ORV26", false},
    {"KV220ORV26", "KV100ORV14", true},
    {"GX410ORV26_BCK", "GX190ORV10", true},
    {"", "GX190ORV10", true},
    {"GX420ORV26", "GX410ORV26", false},
    {"GX410ORV26", "GX420ORV26", true},
    {"gx340orv19", "GX190ORV10", true},
};

class DataVersionsTest : public ::testing::TestWithParam<TComparison>
{
protected:
    // Runs once before the suite's first row; without it the second expectation would have no
    // registered factory to ask.
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_P(DataVersionsTest, ComparesByRank)
{
    const TComparison& c = GetParam();
    EXPECT_EQ(IsGxDataVersionAtLeast(c.required, c.available), c.atLeast);
    // The data core asks the registered factory the same question.
    EXPECT_EQ(Datacore::IsDataVersionAtLeast(c.required, c.available), c.atLeast);
}

INSTANTIATE_TEST_SUITE_P(Table, DataVersionsTest, ::testing::ValuesIn(Comparisons));

TEST(DataVersionTags, KnownVersionsAreTheGxDataVersionsOnly)
{
    // This test is in another suite than the fixture, so it registers for itself and passes when
    // run alone too.
    RegisterDataModel();
    for (const std::string_view tag : GxDataVersions)
        EXPECT_TRUE(Datacore::IsKnownDataVersion(tag)) << tag;
    // Near misses: a suffix, another prefix, wrong case in the whole tag or in two letters. The
    // empty text and "TMP" take part in comparisons yet are not known versions.
    for (const std::string_view tag :
         {std::string_view("GX410ORV26_BCK"), std::string_view("KV100ORV14"), std::string_view(""),
          std::string_view("TMP"), std::string_view("gx420orv26"), std::string_view("GX1910or11")})
        EXPECT_FALSE(IsKnownGxDataVersion(tag)) << tag;
}

TEST(DataVersionTags, FormAndRanks)
{
    // A set, so tags that share a rank count once.
    std::set<unsigned> ranks;
    for (const std::string_view tag : GxDataVersions) {
        EXPECT_EQ(tag.size(), 10u) << tag;
        EXPECT_TRUE(tag.starts_with("GX")) << tag;
        ranks.insert(GxDataVersionRank(tag));
    }
    // With 35 distinct whole numbers, a lowest of 1 and a highest of 35, no rank in between can be
    // missing. Rank 0 stays free for texts outside the GX list.
    EXPECT_EQ(ranks.size(), 35u);
    EXPECT_EQ(*ranks.begin(), 1u);
    EXPECT_EQ(*ranks.rbegin(), 35u);
    EXPECT_EQ(GxDataVersionRank("GX194ORV12"), GxDataVersionRank("GX240ORV12"));
    EXPECT_EQ(GxDataVersionRank("GX195ORV13"), GxDataVersionRank("GX250ORV13"));
    for (const std::string_view tag : GxBackupVersions) {
        EXPECT_TRUE(tag.ends_with("_BCK")) << tag;
        EXPECT_EQ(GxDataVersionRank(tag), 0u) << tag;
    }
    for (const std::string_view tag : KvSchemaVersions) {
        EXPECT_TRUE(tag.starts_with("KV")) << tag;
        EXPECT_EQ(GxDataVersionRank(tag), 0u) << tag;
    }
    // The index is fixed, unlike the back() used for the two other lists: a tag inserted ahead of
    // this entry moves it and the 35 has to follow.
    EXPECT_EQ(CurrentGxDataVersion, GxDataVersions[35]);
    EXPECT_EQ(CurrentGxBackupVersion, GxBackupVersions.back());
    EXPECT_EQ(KvSchemaVersions.back(), "KV221ORV26");
}

} // namespace

namespace {

// A customer as an older version's stream holds it: the id and only the columns that version had.
std::string StreamOfVersion(const Gxdataspace::TCustomer& customer, std::string_view version)
{
    // The id goes first, then the columns in property order, which is the order the reader is
    // expected to follow.
    std::string bytes;
    Datacore::TStreamWriter writer(bytes);
    writer.WriteInt(customer.GetId());
    for (int i = 0; i < customer.GetPropertyCount(); ++i)
        if (customer.GetProperty(i)->ExistsInDataVersion(version))
            customer.GetProperty(i)->WriteToStream(writer);
    return bytes;
}

TEST(DataVersionTags, AnOlderStreamLeavesTheNewerColumnsAtTheirDefaults)
{
    RegisterDataModel();
    TCustomer written;
    written.SetId(12);
    written.Prop<"name">().SetValue("Stary");
    // Must differ from the default 1, or a skipped column could not be told from one that was
    // read.
    written.Prop<"relation">().SetValue(3);
    written.Prop<"eori">().SetValue("PL123");
    written.Prop<"gln">().SetValue("590");

    struct TCase
    {
        std::string_view version;
        std::uint32_t relation;
        const char* eori;
        const char* gln;
    };
    // Each version adds a column to the one before: GX260ORV13 has none of the last three,
    // GX340ORV19 has relation, GX400ORV25 also eori, GX420ORV26 also gln. The empty version stands
    // for all columns.
    const TCase cases[] = {
        {"GX260ORV13", 1, "", ""},         {"GX340ORV19", 3, "", ""}, {"GX400ORV25", 3, "PL123", ""},
        {"GX420ORV26", 3, "PL123", "590"}, {"", 3, "PL123", "590"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string bytes = StreamOfVersion(written, c.version);
        TCustomer read;
        Datacore::TStreamReader reader(bytes);
        read.LoadFromStream(reader, c.version);
        // Nothing left over shows that writer and reader chose the same columns; one column more
        // or less on either side would shift what follows it.
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(read.GetId(), 12u);
        EXPECT_EQ(read.Prop<"name">().GetValue(), "Stary");
        EXPECT_EQ(read.Prop<"relation">().GetValue(), c.relation);
        EXPECT_EQ(read.Prop<"eori">().GetValue(), c.eori);
        EXPECT_EQ(read.Prop<"gln">().GetValue(), c.gln);
    }
}

} // namespace
