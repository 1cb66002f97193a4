// The kvserver program and the installation's settings key: secrets left under the built-in key are
// enciphered again at the first start, a key file gone from a folder that had one stops the start,
// and the server needs no home folder.
#include "server/host/tests/KvServerClient.h"
#include "server/host/tests/KvServerRun.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"
#include "shared/foundation/text/Fingerprint.h"

#include <pwd.h>

namespace {

using namespace KvServerTest;
using namespace Velmocommons;

// Decoded to the same raw form that Key() returns, so either one can be handed to the cipher
// functions.
const std::string BuiltIn = SettingsKeyFromHex(DefaultSettingsKey);

std::string IniValue(const std::string& text, std::string_view section, std::string_view ident)
{
    TDBSafeMemIniFile ini;
    ini.SetText(text);
    return ini.ReadString(section, ident, "<none>");
}

class KvServerSettingsKey : public KvServerRun
{
protected:
    std::filesystem::path KeyFile() const { return Data() / "settings.key"; }
    std::filesystem::path FingerprintFile() const { return Data() / "settings.key.sha256"; }
    // The raw key out of the key file, which holds hex digits and one closing newline. That
    // newline must go before decoding, and the file must not be empty, since pop_back() needs a
    // character to remove.
    std::string Key() const
    {
        std::string hex = ReadFile(KeyFile());
        hex.pop_back();
        return SettingsKeyFromHex(hex);
    }

    // Secrets under the built-in key in the company's and the administrator's settings, as an older
    // version (or a client without the installation's key) stored them; the database unmarked.
    void StoreBuiltInKeySecrets() const
    {
        // Three statements in one call, where an empty answer means that none of them failed. The
        // enciphered text goes straight between single quotes, so it must not hold one itself.
        // With user_version back at 0, the next start takes the texts as not yet enciphered again.
        ASSERT_EQ(RunSql(Database(), "UPDATE tb_settings SET global_settings = '[EMAIL]\r\nPassword=" +
                                         EncipherSettingsValue("hasło", BuiltIn) + "\r\n';"
                                         "UPDATE tb_users SET custom_settings = '[KSEF]\r\nKsefStoredAccessToken=" +
                                         EncipherSettingsValue("token", BuiltIn) + "\r\n';"
                                         "PRAGMA user_version = 0"),
                  "");
    }
    std::string StoredPassword() const
    {
        return IniValue(QueryText(Database(), "SELECT global_settings FROM tb_settings"), "EMAIL", "Password");
    }
    std::string StoredToken() const
    {
        return IniValue(QueryText(Database(), "SELECT custom_settings FROM tb_users"), "KSEF", "KsefStoredAccessToken");
    }
};

TEST_F(KvServerSettingsKey, TheFirstStartAfterAnUpgradeEnciphersTheBuiltInKeysSecretsAgain)
{
    MakeDatabase();
    StoreBuiltInKeySecrets();
    Start();
    // The number counts the "Server up" lines of the whole service log. Making the database left
    // the first, so waiting for only one would be satisfied by that old line.
    ASSERT_TRUE(WaitUntilUp(2)) << ServiceLog() << StandardError();
    ASSERT_EQ(Stop(), 0);

    // Two texts: the global settings of tb_settings and the custom settings of tb_users.
    EXPECT_NE(LastStartLog().find("2 settings texts had secrets under the built-in key"), std::string::npos)
        << LastStartLog();
    EXPECT_EQ(DecipherSettingsValue(StoredPassword(), Key()), "hasło");
    EXPECT_EQ(DecipherSettingsValue(StoredToken(), Key()), "token");
    // Reading the secrets with the installation's key is not enough: the built-in key must now
    // fail on them, or they would still be open to it.
    EXPECT_THROW(DecipherSettingsValue(StoredPassword(), BuiltIn), EConvertError);
    EXPECT_THROW(DecipherSettingsValue(StoredToken(), BuiltIn), EConvertError);
    EXPECT_EQ(QueryText(Database(), "PRAGMA user_version"), "1");

    // Once marked, a start leaves the texts alone.
    const std::string password = StoredPassword();
    Start();
    ASSERT_TRUE(WaitUntilUp(3)) << ServiceLog();
    ASSERT_EQ(Stop(), 0);
    EXPECT_EQ(LastStartLog().find("under the built-in key"), std::string::npos);
    // Compares the enciphered text as stored, not the password inside it.
    EXPECT_EQ(StoredPassword(), password);
}

TEST_F(KvServerSettingsKey, TheFolderKeepsTheKeysFingerprintAndNeverTheKey)
{
    MakeDatabase();
    const std::string fingerprint = ReadFile(FingerprintFile());
    EXPECT_EQ(fingerprint, Sha256Fingerprint(Key()) + "\n");
    // The first 16 hex digits stand for 8 bytes of the key, so even a part of it in the
    // fingerprint file would be noticed.
    EXPECT_EQ(fingerprint.find(ReadFile(KeyFile()).substr(0, 16)), std::string::npos);
}

TEST_F(KvServerSettingsKey, AMissingKeyFileStopsTheStartWhereTheFolderHadAKey)
{
    MakeDatabase();
    StoreBuiltInKeySecrets();
    // Both files are read before the removal: the fingerprint to look for in the refusal, the key
    // to put back afterwards.
    const std::string fingerprint = ReadFile(FingerprintFile());
    const std::string key = ReadFile(KeyFile());
    std::filesystem::remove(KeyFile());

    Start();
    EXPECT_EQ(WaitForExit(), 1);
    const std::string refusal = StandardError();
    EXPECT_NE(refusal.find("The settings key file \"" + KeyFile().string() + "\" is missing"), std::string::npos)
        << refusal;
    // The file ends its fingerprint with a newline, which the message need not have at that place,
    // so it is cut off before the search.
    EXPECT_NE(refusal.find(fingerprint.substr(0, fingerprint.size() - 1)), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("put back the settings.key"), std::string::npos) << refusal;
    EXPECT_FALSE(std::filesystem::exists(KeyFile())) << "no new key is made";

    // Put back, it starts as before.
    WriteFile(KeyFile(), key);
    // By default permissions() replaces the whole mode, so this gives 0600 whatever mode the file
    // was written with.
    std::filesystem::permissions(KeyFile(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Start();
    // Still 2 although this is the second start of the test: the refused one never wrote a "Server
    // up" line.
    ASSERT_TRUE(WaitUntilUp(2)) << ServiceLog() << StandardError();
    EXPECT_EQ(Stop(), 0);
    EXPECT_EQ(ReadFile(KeyFile()), key);
}

TEST_F(KvServerSettingsKey, AMissingKeyFileOfAFolderWithoutItsFingerprintIsMadeAgainWithAWarning)
{
    MakeDatabase();
    StoreBuiltInKeySecrets();
    std::filesystem::remove(KeyFile());
    // With the fingerprint gone as well, nothing in the folder tells that it ever had a key. That
    // is what turns the refusal of the test above into a warning.
    std::filesystem::remove(FingerprintFile());

    Start();
    ASSERT_TRUE(WaitUntilUp(2)) << ServiceLog() << StandardError();
    EXPECT_EQ(Stop(), 0);
    EXPECT_NE(LastStartLog().find("[warning] The settings key. Error message: The settings key file \"" +
                                  KeyFile().string() + "\" is missing"),
              std::string::npos)
        << LastStartLog();
    // Key() reads the newly made file here, so the new fingerprint must belong to the new key.
    EXPECT_EQ(ReadFile(FingerprintFile()), Sha256Fingerprint(Key()) + "\n");
}

TEST_F(KvServerSettingsKey, AServerWithoutHomeFolderOrPasswdEntryServesLogins)
{
    // Set before MakeDatabase(), so that it holds from the first run of the server on.
    FWithHome = false;
    // A user that the system does not know, where the tests may switch to one.
    constexpr uid_t Unknown = 65533;
    // Where the tests cannot switch users, or the system does know this number, the user stays as
    // it is and only the missing home folder is tested.
    if (AsServerUser() && ::getpwuid(Unknown) == nullptr) {
        FServerUser = Unknown;
    }
    MakeDatabase();
    PassFirstPasswordChange();
    Start();
    const std::optional<int> port = WaitUntilUp(2);
    ASSERT_TRUE(port) << ServiceLog() << StandardError();
    const std::vector<std::string> reply = LogIn(*port, "admin", "admin");
    ASSERT_FALSE(reply.empty());
    EXPECT_NE(reply.front(), "FAIL") << testing::PrintToString(reply);
    EXPECT_FALSE(SessionOf(reply).empty());
    std::string key = ReadFile(KeyFile());
    key.pop_back();
    // The reply carries the key as hex text, so the file's own digits are compared and not the
    // decoded Key(). The whole element must match, not just its beginning.
    EXPECT_NE(std::find(reply.begin(), reply.end(), "settingskey=" + key), reply.end());
    EXPECT_EQ(Stop(), 0);
}

} // namespace
