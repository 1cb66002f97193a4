#include "server/business/server/StoredSecrets.h"
#include "server/business/server/tests/GxTestServer.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

const std::string BuiltIn = SettingsKeyFromHex(DefaultSettingsKey);
const std::string Own = SettingsKeyFromHex(std::string(64, 'C'));

std::string Stored(Gxtesting::TGxSchemaFixture& fixture, const std::string& sql, std::string_view section,
                   std::string_view ident)
{
    TDBSafeMemIniFile ini;
    ini.SetText(fixture.Query(sql));
    return ini.ReadString(section, ident, "<none>");
}

class StoredSecrets : public testing::Test
{
protected:
    void SetUp() override
    {
        // The upgrade comes first because the two updates below need its tables, and rows in them
        // to change.
        FFixture.Upgrade("");
        FFixture.Connection().Execute(
            "UPDATE tb_settings SET global_settings = ?1",
            {"[EMAIL]\nPassword=" + EncipherSettingsValue("hasło", BuiltIn) + "\nHost=smtp.example.pl\n"});
        FFixture.Connection().Execute(
            "UPDATE tb_users SET custom_settings = ?1",
            {"[KSEF]\nKsefStoredAccessToken=" + EncipherSettingsValue("token", BuiltIn) + "\n"});
    }

    std::string Password() { return Stored(FFixture, "SELECT global_settings FROM tb_settings", "EMAIL", "Password"); }
    std::string Token()
    {
        return Stored(FFixture, "SELECT custom_settings FROM tb_users", "KSEF", "KsefStoredAccessToken");
    }

    Gxtesting::TGxSchemaFixture FFixture{"storedsecrets"};
};

TEST_F(StoredSecrets, TheFirstPassEnciphersTheBuiltInKeysValuesAgainAndMarksTheDatabase)
{
    EXPECT_EQ(FFixture.Query("PRAGMA user_version"), "0");
    ASSERT_TRUE(Gxserver::HoldsStoredSecrets(FFixture.Connection()));

    // Two values are counted, the password and the token. The plain Host entry is no secret and
    // must come through unchanged.
    EXPECT_EQ(Gxserver::ReencipherStoredSecretsOnce(FFixture.Connection(), Own), 2);

    EXPECT_EQ(DecipherSettingsValue(Password(), Own), "hasło");
    EXPECT_EQ(DecipherSettingsValue(Token(), Own), "token");
    // Deciphering with the old key must now throw, which shows that the stored texts were really
    // replaced.
    EXPECT_THROW(DecipherSettingsValue(Password(), BuiltIn), EConvertError);
    EXPECT_THROW(DecipherSettingsValue(Token(), BuiltIn), EConvertError);
    EXPECT_EQ(Stored(FFixture, "SELECT global_settings FROM tb_settings", "EMAIL", "Host"), "smtp.example.pl");
    EXPECT_EQ(FFixture.Query("PRAGMA user_version"), "1");
}

TEST_F(StoredSecrets, AMarkedDatabaseIsLeftAsItIs)
{
    ASSERT_EQ(Gxserver::ReencipherStoredSecretsOnce(FFixture.Connection(), Own), 2);
    // A value under the built-in key is stored after the mark was set. A pass that went by the
    // values and not by the mark would count it and return 1.
    const std::string later = EncipherSettingsValue("później", BuiltIn);
    FFixture.Connection().Execute("UPDATE tb_settings SET global_settings = ?1", {"[EMAIL]\nPassword=" + later + "\n"});

    EXPECT_EQ(Gxserver::ReencipherStoredSecretsOnce(FFixture.Connection(), Own), 0);
    EXPECT_EQ(Password(), later);
}

TEST_F(StoredSecrets, TextsWithoutEncipheredValuesHoldNoSecrets)
{
    // Two ways of having no secret: a password key with nothing after it, and a settings text that
    // is empty altogether.
    FFixture.Connection().Execute("UPDATE tb_settings SET global_settings = '[EMAIL]\nPassword=\n'");
    FFixture.Connection().Execute("UPDATE tb_users SET custom_settings = ''");
    EXPECT_FALSE(Gxserver::HoldsStoredSecrets(FFixture.Connection()));
}

} // namespace
