/*
 * Feeds single lines and short listings to the two parsers, one for machine listings (MLSD) and
 * one for LIST output in Unix or DOS style, and checks name, type, size and time. Parsed entries
 * then go into a directory object through FillFromListing, which decides what becomes a file, a
 * subdirectory or the up entry. The LIST parser gets the current date as an argument, so the
 * results do not depend on the day the tests run.
 */
#include "manager/remotestorage/ftp/FtpListing.h"
#include "manager/remotestorage/ftp/FtpItems.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

namespace {

using namespace Remotefilestorage;

// One listing line and the entry it must give. Machine picks the parser; when Kept is false the
// line must give no entry, and the fields after it are not compared.
struct TListingCase
{
    const char* Line;
    bool Machine;
    bool Kept;
    const char* Name;
    int Type;
    std::int64_t Size;
};

class FtpListingLine : public testing::TestWithParam<TListingCase>
{
};

// Unix lines with a time carry no year, so the parser needs a date to measure them against. With 1
// March 2026, Jan 15 is past and stays in 2026, while Dec 24 would lie ahead and becomes 2025.
const Velmocommons::TDateTime Today = *Velmocommons::TryEncodeDate(2026, 3, 1);

TEST_P(FtpListingLine, ReadsTheEntry)
{
    const TListingCase& c = GetParam();
    const auto entries = c.Machine ? ParseMlsdListing(c.Line) : ParseListListing(c.Line, Today);
    ASSERT_EQ(entries.size(), c.Kept ? 1u : 0u) << c.Line;
    if (c.Kept) {
        EXPECT_EQ(entries[0].Name, c.Name);
        EXPECT_EQ(entries[0].Type, c.Type);
        EXPECT_EQ(entries[0].Size, c.Size);
    }
}

// Besides the plain kinds, the rows pin the edges: names keep their inner spaces, a name holding a
// bare carriage return drops the whole line, "." and ".." are no entries, and a size above 32 bits
// stays whole. A link is taken for a directory link when its target ends in a slash, as in "latest
// -> daily/".
INSTANTIATE_TEST_SUITE_P(
    FtpListings, FtpListingLine,
    testing::Values(
        TListingCase{"type=file;size=1048576;modify=20260115133005;perm=adfrw; "
                     "KV_020200_DAT_20260115143005_1048576_042\r\n",
                     true, true, "KV_020200_DAT_20260115143005_1048576_042", fetFile, 1048576},
        TListingCase{"type=dir;modify=20260115133005;perm=flcdmpe; kopie zapasowe\r\n", true, true,
                     "kopie zapasowe", fetDirectory, 0},
        TListingCase{"type=cdir;perm=flcdmpe; .\r\n", true, false, "", 0, 0},
        TListingCase{"type=pdir;perm=flcdmpe; ..\r\n", true, false, "", 0, 0},
        TListingCase{"type=OS.unix=slink:/srv/x;size=4; link\r\n", true, true, "link", fetSymLink, 4},
        TListingCase{"type=file;size=1; evil\rDELE x\r\n", true, false, "", 0, 0},
        TListingCase{"-rw-r--r--   1 ftp ftp  5000000000 Jan 15 14:30 big file.dat\r\n", false, true,
                     "big file.dat", fetFile, 5000000000},
        TListingCase{"drwxr-xr-x   2 ftp ftp        4096 Jan 15  2025 daily\r\n", false, true, "daily",
                     fetDirectory, 4096},
        // A block device is no file to offer.
        TListingCase{"brw-rw----   1 root disk     8,   0 Jan 15 14:30 sda\r\n", false, false, "", 0, 0},
        TListingCase{"lrwxrwxrwx   1 ftp ftp           7 Jan 15 14:30 latest -> daily/\r\n", false, true,
                     "latest", fetSymLinkDir, 7},
        TListingCase{"lrwxrwxrwx   1 ftp ftp           7 Jan 15 14:30 last.dat -> a.dat\r\n", false, true,
                     "last.dat", fetSymLink, 7},
        TListingCase{"drwxr-xr-x   2 ftp ftp        4096 Jan 15 14:30 ..\r\n", false, false, "", 0, 0},
        TListingCase{"01-15-26  02:30PM       <DIR>          Kopie\r\n", false, true, "Kopie", fetDirectory,
                     0},
        TListingCase{"01-15-2026  14:30            1234 a b.dat\r\n", false, true, "a b.dat", fetFile, 1234},
        TListingCase{"total 12\r\n", false, false, "", 0, 0}));

TEST(FtpListingDates, TakesUtcInMachineListingsAndTheYearBeforeForFutureDates)
{
    const auto machine = ParseMlsdListing("type=file;size=1;modify=20260115133005; a\r\n");
    ASSERT_EQ(machine.size(), 1u);
    // Warsaw is an hour ahead of UTC in January.
    EXPECT_NEAR(machine[0].Modified,
                *Velmocommons::TryEncodeDate(2026, 1, 15) + *Velmocommons::TryEncodeTime(14, 30, 5), 1e-6);
    const auto unix = ParseListListing("-rw-r--r-- 1 ftp ftp 1 Dec 24 10:00 a\r\n", Today);
    ASSERT_EQ(unix.size(), 1u);
    EXPECT_NEAR(unix[0].Modified,
                *Velmocommons::TryEncodeDate(2025, 12, 24) + *Velmocommons::TryEncodeTime(10, 0, 0), 1e-6);
    // 12:05AM is five minutes past midnight, so the hour 12 must become 0; the two-digit year 26
    // is 2026.
    const auto dos = ParseListListing("01-15-26  12:05AM  7 a\r\n", Today);
    ASSERT_EQ(dos.size(), 1u);
    EXPECT_NEAR(dos[0].Modified,
                *Velmocommons::TryEncodeDate(2026, 1, 15) + *Velmocommons::TryEncodeTime(0, 5, 0), 1e-6);
}

TEST(FtpDirectoryFill, MakesEntriesOfTheirKindsAndTheUpEntry)
{
    TFtpDirectory root(nullptr);
    auto* daily = new TFtpDirectory(&root);
    daily->Name = "daily";
    root.Add(daily);
    const auto listing =
        ParseListListing("drwxr-xr-x 2 ftp ftp 4096 Jan 15 2025 old\r\n"
                         "-rw-r--r-- 1 ftp ftp 4294967297 Jan 15 2025 KV_020200_DAT_20260115143005_1_042\r\n"
                         "prw-r--r-- 1 ftp ftp 0 Jan 15 2025 fifo\r\n",
                         Today);
    // The fifo gets no entry, and the up entry comes last, after the listed ones. The listed size
    // 4294967297 is 2^32 + 1, and StoredSize is expected to be 1, its low 32 bits.
    daily->FillFromListing(listing, true);
    ASSERT_EQ(daily->Count(), 3u);
    EXPECT_EQ(daily->GetItem(0)->GetCaption(), "[old]");
    auto* file = dynamic_cast<TFtpFile*>(daily->GetItem(1));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->StoredSize, 1);
    EXPECT_TRUE(file->IsDatabase());
    EXPECT_EQ(daily->GetItem(2)->GetCaption(), "[..]");
    EXPECT_NE(dynamic_cast<TFtpUpDirectory*>(daily->GetItem(2)), nullptr);

    // Filling replaces what the root held, daily included, so daily must not be used after this.
    // The count of 2 is the old directory and the archive.
    root.FillFromListing(listing, true);
    EXPECT_EQ(root.Count(), 2u) << "the root has no up entry";
}

} // namespace
