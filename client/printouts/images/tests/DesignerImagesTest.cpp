// The picture cache against a recording server connection and a real folder: what is downloaded,
// kept, renamed and removed, and names that would leave the folder.

#include "client/printouts/images/DesignerImages.h"

#include "shared/companysettings/MySettings.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

using namespace Docoutput;

namespace {

std::string Field(const Datacore::TRequest& request, std::string_view name)
{
    for (const auto& [field, value] : request.Fields()) {
        if (field == name)
            return value;
    }
    return "<none>";
}

std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> PictureReply(const std::string& md5, const std::string& bytes)
{
    return {"md5=" + md5, "image=" + Velmocommons::StrConv_Base64Encode(bytes)};
}

class DesignerImagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Base = std::filesystem::temp_directory_path() /
               ("kv-images-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Base);
        Connection.user = Clientcommons::TSessionUser{7, "anna", "Anna Żak"};
    }
    void TearDown() override { std::filesystem::remove_all(Base); }

    std::set<std::string> FilesUnder(const std::filesystem::path& root) const
    {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file())
                files.insert(std::filesystem::relative(entry.path(), root).string());
        }
        return files;
    }

    std::filesystem::path Base;
    ClientTest::TRecordingServerConnection Connection;
    Companysettings::TMySettings Settings;
};

TEST_F(DesignerImagesTest, FolderFollowsTheListReply)
{
    const std::filesystem::path folder = Base / "Images" / "User" / "anna";
    std::filesystem::create_directories(folder);
    Write(folder / "current.img", "stare logo");
    Write(folder / "current.md5", "  ABCDEF0123 \n"); // upper case and blanks still match
    Write(folder / "Changed.IMG", "stara stopka");    // other letter case, other digest
    Write(folder / "changed.md5", "111");
    Write(folder / "nodigest.img", "bez skrótu");
    Write(folder / "gone.img", "usunięte na serwerze");
    Write(folder / "gone.md5", "999");

    Connection.replies = {{"current;abcdef0123;1;1", "changed;222;1;3", "nodigest;333;2;4", "new;444;7;2",
                           "three;fields;only", "OK"},
                          PictureReply("222", "nowa stopka"),
                          PictureReply("333", "pieczątka"),
                          PictureReply("444", "podpis")};
    SyncImageFiles(Connection, Settings, false, Base);

    ASSERT_EQ(Connection.requests.size(), 4u);
    EXPECT_EQ(Field(Connection.requests[0], "exaction"), "49");
    std::multiset<std::string> downloaded;
    for (std::size_t i = 1; i < Connection.requests.size(); ++i) {
        EXPECT_EQ(Field(Connection.requests[i], "exaction"), "47");
        downloaded.insert(Field(Connection.requests[i], "filename"));
    }
    EXPECT_EQ(downloaded, (std::multiset<std::string>{"changed", "nodigest", "new"}));
    EXPECT_EQ(FilesUnder(folder),
              (std::set<std::string>{"current.img", "current.md5", "changed.img", "changed.md5",
                                     "nodigest.img", "nodigest.md5", "new.img", "new.md5"}));
    EXPECT_EQ(Read(folder / "current.img"), "stare logo");
    EXPECT_EQ(Read(folder / "new.img"), "podpis");
    EXPECT_EQ(Read(folder / "new.md5"), "444\n");

    const TDocumentTemplateItem* logo = Settings.InvoiceTemplate().FindItem(diLogo);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Image.Path, (folder / "current.img").string());
    EXPECT_EQ(logo->Image.ControlSum, "abcdef0123");
    if (const TDocumentTemplateItem* stamp = Settings.InvoiceTemplate().FindItem(diStamp)) {
        EXPECT_EQ(stamp->Image.Path, "") << "the server has no stamp of the invoice";
    }
}

TEST_F(DesignerImagesTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    Connection.replies = {{"../../escaped;1;1;1", "sub/dir;2;1;2", "..;3;1;3", "a\\b;4;1;4", "fine;5;1;1"},
                          PictureReply("5", "dobre")};
    SyncImageFiles(Connection, Settings, true, Base);
    ASSERT_EQ(Connection.requests.size(), 2u);
    EXPECT_EQ(Field(Connection.requests[0], "exaction"), "50");
    EXPECT_EQ(Field(Connection.requests[1], "filename"), "fine");
    EXPECT_EQ(FilesUnder(Base), (std::set<std::string>{"Images/Global/fine.img", "Images/Global/fine.md5"}));
    EXPECT_FALSE(DownloadImageFile(Connection, "../x", Base, true));
    EXPECT_EQ(Connection.requests.size(), 2u);
}

TEST_F(DesignerImagesTest, ALoginThatIsNoFolderNameChangesNothing)
{
    for (const char* login : {"../admin", "a/b", "..", ""}) {
        Connection.user = Clientcommons::TSessionUser{7, login, "Ktoś"};
        Settings.InvoiceTemplate().FindItem(diLogo)->Image.Path = "/keep/logo.png";
        SyncImageFiles(Connection, Settings, false, Base);
        EXPECT_TRUE(Connection.requests.empty()) << login;
        EXPECT_EQ(Settings.InvoiceTemplate().FindItem(diLogo)->Image.Path, "/keep/logo.png");
        EXPECT_FALSE(std::filesystem::exists(Base));
    }
    EXPECT_EQ(DesignerImageFolder(Base, false, "anna"), Base / "Images" / "User" / "anna" / "");
}

TEST(DesignerImageTypes, OnlyThePictureBlocks)
{
    EXPECT_EQ(DesignerImageTypeOf(diLogo), 1);
    EXPECT_EQ(DesignerImageTypeOf(diIssuerSignature), 2);
    EXPECT_EQ(DesignerImageTypeOf(diPageFooter), 3);
    EXPECT_EQ(DesignerImageTypeOf(diStamp), 4);
    EXPECT_EQ(DesignerImageTypeOf(diTable), 0);
    EXPECT_EQ(DesignerImageTypeOf(diRecipientSignature), 0);
}

} // namespace
