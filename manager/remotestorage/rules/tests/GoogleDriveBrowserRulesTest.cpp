/*
 * Pins the texts, order and button states of the Google Drive browser. The plain rules are tested
 * with values alone; the listing rules share a fixture with one folder that holds an up entry, a
 * database archive, a settings archive, another file and a starred subfolder. Tests change these
 * entries where they need to, and each test gets a fixture of its own. Nothing here signs in or
 * contacts Drive.
 */
#include "manager/remotestorage/rules/GoogleDriveBrowserRules.h"

#include <gtest/gtest.h>

#include <memory>

namespace GoogleDriveBrowserRulesTest {
namespace {

using namespace Remotefilestorage;

TEST(GoogleDriveBrowserRules, SizeTextsRoundToTheNearestKibibyte)
{
    // 1536 bytes are exactly 1.5 KiB and round up, one byte less rounds down. The highest 32-bit
    // value is no size but the mark for an unknown one.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {12288, "12K"}, {1536, "2K"}, {1535, "1K"}, {0, "0K"}, {511, "0K"}, {0xFFFFFFFFu, "???"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(DriveSizeText(bytes), text) << bytes;
    }
}

TEST(GoogleDriveBrowserRules, TheCaptionNamesWhatIsKnownOfTheUser)
{
    // The slash appears only between two known parts, and the brackets vanish when neither is
    // known.
    EXPECT_EQ(DriveCaption("T", "Jan", "j@x.pl"), "T [Jan / j@x.pl]");
    EXPECT_EQ(DriveCaption("T", "Jan", ""), "T [Jan]");
    EXPECT_EQ(DriveCaption("T", "", "j@x.pl"), "T [j@x.pl]");
    EXPECT_EQ(DriveCaption("T", "", ""), "T");
}

struct TStateCase
{
    const char* Name;
    bool Connected;
    TDriveSelection Selection;
    bool ItemActions;
    bool Rename;
    bool Retrieve;
};

TEST(GoogleDriveBrowserRules, ItemActionsNeedOneRowThatIsNotTheWayUp)
{
    // In the selection the first field counts the rows, the second is set for a folder, the third
    // for a file and the last for the way up. The way up is also a folder, so only its last field
    // keeps it from being renamed.
    const TStateCase cases[] = {
        {"nothing selected", true, {}, false, false, false},
        {"one file", true, {1, false, true, false}, true, false, true},
        {"one folder", true, {1, true, false, false}, true, true, false},
        {"the way up", true, {1, true, false, true}, false, false, false},
        {"two rows", true, {2, true, false, false}, false, false, false},
        {"signed out", false, {1, false, true, false}, false, false, false},
    };
    for (const TStateCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const TDriveActionStates states = DriveActionStates(test.Connected, test.Selection);
        EXPECT_EQ(states.ItemActions, test.ItemActions);
        EXPECT_EQ(states.RenameDirectory, test.Rename);
        EXPECT_EQ(states.Retrieve, test.Retrieve);
        EXPECT_EQ(states.TopPanel, test.Connected);
        EXPECT_EQ(states.ConnectVisible, !test.Connected);
    }
}

// The entries are plain pointers into the tree under Root, valid as long as the fixture lives.
class GoogleDriveListing : public testing::Test
{
protected:
    GoogleDriveListing()
    {
        Root.Name = "";
        Folder = new TGoogleDriveDirectory(&Root);
        Folder->Name = "Kopie";
        Root.Add(Folder);
        Up = new TGoogleDriveUpDirectory(Folder);
        Folder->Add(Up);
        Up->ParseName();
        Database = AddFile("KV_010000_DAT_20261228101530_2048_123", 0);
        Settings = AddFile("KV_010000_INI_20261228101530_1536_123", 1);
        Other = AddFile("notatki.txt", 2);
        Sub = new TGoogleDriveDirectory(Folder);
        Sub->Name = "Stare";
        Sub->Starred = true;
        Folder->Add(Sub);
    }

    // Checks the kind parsed from the name before adding the file, so a name that is read
    // differently is reported here and not as a puzzling order later. The kinds are 0 for
    // database, 1 for settings and 2 for other files.
    TGoogleDriveFile* AddFile(const char* name, int kind)
    {
        auto* file = new TGoogleDriveFile(Folder);
        file->Name = name;
        file->ParseName();
        EXPECT_EQ(file->Kind, kind) << name;
        Folder->Add(file);
        return file;
    }

    // A mixed order with the up entry last, so that sorting has to move it.
    std::vector<TRemoteItem*> All() const { return {Other, Database, Sub, Settings, Up}; }

    TGoogleDriveDirectory Root{nullptr};
    TGoogleDriveDirectory* Folder;
    TGoogleDriveUpDirectory* Up;
    TGoogleDriveFile* Database;
    TGoogleDriveFile* Settings;
    TGoogleDriveFile* Other;
    TGoogleDriveDirectory* Sub;
};

TEST_F(GoogleDriveListing, DirectoriesComeFirstAndTheWayUpFirstOfAllInBothDirections)
{
    using TOrder = std::vector<TRemoteItem*>;
    // By type, ascending runs from other files over settings to the database, and descending turns
    // just these three round.
    EXPECT_EQ(SortedDriveItems(All(), dcType, true), (TOrder{Up, Sub, Other, Settings, Database}));
    EXPECT_EQ(SortedDriveItems(All(), dcType, false), (TOrder{Up, Sub, Database, Settings, Other}));
    // Places 0 and 1 belong to Up and Sub, so place 2 is the first file. Ascending by archive size
    // starts with the larger archive here, 2048 before 1536.
    EXPECT_EQ(SortedDriveItems(All(), dcArchiveSize, true).at(2), Database);
}

TEST_F(GoogleDriveListing, OnlyRecognisedArchivesShowUnlessAsked)
{
    EXPECT_TRUE(IsDriveItemShown(*Up, true));
    EXPECT_TRUE(IsDriveItemShown(*Sub, true));
    EXPECT_TRUE(IsDriveItemShown(*Database, true));
    // The filter drops only the unrecognised file; folders and the way up pass it.
    EXPECT_FALSE(IsDriveItemShown(*Other, true));
    EXPECT_TRUE(IsDriveItemShown(*Other, false));
}

TEST_F(GoogleDriveListing, RowsNameTheirKindAndTheStar)
{
    Database->Description = "przed zmianą";
    Database->Starred = true;
    const TDriveRowTexts database = DriveRowTexts(*Database);
    EXPECT_EQ(database.ArchiveSize, "2K");
    EXPECT_EQ(database.TypeKey, "Data");
    EXPECT_EQ(database.Remarks, "przed zmianą");
    // A star moves the picture on by 5: the database goes from 0 to 5 and the starred folder below
    // from 3 to 8. The settings archive has no star and stays at 1.
    EXPECT_EQ(database.Image, 5);
    EXPECT_EQ(DriveRowTexts(*Settings).Image, 1);
    EXPECT_EQ(DriveRowTexts(*Other).TypeKey, "File");
    EXPECT_EQ(DriveRowTexts(*Sub).Image, 8);
    EXPECT_EQ(DriveRowTexts(*Up).Image, 4);
    EXPECT_EQ(DriveRowTexts(*Up).Name, "[..]");
}

TEST_F(GoogleDriveListing, ThePathStartsAtTheRootsEmptyName)
{
    // The root is named once, before the colon, and is left out of the directories that follow.
    EXPECT_EQ(DrivePathLabel(&Root, &Root), ":\\");
    EXPECT_EQ(DrivePathLabel(&Root, Folder), ":\\Kopie\\");
    EXPECT_EQ(DrivePathLabel(&Root, Sub), ":\\Kopie\\Stare\\");
}

TEST_F(GoogleDriveListing, PropertiesOfADirectoryShowSizeZeroAndTimesWithUtc)
{
    Sub->CreatedIsUtc = true;
    // Days since 30 December 1899 with the time as a fraction: 46384 is 28 December 2026, .5 is
    // noon and .75 is 18:00. Only the time flagged as UTC gets the suffix.
    Sub->CreatedTime = 46384.5;
    Sub->ModifiedTime = 46384.75;
    const TDriveItemProperties properties = DriveItemProperties(*Sub);
    EXPECT_EQ(properties.Size, "0");
    EXPECT_EQ(properties.Created, "2026-12-28 12:00:00 UTC");
    EXPECT_EQ(properties.Modified, "2026-12-28 18:00:00");
    EXPECT_EQ(DriveItemProperties(*Database).Created, "") << "a time Drive did not send";
    EXPECT_TRUE(properties.Starred);
    EXPECT_TRUE(NeedsDriveMetadata(*Sub));
    // A file needs its metadata fetched only when it is marked incomplete, whereas the folder
    // above needs it without that mark.
    EXPECT_FALSE(NeedsDriveMetadata(*Database));
    Database->MetadataIncomplete = true;
    EXPECT_TRUE(NeedsDriveMetadata(*Database));
}

TEST(GoogleDriveBrowserRules, MetadataLinesBecomeCarriageReturnLineFeedPairs)
{
    EXPECT_EQ(MetadataLines("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(MetadataLines("a\rb"), "a\r\nb");
    // A text that already has a CR LF pair is returned unchanged, even with a lone line feed
    // further on.
    EXPECT_EQ(MetadataLines("a\r\nb\nc"), "a\r\nb\nc");
    EXPECT_EQ(MetadataLines("{}"), "{}");
}

} // namespace
} // namespace GoogleDriveBrowserRulesTest
