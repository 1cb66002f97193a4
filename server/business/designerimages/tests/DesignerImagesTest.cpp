/*
 * Drives the designer image actions through whole requests to a test server and checks both the
 * replies and the table rows behind them. The fixture adds two users who differ in their settings
 * scope, one working with own images and one with the company's; requests sent through Extended
 * use the fixture's own session, which the shared actions accept as an administrator's. A
 * successful reply is a list of lines, a failed one has three lines with FAIL first and the error
 * code second. A derived fixture lowers the size limits and runs the same set-up.
 */
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/BusinessErrors.h"
#include "testsupport/business/GxServerSupport.h"

#include <regex>

namespace {

using namespace ServerTest;

// The explicit length keeps the zero bytes; built from the literal alone the string would end
// after 8 of its 16 bytes. The zeros show that binary data survives the way through form, database
// and checksum.
const std::string Png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "pixels";
// Differs from Png, so a replaced image shows in the checksum.
const std::string Gif = "GIF89a other picture";

// Base64 may contain +, / and =, which a form field cannot carry as they are, so the text is
// encoded once more for the request.
std::string Base64(const std::string& bytes)
{
    return Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(bytes));
}

// Uses the same function as the server, over the raw bytes, so the tests pin down what is hashed
// and not the algorithm.
std::string Md5(const std::string& bytes)
{
    return Velmocommons::Md5HexOfBuffer(bytes.data(), bytes.size());
}

// Each test starts with both users logged in and works with their session ids. The base set-up
// must run first, as adding a user needs the database and the server.
class DesignerImages : public GxServerFixture
{
protected:
    void SetUp() override
    {
        GxServerFixture::SetUp();
        // Bit 0x40 of the settings scope: the user's own images are the user's effective ones.
        FOwnUser = AddUser("own", 0x40);
        // Without bit 0x40 this user's plain load and list go to the company's images, while plain
        // save and delete still go to the user's own.
        FSharedUser = AddUser("shared", 0);
        ASSERT_FALSE(FOwnUser.empty());
        ASSERT_FALSE(FSharedUser.empty());
    }

    // Writes the row first and then logs in with the same password, returning the session id.
    // SetUp asserts that it is not empty, so a failed login shows there and not in a later test.
    std::string AddUser(const std::string& login, int scope)
    {
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, "
            "actions, "
            "custom_settings_scope) VALUES ('" +
            login + "', '" + Velmoserver::HashPassword("userPass1", 1000) + "', 'User', 2, '" + login +
            "', 1, 2, 2, " + std::to_string(scope) + ")");
        return LogIn(login, "userPass1");
    }

    // Rows gives one text for each row; at(0) throws when the login is unknown, so a wrong name
    // does not go unnoticed.
    std::string UserId(const std::string& login) const
    {
        return Rows("SELECT id FROM tb_users WHERE login = '" + login + "'").at(0);
    }

    // Sends one extended action in the given user's session; fields is appended as it is and must
    // begin with & and be form encoded.
    std::vector<std::string> As(const std::string& session, TExtendedAction action,
                                const std::string& fields) const
    {
        return Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + session +
                       ExactionField(action) + fields);
    }

    static std::string Position(int designer, int image)
    {
        return "&designertype=" + std::to_string(designer) + "&designerimagetype=" + std::to_string(image);
    }

    // One text for each row with | between the columns, in order of creation. The last two are
    // conditions, so a stored image with no thumb ends in "|1|1".
    std::vector<std::string> ImageRows() const
    {
        return Rows("SELECT parent_type, parent_id, designer_type, image_type, control_sum, filename, "
                    "length(image) > 0, thumb IS NULL FROM tb_designerimages ORDER BY id");
    }

    std::string FOwnUser;
    std::string FSharedUser;
};

TEST_F(DesignerImages, AnOwnImageIsSavedReplacedListedLoadedAndDeleted)
{
    const std::vector<std::string> saved =
        As(FOwnUser, TExtendedAction::SaveDesignerImage, Position(3, 7) + "&image=" + Base64(Png));
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_TRUE(saved[0].starts_with("filename="));
    // Cuts off "filename=", which is 9 characters long.
    const std::string name = saved[0].substr(9);
    EXPECT_TRUE(std::regex_match(name, std::regex("[0-9A-Za-z]{16}"))) << name;
    EXPECT_EQ(saved[1], "md5=" + Md5(Png));
    EXPECT_EQ(ImageRows(),
              std::vector<std::string>{"1|" + UserId("own") + "|3|7|" + Md5(Png) + "|" + name + "|1|1"});

    // A second save of the position keeps the row and its name.
    const std::vector<std::string> replaced =
        As(FOwnUser, TExtendedAction::SaveDesignerImage, Position(3, 7) + "&image=" + Base64(Gif));
    EXPECT_EQ(replaced, (std::vector<std::string>{"filename=" + name, "md5=" + Md5(Gif)}));
    EXPECT_EQ(ImageRows(),
              std::vector<std::string>{"1|" + UserId("own") + "|3|7|" + Md5(Gif) + "|" + name + "|1|1"});

    EXPECT_EQ(As(FOwnUser, TExtendedAction::ListDesignerImages, ""),
              std::vector<std::string>{name + ";" + Md5(Gif) + ";3;7"});
    // Load is tried with the name in lower case and with blanks around it, as the look-up folds
    // case and trims.
    const std::string padded = Velmocommons::EncodeHttpPost(" " + name + " ");
    std::string folded = name;
    for (char& c : folded) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::vector<std::string> loaded =
        As(FOwnUser, TExtendedAction::LoadDesignerImage, "&filename=" + folded);
    EXPECT_EQ(loaded, (std::vector<std::string>{"image=" + Velmocommons::StrConv_Base64Encode(Gif),
                                                "md5=" + Md5(Gif)}));
    EXPECT_EQ(As(FOwnUser, TExtendedAction::LoadDesignerImage, "&filename=" + padded).at(1),
              "md5=" + Md5(Gif));

    // Another user sees nothing of it.
    EXPECT_EQ(As(FSharedUser, TExtendedAction::LoadDesignerImage, "&filename=" + name),
              (std::vector<std::string>{"image=", "md5="}));
    // Delete in the plain form looks among this user's own images, finds none and answers OK; the
    // row count after it proves that the other user's image is still there.
    EXPECT_EQ(As(FSharedUser, TExtendedAction::DeleteDesignerImage, Position(3, 7)),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(ImageRows().size(), 1u);

    EXPECT_EQ(As(FOwnUser, TExtendedAction::DeleteDesignerImage, Position(3, 7)),
              std::vector<std::string>{"OK"});
    EXPECT_TRUE(ImageRows().empty());
    // Deleting again is no error, so a client may repeat the request.
    EXPECT_EQ(As(FOwnUser, TExtendedAction::DeleteDesignerImage, Position(3, 7)),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(As(FOwnUser, TExtendedAction::ListDesignerImages, ""), std::vector<std::string>{"OK"});
}

TEST_F(DesignerImages, SharedImagesBelongToTheCompanyAndOnlyAdministratorsWriteThem)
{
    const std::vector<std::string> saved =
        Extended(TExtendedAction::SaveSharedDesignerImage, Position(3, 7) + "&image=" + Base64(Png));
    ASSERT_EQ(saved.size(), 2u);
    const std::string name = saved[0].substr(9);
    // Chosen like the server does it, by the lowest id, so the expected parent id matches the
    // owner that save picked.
    const std::string settingsId = Rows("SELECT id FROM tb_settings ORDER BY id LIMIT 1").at(0);
    EXPECT_EQ(ImageRows(),
              std::vector<std::string>{"5|" + settingsId + "|3|7|" + Md5(Png) + "|" + name + "|1|1"});

    // The same position of a user's own images is another image.
    const std::vector<std::string> own =
        As(FOwnUser, TExtendedAction::SaveDesignerImage, Position(3, 7) + "&image=" + Base64(Gif));
    ASSERT_EQ(own.size(), 2u);
    // Position 3, 7 now exists twice, once for each owner, with separate rows and names.
    EXPECT_NE(own[0], saved[0]);
    EXPECT_EQ(ImageRows().size(), 2u);

    EXPECT_EQ(Extended(TExtendedAction::ListSharedDesignerImages),
              std::vector<std::string>{name + ";" + Md5(Png) + ";3;7"});
    EXPECT_EQ(Extended(TExtendedAction::LoadSharedDesignerImage, "&filename=" + name).at(1),
              "md5=" + Md5(Png));
    // A user whose effective scope is shared loads and lists the company's images.
    EXPECT_EQ(As(FSharedUser, TExtendedAction::LoadDesignerImage, "&filename=" + name).at(1),
              "md5=" + Md5(Png));
    EXPECT_EQ(As(FSharedUser, TExtendedAction::ListDesignerImages, ""),
              std::vector<std::string>{name + ";" + Md5(Png) + ";3;7"});
    // A user with own images does not see them.
    EXPECT_EQ(As(FOwnUser, TExtendedAction::LoadDesignerImage, "&filename=" + name),
              (std::vector<std::string>{"image=", "md5="}));
    EXPECT_EQ(As(FOwnUser, TExtendedAction::ListDesignerImages, "").size(), 1u);
    EXPECT_EQ(As(FOwnUser, TExtendedAction::ListDesignerImages, "").at(0),
              own[0].substr(9) + ";" + Md5(Gif) + ";3;7");

    // Every action gets all fields that any of them needs. The server checks fields before rights,
    // so a missing one would give error 7 and hide the refusal that is meant here.
    for (const TExtendedAction action :
         {TExtendedAction::SaveSharedDesignerImage, TExtendedAction::LoadSharedDesignerImage,
          TExtendedAction::ListSharedDesignerImages, TExtendedAction::DeleteSharedDesignerImage}) {
        SCOPED_TRACE(Protocol::Number(action));
        const std::vector<std::string> refused =
            As(FSharedUser, action, Position(3, 7) + "&image=" + Base64(Gif) + "&filename=" + name);
        ASSERT_EQ(refused.size(), 3u);
        EXPECT_EQ(refused[1], "9");
    }
    // The administrator's delete takes the company's row; the own image at the same position must
    // remain.
    EXPECT_EQ(Extended(TExtendedAction::DeleteSharedDesignerImage, Position(3, 7)),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(ImageRows(), std::vector<std::string>{"1|" + UserId("own") + "|3|7|" + Md5(Gif) + "|" +
                                                    own[0].substr(9) + "|1|1"});
}

// The company's images belong to the settings record, whatever its id; without one nothing is stored.
TEST_F(DesignerImages, SharedImagesBelongToTheSettingsRecordWhateverItsId)
{
    // An id other than the usual first one shows that the parent id is read from the record and
    // not assumed.
    Sql("UPDATE tb_settings SET id = 7");
    const std::vector<std::string> saved =
        Extended(TExtendedAction::SaveSharedDesignerImage, Position(3, 7) + "&image=" + Base64(Png));
    ASSERT_EQ(saved.size(), 2u);
    const std::vector<std::string> stored{"5|7|3|7|" + Md5(Png) + "|" + saved[0].substr(9) + "|1|1"};
    EXPECT_EQ(ImageRows(), stored);

    Sql("DELETE FROM tb_settings");
    // A new position is needed here: replacing the image at 3, 7 would update its row without
    // asking for the settings record.
    const std::vector<std::string> refused =
        Extended(TExtendedAction::SaveSharedDesignerImage, Position(4, 1) + "&image=" + Base64(Gif));
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1], std::to_string(Protocol::Code(Protocol::TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS)));
    // The failed save must leave the earlier image untouched.
    EXPECT_EQ(ImageRows(), stored);
}

TEST_F(DesignerImages, NothingToLookUpByOrMissingFieldsChangeNothing)
{
    struct TCase
    {
        TExtendedAction action;
        std::string fields;
        const char* code;
    };
    // Code 5 stands for a look-up with nothing to go by, a position code of 0 or a blank name;
    // code 7 for a field that is absent. A blank file name is present, so it passes the field
    // check and fails in the look-up.
    const TCase cases[] = {
        {TExtendedAction::SaveDesignerImage, Position(0, 7) + "&image=" + Base64(Png), "5"},
        {TExtendedAction::SaveDesignerImage, Position(3, 0) + "&image=" + Base64(Png), "5"},
        {TExtendedAction::SaveDesignerImage, Position(3, 7), "7"},
        {TExtendedAction::SaveDesignerImage, "&designertype=3&image=" + Base64(Png), "7"},
        {TExtendedAction::DeleteDesignerImage, Position(0, 7), "5"},
        {TExtendedAction::DeleteDesignerImage, "&designerimagetype=7", "7"},
        {TExtendedAction::LoadDesignerImage, "", "7"},
        {TExtendedAction::LoadDesignerImage, "&filename=%20%20", "5"},
    };
    for (const TCase& c : cases) {
        // Both traces are needed to tell the cases apart, as several share an action.
        SCOPED_TRACE(Protocol::Number(c.action));
        SCOPED_TRACE(c.fields);
        const std::vector<std::string> reply = As(FOwnUser, c.action, c.fields);
        // Fatal on purpose: the next lines index the reply and need its three lines.
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_EQ(reply[0], "FAIL");
        EXPECT_EQ(reply[1], c.code);
    }
    EXPECT_TRUE(ImageRows().empty());
}

} // namespace

// Small caps, so that the test stays small: one image 1 KiB, one owner's images 1 MiB.
class CappedDesignerImages : public DesignerImages
{
protected:
    // Changes a copy of the server's settings and hands it back, so the limits not named here keep
    // their values.
    void ConfigureServer(TTestGxServer& server) override
    {
        Gxserver::TGxServiceSettings settings = server.ServiceSettings();
        settings.MaxDesignerImageKB = 1;
        settings.MaxDesignerImagesPerUserMB = 1;
        server.SetServiceSettings(settings);
    }
};

// Before, text that was no Base64 was stored as an empty image, and a user who may only view grew the
// database by 152 MB with ten images.
TEST_F(CappedDesignerImages, ImagesThatAreNoBase64OrBeyondTheCapsAreRefusedAndNothingIsStored)
{
    // Exactly the limit for one image, 1 * 1024 bytes; one more character makes 1025 and is
    // refused.
    const std::string full(1024, 'x');
    struct TCase
    {
        const char* name;
        std::string image;
    };
    // Padding alone decodes to no bytes although the text is not blank, which is how the server
    // tells it from an empty field.
    const TCase cases[] = {
        {"no Base64", "%21%21not%20base64%21%21"},
        {"only padding", "%3D%3D%3D%3D"},
        {"one byte over one image's cap", Base64(full + "y")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> reply =
            As(FOwnUser, TExtendedAction::SaveDesignerImage, Position(1, 1) + "&image=" + c.image);
        ASSERT_EQ(reply.size(), 3u) << testing::PrintToString(reply);
        EXPECT_EQ(reply[0], "FAIL");
        EXPECT_EQ(reply[1], "35");
    }
    EXPECT_TRUE(ImageRows().empty());

    // Images at the cap of one are stored until the owner's share is full; then every further one is
    // refused, and the owner's images stay within the share.
    int stored = 0;
    std::vector<std::string> refused;
    // Each round takes a new image code, so it adds a row and does not replace one. The bound ends
    // the loop if nothing is refused: 2000 images of 1024 bytes are 2048000 bytes, well over the
    // share of 1048576.
    for (int image = 1; image <= 2000 && refused.empty(); ++image) {
        const std::vector<std::string> reply =
            As(FOwnUser, TExtendedAction::SaveDesignerImage, Position(1, image) + "&image=" + Base64(full));
        if (reply.size() == 2u) {
            ++stored;
        } else {
            refused = reply;
        }
    }
    // Shows that the images were refused because the share was full and not because each one was
    // too large.
    EXPECT_GT(stored, 100);
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1], "35");
    // Even a few bytes no longer fit at a new position, so the share is really used up.
    EXPECT_EQ(
        As(FOwnUser, TExtendedAction::SaveDesignerImage, Position(2, 1) + "&image=" + Base64("small"))[0],
        "FAIL");
    // Measures the column as the server does, by its stored length.
    EXPECT_LE(std::stoll(Rows("SELECT SUM(length(image)) FROM tb_designerimages").at(0)), 1024 * 1024);
    EXPECT_EQ(ImageRows().size(), static_cast<std::size_t>(stored));
    // Another user's share is their own; an image replaced by a smaller one still goes.
    EXPECT_EQ(
        As(FSharedUser, TExtendedAction::SaveDesignerImage, Position(1, 1) + "&image=" + Base64(full)).size(),
        2u);
    // Position 1, 1 holds one of the full images. Its size is left out of the sum, so the small
    // one fits although the same bytes were refused at position 2, 1.
    EXPECT_EQ(
        As(FOwnUser, TExtendedAction::SaveDesignerImage, Position(1, 1) + "&image=" + Base64("small")).size(),
        2u);
}
