/*
 * Checks how secret settings values survive a load and a save when they are enciphered under this
 * installation's key, under the built-in key, under an unknown key, or stored plain. The fixture
 * sets the process-wide installation key that reading and writing both use, so each test depends
 * on which key is set at the moment of the call. Results are judged from the saved text, read back
 * through an ini object.
 */
#include "shared/companysettings/MySettings.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include <gtest/gtest.h>

#include <string>

using namespace Companysettings;
using Velmocommons::DecipherSettingsValue;
using Velmocommons::EncipherSettingsValue;
using Velmocommons::SettingsKeyFromHex;
using Velmocommons::TAppSettingsBase;
using Velmocommons::TDBSafeMemIniFile;

namespace {

const std::string Installation(Velmocommons::SettingsKeySize, '\x11');
const std::string OtherInstallation(Velmocommons::SettingsKeySize, '\x22');
const std::string BuiltIn = SettingsKeyFromHex(Velmocommons::DefaultSettingsKey);

class SettingsSecrets : public ::testing::Test
{
protected:
    void SetUp() override { TAppSettingsBase::SetInstallationKey(Installation); }
    // The key is static state shared by the whole process, so it is emptied here to keep it from
    // reaching later tests.
    void TearDown() override { TAppSettingsBase::SetInstallationKey({}); }

    static std::string Written(const TMySettings& settings, const char* section, const char* key)
    {
        TDBSafeMemIniFile ini;
        ini.SetText(settings.AsString());
        return ini.ReadString(section, key, "(none)");
    }
};

} // namespace

TEST_F(SettingsSecrets, EachStoredFormIsReadAndWrittenBackSafely)
{
    // One value per case: a key that is neither the installation's nor the built-in one, the
    // built-in key, and below a plain value with spaces around it, which are expected to be
    // trimmed.
    const std::string foreign = EncipherSettingsValue("hasło obce", OtherInstallation);
    const std::string legacy = EncipherSettingsValue("token-sprzed-klucza", BuiltIn);
    TMySettings settings;
    settings.FromString("[EMAIL]\nLogin=jan\nPassword=" + foreign + "\n[KSEF]\nKsefStoredAccessToken=" + legacy +
                        "\nKsefStoredRefreshToken= plain-refresh \n");
    EXPECT_EQ(settings.EmailLogin, "jan");
    EXPECT_EQ(settings.EmailPassword, "") << "no key at hand opens it";
    EXPECT_EQ(settings.KsefStoredAccessToken, "token-sprzed-klucza");
    EXPECT_EQ(settings.KsefStoredRefreshToken, "plain-refresh");

    EXPECT_EQ(Written(settings, "EMAIL", "Password"), foreign) << "passed through, never blanked";
    const std::string access = Written(settings, "KSEF", "KsefStoredAccessToken");
    EXPECT_EQ(DecipherSettingsValue(access, Installation), "token-sprzed-klucza") << "re-enciphered";
    // Shows that the save moved the token off the built-in key instead of copying the old text.
    EXPECT_THROW(DecipherSettingsValue(access, BuiltIn), Velmocommons::EConvertError);
    EXPECT_EQ(DecipherSettingsValue(Written(settings, "KSEF", "KsefStoredRefreshToken"), Installation),
              "plain-refresh");

    // A new value must win over the unreadable text kept from loading.
    settings.EmailPassword = "nowe hasło";
    EXPECT_EQ(DecipherSettingsValue(Written(settings, "EMAIL", "Password"), Installation), "nowe hasło")
        << "a value given anew is enciphered under the installation's key";
}

TEST_F(SettingsSecrets, AProgramWithTheKeyReadsWhatOneWithoutItPassedOn)
{
    const std::string sealed = EncipherSettingsValue("smtp-pass", Installation);
    const std::string text = "[EMAIL]\nPassword=" + sealed + "\n";

    TAppSettingsBase::SetInstallationKey(OtherInstallation);
    TMySettings without;
    without.FromString(text);
    EXPECT_EQ(without.EmailPassword, "");
    const std::string passedOn = without.AsString();

    TAppSettingsBase::SetInstallationKey(Installation);
    TMySettings with;
    with.FromString(passedOn);
    EXPECT_EQ(with.EmailPassword, "smtp-pass");
    EXPECT_TRUE(with.UndecipheredSecrets.empty());

    // Reloading must also drop the record of the undeciphered secret left by the first load.
    without.FromString(passedOn);
    EXPECT_EQ(without.EmailPassword, "smtp-pass") << "the same instance, once the key is known";
    EXPECT_TRUE(without.UndecipheredSecrets.empty());
}
