// The rules of user accounts over HTTP: unique logins and signatures (letter case aside), no empty
// login or password, no self-deactivation or self-revocation; new passwords stored only as salted
// hashes, and a user saved back as loaded keeps the password it had.
#include "testsupport/server/ObjectWriteSupport.h"

#include "server/framework/db/DbValueConversions.h"
#include "server/framework/sessions/PasswordHash.h"

using namespace ServerTest;

namespace {

using Datacore::TSystemUserBase;

class UserRules : public ObjectWriteFixture
{
protected:
    void SetUp() override
    {
        ObjectWriteFixture::SetUp();
        FAdmin = LoginAs("admin");
    }

    std::uint32_t UserId(const std::string& login) const
    {
        return static_cast<std::uint32_t>(
            std::stoul(Rows("SELECT id FROM tb_users WHERE login = '" + EscapeSqlQuotes(login) + "'").at(0)));
    }

    std::string StoredPassword(const std::string& login) const
    {
        return Rows("SELECT password FROM tb_users WHERE login = '" + EscapeSqlQuotes(login) + "'").at(0);
    }

    // The stored user as action 6 gives it: without its password.
    std::unique_ptr<TSystemUserBase> LoadUser(const std::string& login)
    {
        return Stored<TSystemUserBase>(FAdmin, UserId(login));
    }

    static std::unique_ptr<TSystemUserBase> NewUser(const std::string& login, const std::string& password,
                                                    const std::string& signature)
    {
        auto user = std::make_unique<TSystemUserBase>();
        user->login.SetValue(login);
        user->password.SetValue(password);
        user->name.SetValue("Name of " + login);
        user->privileges.SetValue(2);
        user->signature.SetValue(signature);
        return user;
    }

    std::string FAdmin;
};

} // namespace

TEST_F(UserRules, NewUsersNeedAFreeLoginAndSignatureAndAPassword)
{
    struct Case
    {
        std::string login;
        std::string password;
        std::string signature;
        int error;
    };
    const Case cases[] = {
        {"ADMIN", "Secret123", "NEW1", ERROR_LOGIN_ALREADY_EXISTS},
        {"newcomer", "Secret123", "sigclerk", ERROR_SIGNATURE_ALREADY_EXISTS},
        {" \t ", "Secret123", "NEW2", ERROR_USER_LOGIN_EMPTY},
        {"newcomer", "", "NEW3", ERROR_USER_PASSWORD_EMPTY},
        // A quote is searched for as it is.
        {"O'Brien", "Secret123", "", 0},
        {"o'brien", "Secret123", "OB", ERROR_LOGIN_ALREADY_EXISTS},
        {"x' OR '1'='1", "Secret123", "X1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        const std::vector<std::string> before = Snapshot();
        const std::vector<std::string> reply =
            Write(FAdmin, Protocol::ActionInsertObject, *NewUser(c.login, c.password, c.signature));
        EXPECT_EQ(ErrorCode(reply), c.error) << testing::PrintToString(reply);
        if (c.error != 0) {
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        // The reply carries no password, the database only its salted hash, and it opens the account.
        TSystemUserBase stored;
        ASSERT_TRUE(ReadReply(reply, stored));
        EXPECT_EQ(stored.password.AsString(), "");
        EXPECT_TRUE(StoredPassword(c.login).starts_with("pbkdf2-sha256$")) << StoredPassword(c.login);
        EXPECT_EQ(MatchPassword(c.password, StoredPassword(c.login)), TPasswordMatch::Current);
    }
}

TEST_F(UserRules, UpdatesKeepLoginsAndSignaturesUnique)
{
    std::unique_ptr<TSystemUserBase> clerk = LoadUser("clerk");
    // Its own login and signature, in other letters, are no clash.
    clerk->login.SetValue("CLERK");
    clerk->signature.SetValue("SIGCLERK");
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *clerk)), 0);
    const std::vector<std::string> before = Snapshot();
    clerk->login.SetValue("Boss");
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *clerk)), ERROR_LOGIN_ALREADY_EXISTS);
    clerk->login.SetValue("clerk");
    clerk->signature.SetValue("sigviewer");
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *clerk)), ERROR_SIGNATURE_ALREADY_EXISTS);
    clerk->login.SetValue(" ");
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *clerk)), ERROR_USER_LOGIN_EMPTY);
    EXPECT_EQ(Snapshot(), before);
    // An update that writes none of the ruled columns runs none of the rules.
    clerk->name.SetValue("Clerk the second");
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *clerk, "&columns=4")), 0);
    EXPECT_EQ(
        Rows("SELECT login, name, signature FROM tb_users WHERE id = " + std::to_string(clerk->GetId())),
        std::vector<std::string>{"CLERK|Clerk the second|SIGCLERK"});
}

TEST_F(UserRules, NobodyDeactivatesOrDemotesHimself)
{
    const std::vector<std::string> before = Snapshot();
    std::unique_ptr<TSystemUserBase> admin = LoadUser("admin");
    admin->active.SetValue(false);
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *admin)), ERROR_USER_SELF_DEACTIVATION);
    admin->active.SetValue(true);
    admin->privileges.SetValue(2);
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *admin)), ERROR_USER_SELF_REVOCATION);
    // Through a list just the same.
    TBasicObjectList users(TSystemUserBase::TypeId);
    auto& listed = static_cast<TSystemUserBase&>(*users.AddNew());
    listed.Assign(*admin, false);
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, users)), ERROR_USER_SELF_REVOCATION);
    EXPECT_EQ(Snapshot(), before);

    // Another administrator's account is no such matter.
    std::unique_ptr<TSystemUserBase> boss = LoadUser("boss");
    boss->privileges.SetValue(2);
    boss->active.SetValue(false);
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *boss)), 0);
    EXPECT_EQ(Rows("SELECT privileges, active FROM tb_users WHERE login = 'boss'"),
              std::vector<std::string>{"2|0"});
    // Nor is keeping one's own privileges.
    admin->privileges.SetValue(1);
    admin->name.SetValue("The administrator");
    EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, *admin)), 0);
}

TEST_F(UserRules, AUserSavedBackAsLoadedKeepsHisPassword)
{
    const std::string storedHash = StoredPassword("clerk");
    std::unique_ptr<TSystemUserBase> clerk = LoadUser("clerk");
    ASSERT_EQ(clerk->password.AsString(), "");
    clerk->name.SetValue("Renamed clerk");
    const std::vector<std::string> reply = Write(FAdmin, Protocol::ActionUpdateObject, *clerk);
    EXPECT_EQ(ErrorCode(reply), 0) << testing::PrintToString(reply);
    EXPECT_EQ(StoredPassword("clerk"), storedHash);
    EXPECT_FALSE(LoginAs("clerk").empty());

    // A new password is stored as its salted hash and replaces the old one.
    clerk->password.SetValue("Nowe'Haslo9");
    const std::vector<std::string> changed = Write(FAdmin, Protocol::ActionUpdateObject, *clerk);
    EXPECT_EQ(ErrorCode(changed), 0);
    EXPECT_EQ(changed.end(), std::find_if(changed.begin(), changed.end(), [](const std::string& line) {
                  return line.find("Nowe") != std::string::npos;
              }));
    EXPECT_EQ(MatchPassword("Nowe'Haslo9", StoredPassword("clerk")), TPasswordMatch::Current);
    EXPECT_EQ(ErrorCode(Login("clerk", "clerkPass1")), ERROR_AUTH_FAILED);
    EXPECT_TRUE(ErrorCode(Login("clerk", "Nowe%27Haslo9")) == 0);
}
