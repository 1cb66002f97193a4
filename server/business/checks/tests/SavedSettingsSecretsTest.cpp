// Settings texts saved with secrets under the built-in key: the company settings record and a user's
// own settings are stored with them under the installation's key, over HTTP against a real database.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/system/SystemSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include <gtest/gtest.h>

namespace {

using namespace GxObjectTest;
using namespace Velmocommons;

// Values go out enciphered under BuiltIn and are expected back under Installation, so the check
// that the built-in key no longer opens a stored value needs the two to differ.
const std::string BuiltIn = SettingsKeyFromHex(DefaultSettingsKey);
const std::string Installation = SettingsKeyFromHex(std::string(64, 'D'));

std::string Secret(const std::string& text, std::string_view section, std::string_view ident)
{
    TDBSafeMemIniFile ini;
    ini.SetText(text);
    return ini.ReadString(section, ident, "<none>");
}

class SavedSettingsSecrets : public GxObjectFixture
{
protected:
    void SetUp() override
    {
        // The key is in place before the base fixture sets up and is replaced after it has torn
        // down, so the base fixture runs under it throughout.
        TAppSettingsBase::SetInstallationKey(Installation);
        GxObjectFixture::SetUp();
    }
    void TearDown() override
    {
        GxObjectFixture::TearDown();
        // The key is set by a static call and outlives the fixture object; left in place, it would
        // carry over into the next test of the same process.
        TAppSettingsBase::SetInstallationKey({});
    }

    // An update answered with the stored object.
    bool Saved(const Datacore::TBasicDataObject& object) const
    {
        // The emptiness check comes first because front() on an empty vector is undefined. The
        // returned bool lets the caller's ASSERT_TRUE stop the test.
        const std::vector<std::string> reply = Update(object);
        const bool saved = !reply.empty() && reply.front() != "FAIL";
        EXPECT_TRUE(saved) << testing::PrintToString(reply);
        return saved;
    }
};

TEST_F(SavedSettingsSecrets, SavedSettingsTextsKeepNoValueUnderTheBuiltInKey)
{
    const std::string password = EncipherSettingsValue("hasło", BuiltIn);
    Gxdataspace::TSystemSettings company;
    company.SetId(1);
    company.Prop<"global_settings">().SetValue("[EMAIL]\r\nPassword=" + password + "\r\n");
    ASSERT_TRUE(Saved(company));

    const std::string stored = Secret(Value("SELECT global_settings FROM tb_settings WHERE id = 1"), "EMAIL", "Password");
    // Success under the installation key shows that the text survived; the failure under the
    // built-in key shows that it was enciphered anew, not copied.
    EXPECT_EQ(DecipherSettingsValue(stored, Installation), "hasło");
    EXPECT_THROW(DecipherSettingsValue(stored, BuiltIn), EConvertError);

    // A user of no custom settings scope keeps the own settings as sent.
    Gxdataspace::TSystemUser user;
    user.login.SetValue("anna");
    user.password.SetValue("annaPass1");
    user.signature.SetValue("AN");
    user.name.SetValue("Anna");
    user.Prop<"custom_settings_scope">().SetValue(0);
    user.Prop<"custom_settings">().SetValue("[KSEF]\r\nKsefStoredAccessToken=" +
                                            EncipherSettingsValue("token", BuiltIn) + "\r\n");
    const std::vector<std::string> inserted = Insert(user);
    ASSERT_FALSE(inserted.empty());
    ASSERT_NE(inserted.front(), "FAIL") << testing::PrintToString(inserted);
    const std::string token = Secret(Value("SELECT custom_settings FROM tb_users WHERE login = 'anna'"), "KSEF",
                                     "KsefStoredAccessToken");
    EXPECT_EQ(DecipherSettingsValue(token, Installation), "token");
}

TEST_F(SavedSettingsSecrets, AValueUnderAnotherKeyIsStoredAsSent)
{
    // A third key, neither of the two above. The comparison below is on the enciphered text
    // itself, so equality means the very value that was sent.
    const std::string foreign = EncipherSettingsValue("hasło", SettingsKeyFromHex(std::string(64, 'E')));
    Gxdataspace::TSystemSettings company;
    company.SetId(1);
    company.Prop<"global_settings">().SetValue("[EMAIL]\r\nPassword=" + foreign + "\r\n");
    ASSERT_TRUE(Saved(company));
    EXPECT_EQ(Secret(Value("SELECT global_settings FROM tb_settings WHERE id = 1"), "EMAIL", "Password"), foreign);
}

} // namespace
