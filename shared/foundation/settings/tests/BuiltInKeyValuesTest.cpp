/*
 * Checks that settings values enciphered under the built-in key are rewritten under an
 * installation's own key, while other texts are reported as needing no change. The INI texts are
 * put together around freshly enciphered values and passed to ReencipherBuiltInKeyValues. Its
 * result is parsed again, so that single values can be deciphered under one key or the other.
 */
#include "shared/foundation/settings/BuiltInKeyValues.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include <gtest/gtest.h>

using namespace Velmocommons;

namespace {

const std::string BuiltIn = SettingsKeyFromHex(DefaultSettingsKey);
const std::string Own = SettingsKeyFromHex("00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff");
const std::string Other = SettingsKeyFromHex(std::string(64, '7'));

std::string Value(const std::string& text, std::string_view section, std::string_view ident)
{
    TDBSafeMemIniFile ini;
    ini.SetText(text);
    return ini.ReadString(section, ident, "<none>");
}

} // namespace

TEST(BuiltInKeyValues, ValuesUnderTheBuiltInKeyAreEncipheredAgainUnderTheInstallationsKey)
{
    const std::string password = EncipherSettingsValue("hasło pocztowe", BuiltIn);
    const std::string token = EncipherSettingsValue("token-ksef", BuiltIn);
    const std::string text = "[EMAIL]\nPassword=" + password + "\nHost=smtp.example.pl\n[KSEF]\nKsefStoredAccessToken=" +
                             token + "\n";

    const std::optional<std::string> changed = ReencipherBuiltInKeyValues(text, Own);

    ASSERT_TRUE(changed);
    const std::string newPassword = Value(*changed, "EMAIL", "Password");
    EXPECT_NE(newPassword, password);
    EXPECT_EQ(DecipherSettingsValue(newPassword, Own), "hasło pocztowe");
    // Each encipherment gives a new text even under the same key, so only this failure shows that
    // the key itself has changed.
    EXPECT_THROW(DecipherSettingsValue(newPassword, BuiltIn), EConvertError);
    EXPECT_EQ(DecipherSettingsValue(Value(*changed, "KSEF", "KsefStoredAccessToken"), Own), "token-ksef");
    EXPECT_EQ(Value(*changed, "EMAIL", "Host"), "smtp.example.pl");
    EXPECT_TRUE(HoldsEncipheredValues(*changed));
}

TEST(BuiltInKeyValues, TextsWithoutSuchValuesStayAsTheyAre)
{
    // The 80 digits are 40 bytes, enough for a nonce, 12 bytes of content and a tag, so length and
    // alphabet alone do not rule them out. In the last case the value is under the built-in key,
    // but that is also the key in use.
    const struct
    {
        const char* name;
        std::string text;
        std::string key;
    } cases[] = {
        {"under the installation's key", "[EMAIL]\nPassword=" + EncipherSettingsValue("x", Own) + "\n", Own},
        {"under a third key", "[EMAIL]\nPassword=" + EncipherSettingsValue("x", Other) + "\n", Own},
        {"hexadecimal text that is no ciphertext", "[A]\nB=" + std::string(80, 'A') + "\n", Own},
        {"plain values", "[A]\nB=1\nC=tekst\n", Own},
        {"no INI text", "no = [ini\n[", Own},
        {"the built-in key in use", "[EMAIL]\nPassword=" + EncipherSettingsValue("x", BuiltIn) + "\n", BuiltIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReencipherBuiltInKeyValues(c.text, c.key), std::nullopt);
    }
}

TEST(BuiltInKeyValues, EncipheredValuesAreFoundInAnySection)
{
    EXPECT_TRUE(HoldsEncipheredValues("[X]\nY=" + EncipherSettingsValue("s", Other) + "\n"));
    // Even an enciphered empty text has 56 digits, so an empty value does not count as enciphered.
    EXPECT_FALSE(HoldsEncipheredValues("[EMAIL]\nPassword=\nHost=smtp\n"));
    EXPECT_FALSE(HoldsEncipheredValues(""));
}
