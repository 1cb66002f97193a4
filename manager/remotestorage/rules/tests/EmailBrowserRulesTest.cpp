/*
 * Pins the rules behind the e-mail browser: when a scan asks first, which messages refuse an
 * action, what a row shows and which buttons are offered. The tests build messages in memory and
 * pass them straight to the rule functions, so no mailbox is involved. Archive rows get their
 * values from a name that is built and parsed first, while other messages show little more than
 * their subject.
 */
#include "manager/remotestorage/rules/EmailBrowserRules.h"

#include <gtest/gtest.h>

namespace EmailBrowserRulesTest {
namespace {

using namespace Remotefilestorage;

TEST(EmailBrowserRules, WarnsOnlyPastTwoAndAHalfThousandPendingMessages)
{
    // The limit itself still passes silently; the question starts one message above it.
    EXPECT_FALSE(AsksBeforeScanning(2500));
    EXPECT_TRUE(AsksBeforeScanning(2501));
}

TEST(EmailBrowserRules, RefusesMessagesStoredSinceTheLastScan)
{
    TEmailDirectory root(nullptr);
    // StoredNow is the only difference between the two files, so the refusal can come from nothing
    // else.
    auto* stored = new TEmailFile(&root);
    stored->StoredNow = true;
    root.Add(stored);
    auto* listed = new TEmailFile(&root);
    root.Add(listed);
    const struct
    {
        TEmailAction Action;
        std::string Key;
    } table[] = {
        {TEmailAction::Retrieve, "ErrorNoRetrieveAvailable"},
        {TEmailAction::Delete, "ErrorNoDeleteAvailable"},
        {TEmailAction::Properties, "ErrorNoItemPropertiesAvailable"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.Key);
        EXPECT_EQ(StoredNowRefusalKey(*stored, row.Action), row.Key);
        // An empty key means the action is allowed. The std::string makes this a comparison of
        // text.
        EXPECT_EQ(std::string(StoredNowRefusalKey(*listed, row.Action)), "");
    }
}

TEST(EmailBrowserRules, ShowsRowsOfArchivesAndOfOtherMessages)
{
    TEmailDirectory root(nullptr);
    TEmailFile archive(&root);
    archive.Kind = akDatabase;
    archive.ArchiveSize = 12800;
    archive.StoredSize = 511;
    // Kind and ArchiveSize must be set before BuildName, and ParseName then reads the finished
    // name back, as it would for a listed message.
    archive.BuildName();
    archive.ParseName();
    const TFtpRowTexts archiveRow = EmailRowTexts(archive);
    // 12800 / 1024 is 12.5 and rounds up to 13, while 511 bytes stay below half a KiB and give 0.
    EXPECT_EQ(archiveRow.ArchiveSize, "13K");
    EXPECT_EQ(archiveRow.StoredSize, "0K");
    EXPECT_EQ(archiveRow.TypeKey, "Data");
    EXPECT_FALSE(archiveRow.Date.empty());
    // A size of -1 stands for unknown and must not be rounded like a number.
    archive.StoredSize = -1;
    EXPECT_EQ(EmailRowTexts(archive).StoredSize, "???");

    TEmailFile other(&root);
    other.Name = "Zwykła wiadomość";
    other.Modified = 0;
    // The size is known here, yet the row leaves it out, because the message is no archive.
    other.StoredSize = 2048;
    const TFtpRowTexts otherRow = EmailRowTexts(other);
    EXPECT_EQ(otherRow.Name, "Zwykła wiadomość");
    EXPECT_EQ(otherRow.Date, "");
    EXPECT_EQ(otherRow.StoredSize, "");
    EXPECT_EQ(otherRow.Image, 2);
}

TEST(EmailBrowserRules, OffersActionsByConnectionAndSelection)
{
    const TEmailActionStates off = EmailActionStates(false, 1);
    EXPECT_TRUE(off.ConnectVisible);
    EXPECT_FALSE(off.StoreDatabase || off.Retrieve || off.Delete || off.Properties || off.Refresh);
    EXPECT_TRUE(off.AccountChoice);
    // Several messages can be deleted together, but retrieving and properties need exactly one.
    // The account can be chosen only while disconnected.
    const TEmailActionStates two = EmailActionStates(true, 2);
    EXPECT_TRUE(two.Delete);
    EXPECT_FALSE(two.Retrieve || two.Properties || two.AccountChoice);
    EXPECT_TRUE(EmailActionStates(true, 1).Properties);
    // A total of 0 gives 0 instead of a division by zero. One of three is 33.3 and becomes 33, two
    // of three is 66.7 and becomes 67.
    EXPECT_EQ(ProgressPercent(5, 0), 0);
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(2, 3), 67);
}

TEST(EmailBrowserRules, JoinsTheRecipientsOfTheProperties)
{
    TEmailFile file(nullptr);
    file.Name = "Temat";
    file.From = "kopie@firma.test";
    file.Recipients = {"a@b.test", "c@d.test"};
    file.StoredSize = 1234567;
    const TEmailItemProperties properties = EmailItemProperties(file);
    EXPECT_EQ(properties.Recipients, "a@b.test; c@d.test");
    EXPECT_EQ(properties.Subject, "Temat");
    // Only the presence of a text is checked, so the test does not depend on how the digits are
    // grouped.
    EXPECT_FALSE(properties.Size.empty());
}

} // namespace
} // namespace EmailBrowserRulesTest
