// Who gets the installation's settings key: the login reply and the reply of a password change carry
// it only to a user whose work needs the secrets it opens, and never before an expired password is
// changed; over HTTP against the business schema.
#include "testsupport/business/GxServerSupport.h"

#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/SettingsCipher.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>

using namespace ServerTest;

namespace {

// Sixty-four hex digits make a 32-byte key. CarriesKey compares whole lines, so the reply has to
// repeat the digits in this same upper case.
const std::string InstallationKeyHex(64, 'B');
const std::string KeyLine = "settingskey=" + InstallationKeyHex;

bool CarriesKey(const std::vector<std::string>& reply)
{
    return std::find(reply.begin(), reply.end(), KeyLine) != reply.end();
}

// Looks at the prefix alone, so a line with any other key value counts too. A false here therefore
// proves more than a false from CarriesKey, which would miss a wrong key.
bool CarriesAnyKey(const std::vector<std::string>& reply)
{
    return std::any_of(reply.begin(), reply.end(),
                       [](const std::string& line) { return line.starts_with("settingskey="); });
}

class SettingsKeyHandout : public GxServerFixture
{
protected:
    void SetUp() override
    {
        // Set before the base set-up and cleared only after the base tear-down, so the key is in
        // place for the whole life of the fixture.
        Velmocommons::TAppSettingsBase::SetInstallationKey(Velmocommons::SettingsKeyFromHex(InstallationKeyHex));
        GxServerFixture::SetUp();
    }
    void TearDown() override
    {
        GxServerFixture::TearDown();
        // The setter is static, so without this the key would stay on for the next test in the
        // same process.
        Velmocommons::TAppSettingsBase::SetInstallationKey({});
    }

    // The login reply of a new user; expired: the password is to be changed first.
    std::vector<std::string> LoginAs(const std::string& login, int privileges, int actions, int departments,
                                     bool expired)
    {
        // An expiration of 1 is one second into 1970 and so long past; -2209161600 is the no-date
        // value, a password without an expiry. The login doubles as the signature.
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, actions, "
            "password_expiration) VALUES ('" +
            login + "', '" + Velmoserver::HashPassword("userPass1", 1000) + "', 'User', " +
            std::to_string(privileges) + ", '" + login + "', 1, " + std::to_string(departments) + ", " +
            std::to_string(actions) + ", " + (expired ? "1" : "-2209161600") + ")");
        return Request(ActionForm(Protocol::ActionLogin) + "&clientver=" + Velmocommons::MyApp().VersionSign() +
                       "&login=" + login + "&password=userPass1");
    }

    // Takes the lines of a login reply, not a login name: the session to work in is found among
    // them.
    std::vector<std::string> ChangePassword(const std::vector<std::string>& login)
    {
        const auto session = std::find_if(login.begin(), login.end(),
                                          [](const std::string& line) { return line.starts_with("sessionid="); });
        if (session == login.end()) {
            ADD_FAILURE() << "no session";
            return {};
        }
        // The line found already reads "sessionid=...", so it goes into the form as a complete
        // field.
        return Request(ActionForm(Protocol::ActionNoReply18) + "&" + *session +
                       "&password=userPass1&password1=newPass12&password2=newPass12");
    }
};

TEST_F(SettingsKeyHandout, OnlyUsersWhoseWorkNeedsTheSecretsGetTheKeyOnceThePasswordIsValid)
{
    // The viewer has every department (63) but only action 1, and the reader has a department but
    // no action, so neither gets the key; the boss gets it by privileges 1 alone.
    const struct
    {
        const char* login;
        int privileges;
        int actions;
        int departments;
        bool needs;
    } cases[] = {
        {"boss", 1, 0, 0, true},
        {"seller", 2, 2, 2, true},
        {"storekeeper", 2, 2, 8, true},
        {"viewer", 2, 1, 63, false},
        {"reader", 2, 0, 2, false},
    };
    for (const auto& c : cases) {
        for (const bool expired : {false, true}) {
            SCOPED_TRACE(std::string(c.login) + (expired ? ", password expired" : ""));
            // The suffix gives each round its own user, "boss" and then "bossx", as the row of the
            // first round is still in the table.
            const std::string login = std::string(c.login) + (expired ? "x" : "");
            const std::vector<std::string> reply = LoginAs(login, c.privileges, c.actions, c.departments, expired);
            ASSERT_FALSE(reply.empty());
            // A refused login carries no key either and would satisfy the negative checks below
            // for the wrong reason.
            ASSERT_NE(reply.front(), "FAIL");
            EXPECT_EQ(CarriesAnyKey(reply), c.needs && !expired);
            EXPECT_EQ(CarriesKey(reply), c.needs && !expired);
            if (expired) {
                const std::vector<std::string> changed = ChangePassword(reply);
                ASSERT_FALSE(changed.empty());
                EXPECT_EQ(changed.front(), "OK");
                EXPECT_EQ(CarriesKey(changed), c.needs);
                // With the key the reply is "OK" and the key line, without it "OK" alone, so the
                // size also rules out a key line with another value.
                EXPECT_EQ(changed.size(), c.needs ? 2u : 1u);
            }
        }
    }
}

} // namespace
