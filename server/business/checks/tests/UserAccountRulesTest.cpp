// The user account rules over HTTP: login, password and signature formats, and the custom settings
// scope carried into the user's own settings.
#include "server/business/checks/UserAccountRules.h"
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/system/SystemUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace GxObjectTest;

// Builds a complete account from the three fields that have format rules; the name stays fixed
// because no case here varies it.
std::unique_ptr<Gxdataspace::TSystemUser> User(const std::string& login, const std::string& password,
                                               const std::string& signature)
{
    auto user = std::make_unique<Gxdataspace::TSystemUser>();
    user->login.SetValue(login);
    user->password.SetValue(password);
    user->signature.SetValue(signature);
    user->name.SetValue("Jan");
    return user;
}

TEST(UserAccountFormats, FollowTheRulesOfLengthAndCharacters)
{
    using Gxserver::IsLoginWellFormed;
    using Gxserver::IsPasswordWellFormed;
    using Gxserver::IsSignatureWellFormed;
    // The rows sit in pairs around a limit. Logins: "abc" fails and "abcd" passes, so four
    // characters are needed. Passwords: "abcdef1" has seven characters and fails, "abcdefg1" has
    // eight and passes. "żółćęśa1" and "żółćęśą1" differ in one letter, and the one without a
    // plain a-z letter is refused; letters alone or digits alone fail too.
    const struct {
        // The three rules share one signature, so a function pointer lets a single table and loop
        // serve them.
        bool (*rule)(std::string_view);
        const char* text;
        bool accepted;
    } cases[] = {
        {IsLoginWellFormed, "abc", false},         {IsLoginWellFormed, "ab-cd", false},
        {IsLoginWellFormed, "a.b_9", true},        {IsLoginWellFormed, "abcd", true},
        {IsLoginWellFormed, "żółw", false},        {IsLoginWellFormed, "", false},
        {IsPasswordWellFormed, "abcdefgh", false}, {IsPasswordWellFormed, "12345678", false},
        {IsPasswordWellFormed, "abcdefg1", true},  {IsPasswordWellFormed, "żółćęśa1", true},
        {IsPasswordWellFormed, "żółćęśą1", false}, {IsPasswordWellFormed, "ab c-1!?", true},
        {IsPasswordWellFormed, "abcdef1", false},  {IsSignatureWellFormed, "", false},
        {IsSignatureWellFormed, "J.K", false},     {IsSignatureWellFormed, "JK7", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule(c.text), c.accepted) << c.text;
    }
}

class UserAccounts : public GxObjectFixture
{
protected:
    std::string UserCount() const { return Value("SELECT COUNT(*) FROM tb_users"); }
    std::string OwnSettings(std::uint32_t id) const
    {
        // Reads the column from the database and not from a reply, so the tests see what was
        // really stored.
        return Value("SELECT custom_settings FROM tb_users WHERE id = " + std::to_string(id));
    }
};

TEST_F(UserAccounts, ANewUserIsRefusedByTheFirstRuleItBreaks)
{
    // Each user breaks one rule and is well formed otherwise, so the code in the reply points to
    // that rule: 44 login, 45 signature, 30 password.
    const struct {
        std::unique_ptr<Gxdataspace::TSystemUser> user;
        std::vector<std::string> reply;
    } cases[] = {
        {User("abc", "goodPass1", "JK"), Failure(44, "Misformatted user login.")},
        {User("jan-k", "goodPass1", "JK"), Failure(44, "Misformatted user login.")},
        {User("jan.k", "goodPass1", "J.K"), Failure(45, "Misformatted user signature.")},
        {User("jan.k", "goodPass1", ""), Failure(45, "Misformatted user signature.")},
        {User("jan.k", "password", "JK"), Failure(30, "Misformatted user password.")},
        {User("jan.k", "12345678", "JK"), Failure(30, "Misformatted user password.")},
    };
    // The count is compared with its earlier value, not with a fixed number, so the test does not
    // depend on which users the fixture starts with.
    const std::string before = UserCount();
    for (const auto& c : cases) {
        EXPECT_EQ(Insert(*c.user), c.reply) << c.user->login.GetValue() << " " << c.user->password.GetValue();
    }
    EXPECT_EQ(UserCount(), before);
    // The counterpart that must pass: a login with a dot, an underscore and a digit, and a
    // password of exactly eight characters.
    EXPECT_NE(Insert(*User("jan.k_2", "goodpas1", "JK2"))[0], "FAIL");
}

// The scope is a bit mask of settings groups. In these tests 0x1 goes with [DEFAULT_INVOICE], 0x2
// with [PAYMENTS] and 0x40 with the document translations. On a change of scope the server
// compares the old mask with the new one: added bits bring company values, kept bits leave the
// user's, dropped bits remove the group.
class CustomSettingsScope : public UserAccounts
{
protected:
    void SetUp() override
    {
        UserAccounts::SetUp();
        // Runs after the base set-up because it needs the database. Both values are 1, so a user's
        // own 0 can be told from a company value later on.
        Sql("UPDATE tb_settings SET global_settings = '[DEFAULT_INVOICE]\r\nContinuousSale=1\r\n"
            "[PAYMENTS]\r\nCashAutoPaid=1\r\n'");
    }

    // A stored user with the scope and own settings, as the server stored them.
    std::unique_ptr<Gxdataspace::TSystemUser> StoredUser(std::uint32_t scope)
    {
        std::unique_ptr<Gxdataspace::TSystemUser> user = User("anna", "annaPass1", "AN");
        user->Prop<"custom_settings_scope">().SetValue(scope);
        // EXPECT and not ASSERT, since a gtest ASSERT cannot be used in a function that returns a
        // value. Callers rely on the id being filled in here.
        EXPECT_TRUE(Store(*user));
        // Blanked so that later updates do not send the password again; they are expected to
        // succeed without it.
        user->password.SetValue("");
        return user;
    }
};

TEST_F(CustomSettingsScope, ANewUserTakesTheCompanyValuesOfItsGroups)
{
    const auto stored = StoredUser(0x1);
    Gxdataspace::TSystemUser& user = *stored;
    const std::string own = OwnSettings(user.GetId());
    EXPECT_NE(own.find("ContinuousSale=1"), std::string::npos) << own;
    // Bit 0x2 is not in the scope, so the company's payments group must stay out.
    EXPECT_EQ(own.find("[PAYMENTS]"), std::string::npos) << own;
    EXPECT_EQ(user.Prop<"custom_settings">().GetValue(), own) << "the reply carries the rebuilt text";
}

TEST_F(CustomSettingsScope, TheDefaultScopeTakesAllButTheDocumentsAndSellerGroups)
{
    // Appends to the text from SetUp, so the two groups there remain for the checks below.
    Sql("UPDATE tb_settings SET global_settings = global_settings || '[DEFAULT_SELLER]\r\nName=Firma\r\n'");
    Sql("INSERT INTO tb_documenttranslations (code, contents, parent_id, parent_type) VALUES (3, 'Rechnung', 1, 5)");
    // 7999 is 0x1F3F, the thirteen low bits without 0x40 and 0x80. Bit 0x40 is the one that copies
    // translations, which is why the user must end up with none although the company has one.
    const auto stored = StoredUser(7999);
    const std::string own = OwnSettings(stored->GetId());
    EXPECT_NE(own.find("ContinuousSale=1"), std::string::npos) << own;
    EXPECT_NE(own.find("CashAutoPaid=1"), std::string::npos) << own;
    EXPECT_EQ(own.find("[DEFAULT_SELLER]"), std::string::npos) << own;
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_documenttranslations WHERE parent_type = 1"), "0");
}

TEST_F(CustomSettingsScope, KeptGroupsKeepTheUsersValuesAddedOnesTakeTheCompanys)
{
    const auto stored = StoredUser(0x1);
    Gxdataspace::TSystemUser& user = *stored;
    // The stored text and the text sent below are made equal, both with 0 where the company has 1.
    // From 0x1 to 0x3 the first group is kept and must stay 0, while the second is added and must
    // take the company's 1.
    Sql("UPDATE tb_users SET custom_settings = '[DEFAULT_INVOICE]\r\nContinuousSale=0\r\n' WHERE id = " +
        std::to_string(user.GetId()));
    user.Prop<"custom_settings">().SetValue("[DEFAULT_INVOICE]\r\nContinuousSale=0\r\n");
    user.Prop<"custom_settings_scope">().SetValue(0x3);
    // ReadReply loads the rebuilt text into the object, so the next update starts from what the
    // server stored.
    ASSERT_TRUE(ReadReply(Update(user), user));
    std::string own = OwnSettings(user.GetId());
    EXPECT_NE(own.find("ContinuousSale=0"), std::string::npos) << own;
    EXPECT_NE(own.find("CashAutoPaid=1"), std::string::npos) << own;

    // From 0x3 to 0x2 drops bit 0x1, so its section must vanish, while payments is kept and stays.
    user.Prop<"custom_settings_scope">().SetValue(0x2);
    ASSERT_TRUE(ReadReply(Update(user), user));
    own = OwnSettings(user.GetId());
    EXPECT_EQ(own.find("[DEFAULT_INVOICE]"), std::string::npos) << "a dropped group is gone: " << own;
    EXPECT_NE(own.find("CashAutoPaid=1"), std::string::npos) << own;
}

TEST_F(CustomSettingsScope, AnUnchangedScopeLeavesTheTextAsSent)
{
    const auto stored = StoredUser(0x1);
    Gxdataspace::TSystemUser& user = *stored;
    // The section belongs to no group. With the scope still 0x1 nothing is rebuilt, so the text
    // must come back character for character.
    user.Prop<"custom_settings">().SetValue("[X]\r\nY=1\r\n");
    ASSERT_NE(Update(user)[0], "FAIL");
    EXPECT_EQ(OwnSettings(user.GetId()), "[X]\r\nY=1\r\n");
}

TEST_F(CustomSettingsScope, WithoutTheSettingsRowOnlyRemovingGroupsSucceeds)
{
    const auto stored = StoredUser(0x3);
    Gxdataspace::TSystemUser& user = *stored;
    const std::string before = OwnSettings(user.GetId());
    Sql("DELETE FROM tb_settings");
    // From 0x3 to 0x7 adds bit 0x4, whose values would come from the company's row. As that row is
    // gone the update fails, and neither the text nor the scope may change.
    user.Prop<"custom_settings_scope">().SetValue(0x7);
    EXPECT_EQ(Update(user), Failure(102, "Cannot retrieve settings."));
    EXPECT_EQ(OwnSettings(user.GetId()), before);
    EXPECT_EQ(Value("SELECT custom_settings_scope FROM tb_users WHERE id = " + std::to_string(user.GetId())), "3");
    // Still measured against the stored 0x3: this only drops bit 0x2, which needs no company
    // values and so succeeds.
    user.Prop<"custom_settings_scope">().SetValue(0x1);
    EXPECT_NE(Update(user)[0], "FAIL");
    EXPECT_EQ(Value("SELECT custom_settings_scope FROM tb_users WHERE id = " + std::to_string(user.GetId())), "1");
}

TEST_F(CustomSettingsScope, TheDocumentsGroupCopiesAndDropsTheTranslations)
{
    Sql("INSERT INTO tb_documenttranslations (code, contents, parent_id, parent_type) VALUES "
        "(3, 'Rechnung', 1, 5), (4, 'Factuur', 1, 5)");
    const std::string translations = "SELECT code || ':' || contents FROM tb_documenttranslations WHERE ";
    const std::string company = translations + "parent_type = 5 AND parent_id = 1 ORDER BY code, contents";
    // Taken before the user exists, as the reference for the copies and for the check that the
    // company's rows stay untouched.
    const std::vector<std::string> companyRows = Rows(company);
    const auto stored = StoredUser(0x1);
    Gxdataspace::TSystemUser& user = *stored;
    // Both queries sort by code and contents, so the row lists can be compared directly.
    const std::string own = translations + "parent_type = 1 AND parent_id = " + std::to_string(user.GetId()) +
                            " ORDER BY code, contents";
    EXPECT_TRUE(Rows(own).empty()) << "the default scope copies no translations";

    // 0x41 is the old 0x1 plus 0x40, so the translations are the one group added.
    user.Prop<"custom_settings_scope">().SetValue(0x41);
    ASSERT_TRUE(ReadReply(Update(user), user));
    const std::vector<std::string> copies = Rows(own);
    EXPECT_EQ(copies, companyRows);
    // Guards against two lists that are equal because both are empty.
    EXPECT_NE(std::ranges::find(copies, "4:Factuur"), copies.end());
    EXPECT_EQ(Rows(company), companyRows) << "the company keeps its own";

    user.Prop<"custom_settings_scope">().SetValue(0x1);
    ASSERT_NE(Update(user)[0], "FAIL");
    EXPECT_TRUE(Rows(own).empty());
    EXPECT_EQ(Rows(company), companyRows);
}

TEST_F(CustomSettingsScope, ASettingsTextThatIsNoIniTextIsRefusedAndNothingChanges)
{
    const auto stored = StoredUser(0x1);
    Gxdataspace::TSystemUser& user = *stored;
    const std::string id = std::to_string(user.GetId());
    const std::string ownBefore = OwnSettings(user.GetId());
    const std::string users = UserCount();
    // The rows cover the places where a broken text can be met: the company's text when a group is
    // added (102), and the user's own text on an addition, on a mere removal and on an insert
    // (35).
    const struct
    {
        const char* name;
        const char* companyText; // stored before the request; null: the fixture's own
        const char* ownText;     // sent with the user
        std::uint32_t scope;
        bool asNewUser;
        std::vector<std::string> reply;
    } cases[] = {
        {"the company's text, a group added", "no [settings] here", "[X]\r\nY=1\r\n", 0x3, false,
         Failure(102, "Cannot retrieve settings.")},
        {"the user's text on a change", nullptr, "Y=1 before any section", 0x3, false,
         Failure(35, "Invalid request parameter.")},
        {"the user's text, only a group dropped", nullptr, "[unclosed\r\n", 0x0, false,
         Failure(35, "Invalid request parameter.")},
        {"a new user's text", nullptr, "=1\r\n", 0x1, true, Failure(35, "Invalid request parameter.")},
    };
    // Read once before the loop, since the first case overwrites the company's text and the later
    // ones need it back.
    const std::string companyBefore = Value("SELECT global_settings FROM tb_settings");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is pasted between single quotes, so a case must not contain one.
        Sql("UPDATE tb_settings SET global_settings = '" +
            std::string(c.companyText != nullptr ? c.companyText : companyBefore) + "'");
        if (c.asNewUser) {
            const std::unique_ptr<Gxdataspace::TSystemUser> fresh = User("beata", "beataPass1", "BE");
            fresh->Prop<"custom_settings">().SetValue(c.ownText);
            fresh->Prop<"custom_settings_scope">().SetValue(c.scope);
            EXPECT_EQ(Insert(*fresh), c.reply);
        } else {
            // The same object serves several cases, so both fields are set anew each time. A
            // refused update leaves the stored scope at 1, and each case starts from there.
            user.Prop<"custom_settings">().SetValue(c.ownText);
            user.Prop<"custom_settings_scope">().SetValue(c.scope);
            EXPECT_EQ(Update(user), c.reply);
        }
        EXPECT_EQ(UserCount(), users);
        EXPECT_EQ(OwnSettings(user.GetId()), ownBefore);
        EXPECT_EQ(Value("SELECT custom_settings_scope FROM tb_users WHERE id = " + id), "1");
    }
}

} // namespace
