/*
 * Checks the enciphering of single settings values and the three places a key comes from: a
 * hexadecimal text, an entry in an INI file, and a key file made for the installation. A value is
 * sealed into hexadecimal text that carries all that is needed to open it except the key. The
 * tests seal and reopen values, then damage the text, the key or the key file and expect an
 * EConvertError each time. The key file is tested for its mode and for staying unchanged as well.
 */
#include "shared/foundation/settings/SettingsCipher.h"

#include "shared/foundation/application/Exceptions.h"

#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

using namespace Velmocommons;

namespace {

const std::string KeyA =
    SettingsKeyFromHex("00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff");
const std::string KeyB = SettingsKeyFromHex(DefaultSettingsKey);

// Nonce, ciphertext and tag, two digits a byte.
std::size_t SealedHexLength(std::size_t plainSize)
{
    // An empty text thus takes 2 * (12 + 0 + 16) = 56 digits, and each further byte adds two.
    return 2 * (12 + plainSize + 16);
}

} // namespace

TEST(SettingsCipher, EveryTextComesBackUnderTheSameKey)
{
    // The explicit length 11 takes in both zero bytes of "zero\0bytes\0", the last one included.
    // Without it the string would end after "zero".
    const std::string texts[] = {
        "",
        "a",
        "12345678",
        "123456789",
        "hasło ú ű ÷ ů",
        std::string("zero\0bytes\0", 11),
        std::string(1000, 'x'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string sealed = EncipherSettingsValue(text, KeyA);
        EXPECT_EQ(sealed.size(), SealedHexLength(text.size()));
        // Output is in upper-case digits only, but the lower-case copy made below must open just
        // as well.
        EXPECT_TRUE(std::ranges::all_of(sealed, [](char c) { return std::isxdigit(c) && !std::islower(c); }));
        EXPECT_EQ(DecipherSettingsValue(sealed, KeyA), text);
        std::string lower = sealed;
        std::ranges::transform(lower, lower.begin(),
                               [](char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(DecipherSettingsValue(lower, KeyA), text);
    }
}

TEST(SettingsCipher, EachEnciphermentUsesAFreshNonce)
{
    const std::string first = EncipherSettingsValue("secret", KeyA);
    const std::string second = EncipherSettingsValue("secret", KeyA);
    // The first 24 digits are the 12 bytes of the nonce. They must differ even for the same text
    // and key, and with them the whole result.
    EXPECT_NE(first.substr(0, 24), second.substr(0, 24));
    EXPECT_NE(first, second);
    EXPECT_EQ(DecipherSettingsValue(second, KeyA), "secret");
}

TEST(SettingsCipher, WrongKeyOrDamagedTextFailsCleanly)
{
    const std::string sealed = EncipherSettingsValue("smtp password", KeyA);
    std::string flipped = sealed;
    // The 13 bytes of the text take digits 24 to 49, after the nonce, so digit 30 changes the
    // ciphertext. The last digit, changed below, belongs to the tag.
    flipped[30] = flipped[30] == '0' ? '1' : '0';
    std::string badTag = sealed;
    badTag.back() = badTag.back() == 'F' ? 'E' : 'F';
    // Beside the wrong key and the changed digits there are texts one byte short, one digit short
    // and one byte too long, one with a letter that is no digit, and one of 54 digits, two fewer
    // than the shortest sealed value. No case may return a part of the text.
    const std::pair<std::string, std::string> cases[] = {
        {sealed, KeyB},
        {flipped, KeyA},
        {badTag, KeyA},
        {sealed.substr(0, sealed.size() - 2), KeyA},
        {sealed.substr(0, sealed.size() - 1), KeyA},
        {sealed + "00", KeyA},
        {"G" + sealed.substr(1), KeyA},
        {std::string(SealedHexLength(0) - 2, '0'), KeyA},
        {"", KeyA},
        {"0123456789ABCDEF", KeyA},
    };
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DecipherSettingsValue(text, key), EConvertError);
    }
}

TEST(SettingsCipher, KeysAreExactly64HexDigits)
{
    EXPECT_EQ(SettingsKeyFromHex(DefaultSettingsKey).size(), SettingsKeySize);
    // The lengths 62 and 66 are one byte off on either side, and the last text has the right
    // length but ends in a letter that is no digit.
    const std::string bad[] = {"", std::string(62, 'A'), std::string(66, 'A'), std::string(63, 'A') + "G"};
    for (const std::string& hex : bad) {
        SCOPED_TRACE(hex);
        EXPECT_THROW(SettingsKeyFromHex(hex), EConvertError);
    }
    EXPECT_THROW(EncipherSettingsValue("x", "short key"), EConvertError);
    // The value itself is properly sealed under KeyA, so it is the length of the key that is
    // refused.
    EXPECT_THROW(DecipherSettingsValue(EncipherSettingsValue("x", KeyA), "short key"), EConvertError);
}

TEST(SettingsCipher, AnIniFileMaySetAKeyOfItsOwn)
{
    TDBSafeMemIniFile ini;
    // No entry is not an error, and the caller can tell it from an unusable entry, which throws
    // below.
    EXPECT_EQ(ReadSettingsKey(ini), std::nullopt);

    ini.SetText("[SECURITY]\nSettingsKey=00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF\n");
    // The digits are those of KeyA with the case of the letters swapped, so the comparison is one
    // of key bytes and not of text.
    EXPECT_EQ(ReadSettingsKey(ini), KeyA);

    // No file has to exist under this path. SetText supplies the content, and the path stays with
    // the object so that the error message can name it.
    TDBSafeMemIniFile broken("/somewhere/kvclient.ini");
    broken.SetText("[SECURITY]\nSettingsKey=not hex\n");
    try {
        ReadSettingsKey(broken);
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& error) {
        EXPECT_NE(std::string(error.what()).find("/somewhere/kvclient.ini"), std::string::npos)
            << error.what();
    }
}

TEST(SettingsCipher, TheInstallationKeyFileIsMadeOwnerOnlyOnceAndKept)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("settingskey");
    const std::filesystem::path file = folder / InstallationKeyFileName;
    const std::string made = LoadOrCreateInstallationKey(file);
    EXPECT_EQ(made.size(), SettingsKeySize);
    EXPECT_EQ(TestSupport::FileMode(file), 0600u);
    const std::string text = TestSupport::ReadFile(file);
    // The file holds two digits for each byte of the key and one more byte after them, 65 in all
    // for a key of 32 bytes.
    EXPECT_EQ(text.size(), 2 * SettingsKeySize + 1);
    EXPECT_EQ(SettingsKeyFromHex(text.substr(0, 2 * SettingsKeySize)), made);
    EXPECT_EQ(LoadOrCreateInstallationKey(file), made) << "the second start keeps the key";
    EXPECT_NE(LoadOrCreateInstallationKey(folder / "other.key"), made) << "each installation its own";
    std::filesystem::remove(folder / "other.key");
    // With other.key removed, the key file should be the only entry. A file left over from writing
    // either key would make it two.
    EXPECT_EQ(std::vector(std::filesystem::directory_iterator(folder), {}).size(), 1u) << "no stage left";
}

TEST(SettingsCipher, AnInstallationKeyFileThatIsNoKeyOrOpenToOthersIsRefusedAndKept)
{
    const std::filesystem::path file = TestSupport::FreshTestFolder("settingskey") / InstallationKeyFileName;
    // This content is accepted at the end of the test, CRLF included, so the two cases that use it
    // fail because of their mode alone.
    const std::string good = std::string(64, 'A') + "\r\n";
    const std::pair<std::string, std::filesystem::perms> cases[] = {
        {"", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
        {std::string(63, 'A') + "\n", std::filesystem::perms::owner_read},
        {std::string(64, 'G'), std::filesystem::perms::owner_read},
        {good, std::filesystem::perms::owner_read | std::filesystem::perms::group_read},
        {good, std::filesystem::perms::owner_all | std::filesystem::perms::others_read},
    };
    for (const auto& [content, mode] : cases) {
        SCOPED_TRACE(content);
        TestSupport::WriteFile(file, content);
        // The mode is set after writing, so each case has exactly the one listed, whatever mode
        // the file had before.
        std::filesystem::permissions(file, mode);
        try {
            LoadOrCreateInstallationKey(file);
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        }
        // A new key in place of the old file would make values already enciphered under the old
        // key unreadable, so refusing must leave the content alone.
        EXPECT_EQ(TestSupport::ReadFile(file), content) << "never replaced";
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // The file still holds the last case's content, and with the mode narrowed to reading by the
    // owner it is accepted. Its 64 digits "A" make 32 bytes of 0xAA.
    EXPECT_EQ(LoadOrCreateInstallationKey(file), std::string(SettingsKeySize, '\xAA'));
}
