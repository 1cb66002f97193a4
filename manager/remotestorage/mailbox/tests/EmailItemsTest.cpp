/*
 * Tests the directory of known messages: its local binary file and its matching against the
 * server's UIDL listing. The file tests cover a round trip, the exact size of small files and
 * input cut short. The last test keeps, adds and drops entries as the listing changes, where an
 * entry is identified by its whole "number id" line.
 */
#include "manager/remotestorage/mailbox/EmailItems.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Remotefilestorage;

// Asks for a fresh test folder on each call, so a test calls it once per file and keeps the path.
std::string MailboxPath(const char* name)
{
    return (TestSupport::FreshTestFolder("mailbox") / name).string();
}

// Adds a message that has nothing but its UIDL line; the other fields keep their defaults, with
// the headers still pending. The directory holds the raw pointer, and no test deletes it.
TEmailFile* AddMessage(TEmailDirectory& root, const std::string& uidl)
{
    auto* file = new TEmailFile(&root);
    file->Uidl = uidl;
    root.Add(file);
    return file;
}

TEST(EmailDirectory, SavesAndLoadsEveryStoredField)
{
    TEmailDirectory root(nullptr);
    TEmailFile* archive = AddMessage(root, "1 ABC");
    archive->Name = "KV_010000_DAT_20261228132044_300000_105";
    archive->Description = "Kopia żółć";
    archive->Modified = 46000.25;
    archive->StoredSize = 412345;
    archive->HeadersPending = false;
    // Set here but expected false after loading: the mark belongs to the running session and is
    // not kept in the file.
    archive->StoredNow = true;
    archive->From = "Łukasz <kopie@firma.pl>";
    archive->Recipients = {"kopie@firma.pl", "Ądam <a@b.pl>"};
    AddMessage(root, "2 DEF");
    const std::string path = MailboxPath("kopie@firma.pl");
    root.SaveToFile(path);

    TEmailDirectory loaded(nullptr);
    loaded.LoadFromFile(path);
    ASSERT_EQ(loaded.Count(), 2u);
    const TEmailFile* read = loaded.GetFile(0);
    EXPECT_EQ(read->Name, archive->Name);
    EXPECT_EQ(read->Description, "Kopia żółć");
    EXPECT_DOUBLE_EQ(read->Modified, 46000.25);
    EXPECT_EQ(read->StoredSize, 412345);
    EXPECT_EQ(read->Uidl, "1 ABC");
    EXPECT_FALSE(read->HeadersPending);
    EXPECT_FALSE(read->StoredNow);
    EXPECT_EQ(read->From, "Łukasz <kopie@firma.pl>");
    EXPECT_EQ(read->Recipients, archive->Recipients);
    // The name is recognised again on reading.
    EXPECT_TRUE(read->IsDatabase());
    // Not set above: the 300000 is read from the archive's name while loading.
    EXPECT_EQ(read->ArchiveSize, 300000u);
    EXPECT_TRUE(loaded.GetFile(1)->HeadersPending);
    EXPECT_EQ(loaded.CountPendingHeaders(), 1);
    // No temporary file may remain beside the mailbox file after saving.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(EmailDirectory, WritesTheHeaderAndEmptyTextsAsCountsAlone)
{
    TEmailDirectory root(nullptr);
    const std::string empty = MailboxPath("empty");
    root.SaveToFile(empty);
    // The explicit length is needed because the text contains zero bytes. The second group of four
    // bytes is the entry count, here zero.
    EXPECT_EQ(TestSupport::ReadFile(empty), std::string("\1\0\0\0\0\0\0\0", 8));

    AddMessage(root, "");
    const std::string one = MailboxPath("one");
    root.SaveToFile(one);
    // Header, four empty texts, the date, the size, the flag and a count of no recipients.
    EXPECT_EQ(std::filesystem::file_size(one), 8u + 4 * 4 + 8 + 4 + 1 + 4);
}

// The raw bytes of a mailbox file, whether loading accepts them, and how many entries the
// directory holds afterwards.
struct TBrokenFileCase
{
    std::string Bytes;
    bool Valid;
    unsigned Entries;
};

class MailboxFileBytes : public testing::TestWithParam<TBrokenFileCase>
{
};

TEST_P(MailboxFileBytes, LoadsOrRaisesForItsStructure)
{
    const std::string path = MailboxPath("broken");
    TestSupport::WriteFile(path, GetParam().Bytes);
    TEmailDirectory root(nullptr);
    // An entry from before the load: the valid cases expect a count of 0, so loading must replace
    // old entries rather than add to them.
    AddMessage(root, "9 OLD");
    if (GetParam().Valid) {
        root.LoadFromFile(path);
    } else {
        EXPECT_THROW(root.LoadFromFile(path), EMailboxFileError);
    }
    EXPECT_EQ(root.Count(), GetParam().Entries);
}

// An empty file counts as an empty mailbox, while five bytes end inside the header and raise. In
// the 14-byte case 8 bytes of header and 4 of length, hex 64 or 100, leave just the two bytes "ab"
// for the name.
INSTANTIATE_TEST_SUITE_P(
    MailboxFiles, MailboxFileBytes,
    testing::Values(TBrokenFileCase{"", true, 0}, TBrokenFileCase{std::string("\1\0\0\0\0", 5), false, 1},
                    TBrokenFileCase{std::string("\1\0\0\0\0\0\0\0", 8), true, 0},
                    // One entry whose name claims 100 code units that the file lacks: the entry
                    // that failed stays.
                    TBrokenFileCase{std::string("\1\0\0\0\1\0\0\0\x64\0\0\0ab", 14), false, 1},
                    // A negative count runs past the end as well.
                    TBrokenFileCase{std::string("\1\0\0\0\1\0\0\0\xff\xff\xff\xff", 12), false, 1}));

TEST(EmailDirectory, SyncsWithTheUidlListing)
{
    TEmailDirectory root(nullptr);
    TEmailFile* first = AddMessage(root, "1 abc");
    first->Name = "pierwsza";
    first->HeadersPending = false;
    AddMessage(root, "3 C");
    // "1 ABC" matches the entry "1 abc", "2 B" is new, and "3 C" is missing from the listing.
    root.SyncWithUidl({"1 ABC", "2 B"});
    ASSERT_EQ(root.Count(), 2u);
    // The case of the id does not matter; the message whose line is gone is dropped.
    EXPECT_EQ(root.GetFile(0), first);
    // A matched entry keeps what was read before, so its headers need not be fetched again.
    EXPECT_EQ(first->Name, "pierwsza");
    EXPECT_FALSE(first->HeadersPending);
    EXPECT_EQ(root.GetFile(1)->Uidl, "2 B");
    EXPECT_TRUE(root.GetFile(1)->HeadersPending);
    EXPECT_EQ(root.GetFile(1)->Kind, akUnrecognised);
    // A new entry has a date at once, before its headers are read.
    EXPECT_GT(root.GetFile(1)->Modified, 40000.0);

    // After a deletion on the server the message numbered 2 is number 1: a new message.
    root.SyncWithUidl({"1 B"});
    ASSERT_EQ(root.Count(), 1u);
    // The id alone is not enough for a match: "2 B" and "1 B" differ in their number, so the old
    // entry goes and a pending one takes its place.
    EXPECT_EQ(root.GetFile(0)->Uidl, "1 B");
    EXPECT_TRUE(root.GetFile(0)->HeadersPending);
}

} // namespace
