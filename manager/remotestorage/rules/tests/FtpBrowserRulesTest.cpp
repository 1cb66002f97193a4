/*
 * Pins what the FTP browser shows and offers: buttons, order, filter, path, sizes, rows and
 * properties. Most tests build a small tree in memory and hand its entries to the rule functions,
 * so no server takes part. An entry needs its name before ParseName is called, because kind, date
 * and size of an archive are read out of that name. Entries stored or created in this session are
 * marked as such and have no properties yet.
 */
#include "manager/remotestorage/rules/FtpBrowserRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace Remotefilestorage;

// Connection and selection go in; the three flags after them are the expected button states.
struct TStateCase
{
    bool Connected;
    TFtpSelection Selection;
    bool Delete;
    bool Retrieve;
    bool Properties;
};

class FtpBrowserStates : public testing::TestWithParam<TStateCase>
{
};

TEST_P(FtpBrowserStates, FollowTheConnectionAndTheSelection)
{
    const TStateCase& c = GetParam();
    const TFtpActionStates states = FtpActionStates(c.Connected, c.Selection, nullptr);
    EXPECT_EQ(states.Delete, c.Delete);
    EXPECT_EQ(states.Retrieve, c.Retrieve);
    EXPECT_EQ(states.Properties, c.Properties);
    // These states depend on the connection alone, so they need no column of their own. Without an
    // account there is no default directory to go to.
    EXPECT_EQ(states.ConnectVisible, !c.Connected);
    EXPECT_EQ(states.StoreDatabase, c.Connected);
    EXPECT_EQ(states.AccountChoice, !c.Connected);
    EXPECT_FALSE(states.GoToDefault);
}

// Delete needs a connection and at least one entry. The second selection field at 1 takes Retrieve
// away, and the third one set takes Properties away as well. Two entries can only be deleted.
INSTANTIATE_TEST_SUITE_P(FtpBrowserStateCases, FtpBrowserStates,
                         testing::Values(TStateCase{false, {1, 0, false}, false, false, false},
                                         TStateCase{true, {0, 0, false}, false, false, false},
                                         TStateCase{true, {1, 0, false}, true, true, true},
                                         TStateCase{true, {1, 1, true}, true, false, false},
                                         TStateCase{true, {1, 1, false}, true, false, true},
                                         TStateCase{true, {2, 0, false}, true, false, false}));

TEST(FtpBrowserStates, TheDefaultButtonNeedsADefaultDirectory)
{
    TFtpAccount account;
    EXPECT_FALSE(FtpActionStates(true, {}, &account).GoToDefault);
    account.DefaultDir = "backups";
    // The connection is off here and the button is still offered: it follows the account's
    // DefaultDir.
    EXPECT_TRUE(FtpActionStates(false, {}, &account).GoToDefault);
}

// A listed tree: root / a / b with files and the up entries.
struct TTree
{
    TTree()
    {
        // Each directory is given its parent and is also added to it: the path is followed
        // upwards, the listing downwards.
        a = new TFtpDirectory(&root);
        a->Name = "a";
        root.Add(a);
        b = new TFtpDirectory(a);
        b->Name = "b";
        a->Add(b);
    }
    // Adds a parsed file and returns it so that a test can change it further. Name has to be set
    // before ParseName.
    TFtpFile* File(TRemoteDirectory* parent, const char* name)
    {
        auto* file = new TFtpFile(parent);
        file->Name = name;
        file->ParseName();
        parent->Add(file);
        return file;
    }
    // Members are initialised before the constructor body runs, so root is ready when a is added
    // to it.
    TFtpDirectory root{nullptr};
    TFtpDirectory* a;
    TFtpDirectory* b;
};

TEST(FtpBrowserSort, KeepsUpFirstAndDirectoriesBeforeFilesBothWays)
{
    TTree tree;
    auto* up = new TFtpUpDirectory(tree.a);
    up->ParseName();
    tree.a->Add(up);
    // The two names differ only in the year of their timestamp, which decides their order.
    TFtpFile* older = tree.File(tree.a, "KV_020200_DAT_20250115143005_1_042");
    TFtpFile* newer = tree.File(tree.a, "KV_020200_DAT_20260115143005_1_042");
    auto* z = new TFtpDirectory(tree.a);
    z->Name = "z";
    tree.a->Add(z);
    // Deliberately unsorted, with the up entry last, so that an order left as listed would fail.
    const std::vector<TRemoteItem*> items{older, z, newer, tree.b, up};
    EXPECT_EQ(SortedFtpItems(items, fcName, true), (std::vector<TRemoteItem*>{up, tree.b, z, older, newer}));
    // Descending reverses the directories and the files each within their own group; the groups
    // and the up entry keep their places.
    EXPECT_EQ(SortedFtpItems(items, fcName, false), (std::vector<TRemoteItem*>{up, z, tree.b, newer, older}));
}

TEST(FtpBrowserShown, HidesDotsAndSlashesAndUnrecognisedFilesWhenAsked)
{
    TTree tree;
    // Dots and names with a slash of either kind are hidden even without the filter. The filter
    // itself concerns files only: "kopie" passes as a directory, "notes.txt" does not, and an
    // archive-like name with another prefix is not recognised.
    const struct
    {
        const char* Name;
        bool Directory;
        bool OnlyRecognised;
        bool Shown;
    } cases[] = {
        {"..", true, false, false},
        {".", true, false, false},
        {"a/b", true, false, false},
        {"a\\b", true, false, false},
        {"kopie", true, true, true},
        {"notes.txt", false, true, false},
        {"notes.txt", false, false, true},
        {"KV_020200_DAT_20260115143005_1_042", false, true, true},
        {"AB_020200_INI_20260115143005_1_042", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The item only points to the root as its parent and is never added, so the unique_ptr
        // remains its sole owner.
        std::unique_ptr<TRemoteItem> item;
        if (c.Directory) {
            item = std::make_unique<TFtpDirectory>(&tree.root);
        } else {
            item = std::make_unique<TFtpFile>(&tree.root);
        }
        item->Name = c.Name;
        item->ParseName();
        EXPECT_EQ(IsFtpItemShown(*item, c.OnlyRecognised), c.Shown);
    }
    TFtpUpDirectory up(&tree.root);
    // The up entry is shown even with the filter on, although a listed ".." is hidden.
    EXPECT_TRUE(IsFtpItemShown(up, true));
}

TEST(FtpBrowserPath, NamesEveryDirectoryFromTheRoot)
{
    TTree tree;
    TFtpAccount account;
    account.Host = "ftp.example.pl";
    account.Port = 2121;
    // The root adds just its backslash after host and port; every directory below adds its name
    // and another one.
    EXPECT_EQ(FtpPathLabel(account, &tree.root), "ftp.example.pl:2121\\");
    EXPECT_EQ(FtpPathLabel(account, tree.b), "ftp.example.pl:2121\\a\\b\\");
}

struct TSizeCase
{
    std::int64_t Bytes;
    const char* Text;
};

class FtpBrowserSize : public testing::TestWithParam<TSizeCase>
{
};

TEST_P(FtpBrowserSize, RoundsToKibibytes)
{
    EXPECT_EQ(FtpSizeText(GetParam().Bytes), GetParam().Text);
}

// Halves round up: 512 gives 1K and 511 gives 0K. The largest 32-bit value divides to just under
// 4194304 and rounds to it, which would wrap to 0 if the rounding were added in 32 bits. A size of
// -1 is unknown.
INSTANTIATE_TEST_SUITE_P(FtpBrowserSizes, FtpBrowserSize,
                         testing::Values(TSizeCase{12800, "13K"}, TSizeCase{511, "0K"}, TSizeCase{512, "1K"},
                                         TSizeCase{1023, "1K"}, TSizeCase{0, "0K"}, TSizeCase{-1, "???"},
                                         TSizeCase{4294967295LL, "4194304K"}));

TEST(FtpBrowserRows, ShowTheKindOfEachEntry)
{
    TTree tree;
    TFtpFile* archive = tree.File(tree.a, "KV_020200_INI_20260115143005_12800_042");
    // The stored size is made unknown to show that it is separate from the archive size, which the
    // name gives as 12800 and the row as "13K".
    archive->StoredSize = -1;
    const TFtpRowTexts row = FtpRowTexts(*archive);
    EXPECT_EQ(row.Name, "Orvanta 2.2");
    EXPECT_EQ(row.Date, "2026-01-15 14:30");
    EXPECT_EQ(row.ArchiveSize, "13K");
    EXPECT_EQ(row.StoredSize, "???");
    EXPECT_EQ(row.TypeKey, "Settings");
    EXPECT_EQ(row.Image, 1);
    EXPECT_EQ(FtpRowTexts(*tree.b).TypeKey, "Directory");
    EXPECT_EQ(FtpRowTexts(*tree.File(tree.a, "notes.txt")).TypeKey, "File");
    TFtpUpDirectory up(tree.a);
    up.ParseName();
    EXPECT_EQ(FtpRowTexts(up).Name, "[..]");
    EXPECT_EQ(FtpRowTexts(up).Date, "");
}

TEST(FtpBrowserProperties, NameTheEntryTypeAndNewEntriesHaveNone)
{
    TTree tree;
    TFtpFile* file = tree.File(tree.a, "notes.txt");
    file->StoredSize = 1234567;
    file->Permissions = "-rw-r--r--";
    file->EntryType = fetSymLink;
    const TFtpItemProperties properties = FtpItemProperties(*file);
    EXPECT_EQ(properties.Type, "Symbolic link (file)");
    EXPECT_EQ(properties.Permissions, "-rw-r--r--");
    std::string digits;
    // Only the digits are compared, since the separators between them may vary.
    std::copy_if(properties.Size.begin(), properties.Size.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    EXPECT_EQ(digits, "1234567") << properties.Size;
    // The up entry still gets a full set of texts: it counts as a directory of size 0 without
    // permissions.
    TFtpUpDirectory up(tree.a);
    EXPECT_EQ(FtpItemProperties(up).Type, "Directory");
    EXPECT_EQ(FtpItemProperties(up).Size, "0");
    EXPECT_EQ(FtpItemProperties(up).Permissions, "");
    EXPECT_TRUE(HasFtpProperties(*file));
    // The same file loses its properties once it is marked as stored now; for a directory
    // CreatedNow does the same.
    file->StoredNow = true;
    EXPECT_FALSE(HasFtpProperties(*file));
    tree.b->CreatedNow = true;
    EXPECT_FALSE(HasFtpProperties(*tree.b));
}

} // namespace
