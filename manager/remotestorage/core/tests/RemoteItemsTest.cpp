/*
 * Checks archive names in both directions, from file name to fields and back, and the lookup and
 * ownership rules of remote directories. A name has six parts joined by underscores: product code,
 * version digits, kind, time stamp, size and a three-digit number. The parse cases set Name on a
 * parentless TRemoteFile, call ParseName and compare the fields; the build tests fill the fields
 * first and call BuildName. Both methods report failure through their result, so the refusal cases
 * also check what the file holds afterwards.
 */
#include "manager/remotestorage/core/RemoteItems.h"
#include "manager/remotestorage/core/ArchiveNames.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Remotefilestorage;

// One archive name and what the file must hold after ParseName. For a refused name the caption is
// the name itself, the kind is akUnrecognised and the size is 0.
struct TNameCase
{
    const char* Name;
    bool Recognised;
    int Kind;
    const char* Caption;
    std::uint32_t ArchiveSize;
};

class ArchiveNameParse : public testing::TestWithParam<TNameCase>
{
};

TEST_P(ArchiveNameParse, RecognisesOnlyArchivesOfTheFamily)
{
    const TNameCase& c = GetParam();
    TRemoteFile file(nullptr);
    // ParseName works on Name, so it is set first. The fields are compared after a refusal too,
    // which pins what a refused name leaves behind.
    file.Name = c.Name;
    EXPECT_EQ(file.ParseName(), c.Recognised);
    EXPECT_EQ(file.Kind, c.Kind);
    EXPECT_EQ(file.GetCaption(), c.Caption);
    EXPECT_EQ(file.ArchiveSize, c.ArchiveSize);
}

// Lower and upper case are both accepted, and the third version component shows only when it is
// not zero: 020200 reads as 2.2, 020201 as 2.2.1. Each refused archive-like row breaks one part
// alone, such as the kind ZIP, the product code AB or a last number of two digits. 4294967297 is
// 2^32 + 1, hence the size 1.
INSTANTIATE_TEST_SUITE_P(
    ArchiveNames, ArchiveNameParse,
    testing::Values(
        TNameCase{"kv_020200_dat_20260115143005_1048576_042", true, akDatabase, "Orvanta 2.2", 1048576},
        TNameCase{"LM_021003_INI_20251231235959_7_999", true, akSettings, "Lumeo 2.10.3", 7},
        TNameCase{"TQ_020201_DAT_20260115143005_1_001", true, akDatabase, "TQ 2.2.1", 1},
        // Month 13 and hour 24 are no time stamps.
        TNameCase{"KV_020200_DAT_20261315143005_1_042", false, akUnrecognised,
                  "KV_020200_DAT_20261315143005_1_042", 0},
        TNameCase{"KV_020200_DAT_20260115243005_1_042", false, akUnrecognised,
                  "KV_020200_DAT_20260115243005_1_042", 0},
        TNameCase{"KV_020200_ZIP_20260115143005_1_042", false, akUnrecognised,
                  "KV_020200_ZIP_20260115143005_1_042", 0},
        TNameCase{"KV_020200_DAT_20260115143005_1_42", false, akUnrecognised,
                  "KV_020200_DAT_20260115143005_1_42", 0},
        TNameCase{"AB_020200_DAT_20260115143005_1_042", false, akUnrecognised,
                  "AB_020200_DAT_20260115143005_1_042", 0},
        // Past 32 bits the size is kept modulo 2^32; past 64 bits the name is a stranger's file.
        TNameCase{"KV_020200_DAT_20260115143005_4294967297_042", true, akDatabase, "Orvanta 2.2", 1},
        TNameCase{"KV_020200_DAT_20260115143005_99999999999999999999_042", false, akUnrecognised,
                  "KV_020200_DAT_20260115143005_99999999999999999999_042", 0},
        TNameCase{"notes.txt", false, akUnrecognised, "notes.txt", 0}));

TEST(ArchiveNameParse, TakesTheTimeStampOfTheName)
{
    TRemoteFile file(nullptr);
    file.Name = "KV_020200_DAT_20260115143005_1048576_042";
    ASSERT_TRUE(file.ParseName());
    // Date and time are encoded separately and add up to one value; 20260115143005 stands for 15
    // January 2026, 14:30:05.
    EXPECT_DOUBLE_EQ(file.TimeStamp,
                     *Velmocommons::TryEncodeDate(2026, 1, 15) + *Velmocommons::TryEncodeTime(14, 30, 5));
    EXPECT_EQ(file.ProductId, 19);
    EXPECT_EQ(file.Version, "2.2");
}

// ParsedBack stays empty where Digits is not six characters long, since the test does not read
// those digits back.
struct TVersionCase
{
    const char* Version;
    const char* Digits;
    const char* ParsedBack;
};

class ArchiveVersion : public testing::TestWithParam<TVersionCase>
{
};

TEST_P(ArchiveVersion, WritesTwoDigitsPerComponent)
{
    const TVersionCase& c = GetParam();
    EXPECT_EQ(VersionDigits(c.Version), c.Digits);
    if (std::string(c.Digits).size() == 6) {
        EXPECT_EQ(VersionFromDigits(c.Digits), c.ParsedBack);
    }
}

// The round trip need not return the input: 2 is padded to 020000 and reads back as 2.0. A fourth
// component makes eight digits, and 100 keeps its three, so 2.100 gives 0210000, seven in all.
INSTANTIATE_TEST_SUITE_P(ArchiveVersions, ArchiveVersion,
                         testing::Values(TVersionCase{"2.2", "020200", "2.2"},
                                         TVersionCase{"2.2.1", "020201", "2.2.1"},
                                         TVersionCase{"2", "020000", "2.0"},
                                         TVersionCase{"2.10.3", "021003", "2.10.3"},
                                         TVersionCase{"2.2.0.5", "02020005", ""},
                                         TVersionCase{"2.100",
                                                      "02100"
                                                      "00",
                                                      ""}));

TEST(ArchiveNameBuild, BuildsANameThatParsesBack)
{
    TRemoteFile file(nullptr);
    // ProductId keeps its default here, and the expected prefix KV depends on that.
    file.Kind = akDatabase;
    file.ArchiveSize = 1048576;
    file.TimeStamp = *Velmocommons::TryEncodeDate(2026, 1, 15) + *Velmocommons::TryEncodeTime(14, 30, 5);
    file.Version = "2.2";
    ASSERT_TRUE(file.BuildName());
    // The fields set above do not fix the trailing number, so the pattern takes any three digits.
    EXPECT_TRUE(std::regex_match(file.Name, std::regex("KV_020200_DAT_20260115143005_1048576_\\d{3}")))
        << file.Name;
    // A separate file parses the name, so that a field set above cannot hide a part lost on the
    // way.
    TRemoteFile parsed(nullptr);
    parsed.Name = file.Name;
    EXPECT_TRUE(parsed.ParseName());
    EXPECT_EQ(parsed.ArchiveSize, 1048576u);
}

// Each pair has one fault: product 17 with a valid kind, then product 19, which KV names parse to,
// with the unrecognised kind. A refused build must leave the old name in place.
TEST(ArchiveNameBuild, RefusesAnUnknownProductOrKind)
{
    for (const auto& [productId, kind] :
         {std::pair{17, int(akDatabase)}, std::pair{19, int(akUnrecognised)}}) {
        TRemoteFile file(nullptr);
        file.Name = "old";
        file.ProductId = productId;
        file.Kind = kind;
        EXPECT_FALSE(file.BuildName());
        EXPECT_EQ(file.Name, "old");
    }
}

// Entries come from new and pass to root through Add, which owns them from then on, so the test
// deletes nothing itself.
TEST(RemoteDirectory, OwnsAndFindsItsEntries)
{
    TRemoteDirectory root(nullptr);
    auto* backups = new TRemoteDirectory(&root);
    backups->Name = "Backups";
    backups->ParseName();
    root.Add(backups);
    auto* file = new TRemoteFile(&root);
    file->Name = "backups";
    root.Add(file);
    // The brackets belong to the caption alone. FindByName compares Name with exact case, so
    // Backups and backups are two entries and BACKUPS is none.
    EXPECT_EQ(backups->GetCaption(), "[Backups]");
    EXPECT_EQ(root.FindByName("Backups"), backups);
    EXPECT_EQ(root.FindByName("backups"), file);
    EXPECT_EQ(root.FindByName("BACKUPS"), nullptr);
    EXPECT_TRUE(root.IsRoot());
    EXPECT_FALSE(backups->IsRoot());
    EXPECT_TRUE(root.Remove(file));
    EXPECT_FALSE(root.Contains(file));
    EXPECT_EQ(root.Count(), 1u);
}

} // namespace
