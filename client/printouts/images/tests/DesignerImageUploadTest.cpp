// The templates' pictures sent before settings are stored, against a recording server connection
// and a real folder: the 1 MiB limit, removed pictures deleted on the server, the scope's actions,
// owner-only copies, and a reply name that would leave the folder.

#include "client/printouts/images/DesignerImageUpload.h"

#include "client/printouts/images/DesignerImages.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace DesignerImageUploadTest {

using namespace Docoutput;

std::string FieldOf(const Datacore::TRequest& request, std::string_view name)
{
    for (const auto& [field, value] : request.Fields()) {
        if (field == name)
            return value;
    }
    return "<none>";
}

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::filesystem::perms PermsOf(const std::filesystem::path& path)
{
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

class DesignerImageUpload : public testing::Test
{
protected:
    void SetUp() override
    {
        Base = std::filesystem::temp_directory_path() /
               ("kv-upload-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Base);
        std::filesystem::create_directories(Base / "chosen");
        Connection.user = Clientcommons::TSessionUser{7, "anna", "Anna Żak"};
    }
    void TearDown() override { std::filesystem::remove_all(Base); }

    std::string Picture(const std::string& name, std::size_t size)
    {
        const std::filesystem::path path = Base / "chosen" / name;
        std::ofstream(path, std::ios::binary) << std::string(size, 'p');
        return path.string();
    }
    TDocumentImage& Logo() { return Settings.InvoiceTemplate().FindItem(diLogo)->Image; }

    std::filesystem::path Base;
    ClientTest::TRecordingServerConnection Connection;
    Companysettings::TMySettings Settings;
};

TEST_F(DesignerImageUpload, APictureOfAtMostOneMebibyteIsSentAndKeptAsTheServerNamedIt)
{
    struct TCase
    {
        std::size_t size;
        bool sent;
    };
    for (const TCase c : {TCase{MaxDesignerImageBytes, true}, TCase{MaxDesignerImageBytes + 1, false}}) {
        Connection.requests.clear();
        Connection.replies = {{"filename=logo_7_1", "md5=ABC123"}};
        Logo().Path = Picture("logo.png", c.size);
        Logo().ControlSum.clear();
        SyncAllDesignerImages(Connection, Settings, false, Base);
        const std::filesystem::path folder = Base / "Images" / "User" / "anna";
        if (!c.sent) {
            EXPECT_TRUE(Connection.requests.empty());
            EXPECT_EQ(Logo().Path, "") << "a picture too large is dropped from the template";
            EXPECT_EQ(Logo().ControlSum, "");
            continue;
        }
        ASSERT_EQ(Connection.requests.size(), 1u) << "only the new picture is sent";
        const Datacore::TRequest& sent = Connection.requests[0];
        EXPECT_EQ(FieldOf(sent, "exaction"), "45");
        EXPECT_EQ(FieldOf(sent, "designertype"), "1");
        EXPECT_EQ(FieldOf(sent, "designerimagetype"), "1");
        EXPECT_EQ(Velmocommons::StrConv_Base64Decode(FieldOf(sent, "image")), std::string(c.size, 'p'));
        EXPECT_EQ(Logo().Path, (folder / "logo_7_1.img").string());
        EXPECT_EQ(Logo().ControlSum, "ABC123");
        EXPECT_EQ(Contents(folder / "logo_7_1.img"), std::string(c.size, 'p'));
        EXPECT_EQ(Contents(folder / "logo_7_1.md5"), "ABC123\n");
        EXPECT_EQ(PermsOf(folder), std::filesystem::perms::owner_all);
        EXPECT_EQ(PermsOf(Base / "Images"), std::filesystem::perms::owner_all);
        EXPECT_EQ(PermsOf(folder / "logo_7_1.img"),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

TEST_F(DesignerImageUpload, RemovedPicturesAreDeletedOnTheServerAndNewOnesWinOverTheMark)
{
    struct TCase
    {
        bool global;
        bool withPath;
        const char* digest;
        bool deleted;
        const char* action; // none: nothing is sent
        bool deletedAfter;
    };
    const TCase cases[] = {
        {false, false, "", true, "51", false},  {true, false, "", true, "52", false},
        {false, false, "old", true, "51", false}, {false, true, "", true, "45", true},
        {true, true, "", false, "46", false},   {false, true, "kept", false, nullptr, false},
    };
    ASSERT_NE(Settings.ReminderTemplate().FindItem(diLogo), nullptr);
    for (const TCase& c : cases) {
        Connection.requests.clear();
        Connection.replies = {{"filename=stamp", "md5=d1"}};
        TDocumentImage& stamp = Settings.ReminderTemplate().FindItem(diLogo)->Image;
        stamp.Path = c.withPath ? Picture("stamp.png", 10) : std::string();
        stamp.ControlSum = c.digest;
        stamp.Deleted = c.deleted;
        SyncDesignerImages(Connection, Settings.ReminderTemplate(), 2, c.global, Base);
        if (c.action == nullptr) {
            EXPECT_TRUE(Connection.requests.empty());
            EXPECT_EQ(stamp.ControlSum, c.digest);
            continue;
        }
        ASSERT_EQ(Connection.requests.size(), 1u) << c.action;
        EXPECT_EQ(FieldOf(Connection.requests[0], "exaction"), c.action);
        EXPECT_EQ(FieldOf(Connection.requests[0], "designertype"), "2");
        EXPECT_EQ(FieldOf(Connection.requests[0], "designerimagetype"), "1");
        EXPECT_EQ(stamp.Deleted, c.deletedAfter) << c.action;
        EXPECT_EQ(stamp.Path.empty(), !c.withPath) << c.action;
    }
}

TEST_F(DesignerImageUpload, AReplyNameThatWouldLeaveTheFolderWritesNothing)
{
    Connection.replies = {{"filename=../../escaped", "md5=1"}};
    const std::string chosen = Picture("logo.png", 5);
    Logo().Path = chosen;
    SyncDesignerImages(Connection, Settings.InvoiceTemplate(), 1, true, Base);
    EXPECT_EQ(Connection.requests.size(), 1u);
    EXPECT_EQ(Logo().Path, chosen) << "kept to be sent again";
    EXPECT_EQ(Logo().ControlSum, "");
    EXPECT_FALSE(std::filesystem::exists(Base / "escaped.img"));
    EXPECT_TRUE(std::filesystem::is_empty(Base / "Images" / "Global"));
}

} // namespace DesignerImageUploadTest
