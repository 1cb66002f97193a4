/*
 * Pins down what TAppSettingsBase gives its derived classes: the escaping of free text, the limits
 * for numbers, the file, stream, text and registry forms, the extension hooks and the choice of
 * the key for secrets. TTestSettings plays the derived class, and ChangedSettings fills it with
 * values that differ from the defaults in every field, so a field that is not loaded shows up in
 * the comparison. Tests that write the client's INI file change the key that secrets are
 * enciphered under.
 */
#include "shared/foundation/settings/AppSettingsBase.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include "testsupport/files/SettingsTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace Velmocommons;
namespace fs = std::filesystem;

namespace {

// Settings as a derived class writes them: a free text escaped, a secret enciphered, plain numbers.
class TTestSettings : public TAppSettingsBase
{
public:
    // These are also what a load falls back to, since DoLoad passes each field's present value as
    // the default.
    std::string Note = "default note";
    std::string Password;
    std::int32_t Count = 1;
    double Rate = 0.5;
    bool Flag = false;

    bool operator==(const TTestSettings& other) const
    {
        return Note == other.Note && Password == other.Password && Count == other.Count &&
               Rate == other.Rate && Flag == other.Flag;
    }

protected:
    void DoLoad(TDBSafeMemIniFile& ini) override
    {
        // The default is encoded as well, because the result is decoded whether it was stored or
        // not; a plain default such as "¤I" would come back as a tab.
        Note = DecodeSpecialChars(ini.ReadString("TEST", "Note", EncodeSpecialChars(Note)));
        Password = DecodeString(ini.ReadString("TEST", "Password", EncodeString(Password)));
        Count = ini.ReadInteger("TEST", "Count", Count);
        Rate = ini.ReadFloat("TEST", "Rate", Rate);
        Flag = ini.ReadBool("TEST", "Flag", Flag);
    }
    void DoSave(TDBSafeMemIniFile& ini) const override
    {
        ini.WriteString("TEST", "Note", EncodeSpecialChars(Note));
        ini.WriteString("TEST", "Password", EncodeString(Password));
        ini.WriteInteger("TEST", "Count", Count);
        ini.WriteFloat("TEST", "Rate", Rate);
        ini.WriteBool("TEST", "Flag", Flag);
    }
    void DoLoad(const TRegistryKey& key) override
    {
        // The registry form carries three of the five fields. Password and Rate are left out, so
        // its round trip is checked field by field, not with the equality operator.
        Note = ReadString(key, "Note", Note);
        Count = ReadInteger(key, "Count", Count);
        Flag = ReadBool(key, "Flag", Flag);
    }
    void DoSave(const TRegistryKey& key) const override
    {
        WriteString(key, "Note", Note);
        WriteInteger(key, "Count", Count);
        WriteBool(key, "Flag", Flag);
    }
};

// Every ASCII character, the four stored marks and the escape mark, alone and in company.
std::vector<std::string> SpecialTexts()
{
    // The entry with a zero byte needs its length given, as a plain literal would end there.
    // "\xC3" is the first byte of a two-byte UTF-8 character without its second, so text that is
    // not valid UTF-8 must survive too.
    std::vector<std::string> texts = {
        "",
        "ú",
        "ű",
        "÷",
        "ů",
        "¤",
        "¤¤",
        "¤A",
        "¤ú",
        "úűů÷",
        "line 1\r\nline 2\n\"quoted\" text\r",
        "  spaces at both ends  ",
        "a=b [c] \\d\\ ;e",
        "\t\x01\x1B\x7F",
        std::string("\0", 1),
        "zażółć gęślą jaźń",
        "\xC3",
        "ends with mark ¤",
    };
    std::string ascii;
    for (int c = 0; c < 128; ++c) {
        ascii += static_cast<char>(c);
    }
    texts.push_back(ascii);
    return texts;
}

TTestSettings ChangedSettings()
{
    TTestSettings settings;
    // Holds the characters that have stored marks, the marks themselves, the escape mark, a tab,
    // and a space at the end that INI reading would drop from an unquoted value.
    settings.Note = "Dzień dobry,\r\n\"Firma\" ú ű ÷ ů ¤ = [x] \\ \t end ";
    settings.Password = "tajne hasło ÷";
    settings.Count = -42;
    // A power of two, so its short decimal text gives back the same double and the exact
    // comparison holds.
    settings.Rate = 0.125;
    settings.Flag = true;
    return settings;
}

// The installation key is process-wide: a test that sets it leaves none behind.
struct TInstallationKeyReset
{
    ~TInstallationKeyReset() { TAppSettingsBase::SetInstallationKey({}); }
};

class AppSettingsTest : public SettingsTestFolder
{
protected:
    fs::path ClientIni() const { return ConfigFolder() / "kvclient.ini"; }
};

} // namespace

TEST(SpecialChars, EveryTextComesBackAndItsStoredFormHoldsNoBreakSpaceQuoteOrControl)
{
    for (const std::string& text : SpecialTexts()) {
        SCOPED_TRACE(text);
        const std::string encoded = TAppSettingsBase::EncodeSpecialChars(text);
        EXPECT_EQ(TAppSettingsBase::DecodeSpecialChars(encoded), text);
        // The cast matters where char is signed: the bytes of UTF-8 letters would be negative
        // there and count as lying below the space.
        EXPECT_TRUE(std::ranges::none_of(encoded, [](char c) {
            return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\x7F';
        })) << encoded;
    }
}

TEST(SpecialChars, StoredFormKeepsTheFourMarksOfEarlierFiles)
{
    // Space is stored as ÷, carriage return as ű, line feed as ú and the double quote as ů.
    // Changing one of them would make files already written read back differently.
    EXPECT_EQ(TAppSettingsBase::EncodeSpecialChars("a b\r\n\"c\""), "a÷bűúůců");
    // A mark that occurs in the text itself gets ¤ before it, and ¤ is doubled. The tab, code 9,
    // becomes ¤ and I, code 73, which is 64 higher.
    EXPECT_EQ(TAppSettingsBase::EncodeSpecialChars("tab\tú¤"), "tab¤I¤ú¤¤");
    // An escape mark that begins no known pair is kept as it stands: at the end, before a space or
    // before 1.
    const std::pair<const char*, const char*> stored[] = {
        {"a÷bűúůců", "a b\r\n\"c\""},
        {"price ¤ 10", "price ¤ 10"},
        {"¤", "¤"},
        {"¤1", "¤1"},
        {"¤I", "\t"},
        {"¤÷", "÷"},
    };
    for (const auto& [text, decoded] : stored) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TAppSettingsBase::DecodeSpecialChars(text), decoded);
    }
}

TEST(IntegralRange, ValuesOutsideTheRangeOrOddBecomeTheMinimum)
{
    // A value that is too large gives the minimum too, not the nearest bound: 150 in 1 to 100
    // becomes 1, while 100 itself still belongs to the range.
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralRange(150, 1, 100), 1);
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralRange(-5, 1, 100), 1);
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralRange(100, 1, 100), 100);
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralRange(7u, 8u, 9u), 8u);
    // 7 and 33 lie within 2 to 64 but are no powers of two, and 128 is one but lies outside; each
    // becomes 2.
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralExponentialRange(7, 2, 64), 2);
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralExponentialRange(128, 2, 64), 2);
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralExponentialRange(16, 2, 64), 16);
    EXPECT_EQ(TAppSettingsBase::EnsureIntegralExponentialRange(33u, 2u, 64u), 2u);
}

TEST_F(AppSettingsTest, FileStreamAndTextFormsRoundTripWithHeader)
{
    const TTestSettings saved = ChangedSettings();
    const fs::path path = FFolder / "settings.ini";
    saved.SaveToFile(path);
    std::string stream;
    saved.SaveToStream(stream);

    TTestSettings fromFile;
    fromFile.LoadFromFile(path);
    TTestSettings fromStream;
    fromStream.LoadFromStream(stream);
    TTestSettings fromStrings;
    fromStrings.FromStrings(saved.AsStrings());
    TTestSettings fromString;
    fromString.FromString(saved.AsString());
    for (const TTestSettings* loaded : {&fromFile, &fromStream, &fromStrings, &fromString}) {
        EXPECT_TRUE(*loaded == saved);
    }

    EXPECT_EQ(saved.AsStrings().front(), "[HEAD]");
    TDBSafeMemIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"HEAD", "TEST"}));
    const std::string separator = UserFormatSettings().timeSeparator;
    // The time in the header uses the user's separator, so a fixed colon could fail under some
    // locales.
    const std::regex pattern("\\d{4}-\\d\\d-\\d\\d \\d\\d" + separator + "\\d\\d" + separator + "\\d\\d");
    EXPECT_TRUE(std::regex_match(ini.ReadString("HEAD", "CreationDateTime", ""), pattern));
    EXPECT_EQ(FileMode(path), 0600u);
}

TEST_F(AppSettingsTest, HeaderCanBeLeftOutAndAnOldOneStays)
{
    const fs::path path = FFolder / "settings.ini";
    WriteFile(path, "[HEAD]\nCreationDateTime=2001-02-03 04:05:06\n[OTHER]\nKey=kept\n");
    TTestSettings settings = ChangedSettings();
    // Saving without a header leaves the old one alone instead of removing it, and the foreign
    // section stays as well.
    settings.SetIncludeHeader(false);
    settings.SaveToFile(path);

    const TDBSafeMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString("HEAD", "CreationDateTime", ""), "2001-02-03 04:05:06");
    EXPECT_EQ(ini.ReadString("OTHER", "Key", ""), "kept");
    EXPECT_FALSE(settings.AsString().starts_with("[HEAD]"));
}

TEST_F(AppSettingsTest, MissingFileChangesNothingAndMalformedTextIsReported)
{
    // Starting from changed values shows that a missing file does not reset the fields to their
    // defaults.
    TTestSettings settings = ChangedSettings();
    settings.LoadFromFile(FFolder / "missing.ini");
    EXPECT_TRUE(settings == ChangedSettings());

    EXPECT_THROW(settings.FromString("[TEST]\nCount=5\nno equals sign\n"), EConvertError);
    WriteFile(FFolder / "broken.ini", "[TEST]\nbroken\n");
    EXPECT_THROW(settings.LoadFromFile(FFolder / "broken.ini"), EConvertError);
}

TEST_F(AppSettingsTest, HooksRunAfterTheSettingsOwnKeysInOrder)
{
    std::vector<std::string> calls;
    TTestSettings settings;
    const TAppSettingsBase* self = &settings;
    settings.SetOnExtSettingsIniSaveProc([&](const TAppSettingsBase& sender, TDBSafeMemIniFile& ini) {
        EXPECT_EQ(&sender, self);
        EXPECT_TRUE(ini.ValueExists("TEST", "Count"));
        ini.WriteString("EXT", "Value", "from extension");
        calls.push_back("save proc");
    });
    settings.SetOnExtSettingsIniSaveEvent([&](const TAppSettingsBase&, TDBSafeMemIniFile& ini) {
        EXPECT_TRUE(ini.ValueExists("EXT", "Value"));
        calls.push_back("save event");
    });
    settings.SetOnExtSettingsIniLoadProc([&](TAppSettingsBase&, TDBSafeMemIniFile& ini) {
        EXPECT_EQ(ini.ReadString("EXT", "Value", ""), "from extension");
        calls.push_back("load proc");
    });
    settings.SetOnExtSettingsIniLoadEvent(
        [&](TAppSettingsBase&, TDBSafeMemIniFile&) { calls.push_back("load event"); });

    // AsString runs both save hooks and FromString both load hooks, so one line exercises all
    // four, and the load proc finds what the save proc wrote.
    settings.FromString(settings.AsString());
    EXPECT_EQ(calls, (std::vector<std::string>{"save proc", "save event", "load proc", "load event"}));
}

TEST_F(AppSettingsTest, RegistryFormIsAnOwnerOnlyIniFileInTheConfigurationFolder)
{
    EXPECT_EQ(TAppSettingsBase::RegistryFile(), ConfigFolder() / "registry.ini");
    const TTestSettings saved = ChangedSettings();
    saved.SaveToRegistry("Software\\Orvanta\\Test");

    TTestSettings loaded;
    loaded.LoadFromRegistry("Software\\Orvanta\\Test");
    EXPECT_EQ(loaded.Note, saved.Note);
    EXPECT_EQ(loaded.Count, saved.Count);
    EXPECT_EQ(loaded.Flag, saved.Flag);
    EXPECT_EQ(FileMode(ConfigFolder() / "registry.ini"), 0600u);

    TTestSettings untouched;
    untouched.LoadFromRegistry("Software\\Orvanta\\Other");
    EXPECT_TRUE(untouched == TTestSettings());

    // Count is no number here, so the load falls back to the value the object already holds, -42.
    WriteFile(ConfigFolder() / "registry.ini", "[Software\\Orvanta\\Test]\nCount=many\n");
    loaded.LoadFromRegistry("Software\\Orvanta\\Test");
    EXPECT_EQ(loaded.Count, saved.Count) << "an unreadable value gives the default";
}

TEST_F(AppSettingsTest, SecretsAreEncipheredUnderTheIniKeyElseTheInstallationsElseTheDefault)
{
    const TInstallationKeyReset reset;
    const std::string builtIn = SettingsKeyFromHex(DefaultSettingsKey);
    EXPECT_EQ(TAppSettingsBase::StringEncodingKey(), builtIn);
    EXPECT_EQ(TAppSettingsBase::EncodeString(""), "");
    EXPECT_EQ(TAppSettingsBase::DecodeString(""), "");
    const std::string underDefault = TAppSettingsBase::EncodeString("hasło");
    EXPECT_EQ(TAppSettingsBase::DecodeString(underDefault), "hasło");

    const std::string installation(SettingsKeySize, '\x5A');
    TAppSettingsBase::SetInstallationKey(installation);
    EXPECT_EQ(TAppSettingsBase::StringEncodingKey(), installation);
    EXPECT_EQ(TAppSettingsBase::DecodeString(underDefault), "hasło") << "a value from before the key opens";
    const std::string underInstallation = TAppSettingsBase::EncodeString("hasło");
    EXPECT_EQ(DecipherSettingsValue(underInstallation, installation), "hasło");
    EXPECT_THROW(DecipherSettingsValue(underInstallation, builtIn), EConvertError) << "never written under it";

    const std::string ownKey = "0F1E2D3C4B5A69788796A5B4C3D2E1F00F1E2D3C4B5A69788796A5B4C3D2E1F0";
    WriteFile(ClientIni(), "[SERVER]\nPort=4501\n[SECURITY]\nSettingsKey=" + ownKey + "\n");
    EXPECT_EQ(TAppSettingsBase::StringEncodingKey(), SettingsKeyFromHex(ownKey));
    EXPECT_EQ(TAppSettingsBase::DecodeString(underDefault), "hasło");
    // A key in the INI file takes the installation key's place altogether: the built-in key still
    // opens old values, but a value under the installation key no longer opens.
    EXPECT_THROW(TAppSettingsBase::DecodeString(underInstallation), EConvertError);
    const std::string underOwn = TAppSettingsBase::EncodeString("hasło");
    EXPECT_EQ(DecipherSettingsValue(underOwn, SettingsKeyFromHex(ownKey)), "hasło");

    // Swaps one digit for a different one. The 6 bytes of "hasło" make 68 digits, so digit 34
    // falls into byte 17, counted from 0, the last of the ciphertext, and the tag no longer fits.
    std::string damaged = underOwn;
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_THROW(TAppSettingsBase::DecodeString(damaged), EConvertError);

    // Four digits are no key. The call must throw rather than fall back to the installation key,
    // which is still set.
    WriteFile(ClientIni(), "[SECURITY]\nSettingsKey=1234\n");
    EXPECT_THROW(TAppSettingsBase::EncodeString("x"), EConvertError);

    EXPECT_THROW(TAppSettingsBase::SetInstallationKey("short"), EConvertError);
    // An empty key clears the installation key; with no key in the INI file either, the built-in
    // one is back in use.
    TAppSettingsBase::SetInstallationKey({});
    WriteFile(ClientIni(), "[SERVER]\nPort=4501\n");
    EXPECT_EQ(TAppSettingsBase::StringEncodingKey(), builtIn);
}

TEST_F(AppSettingsTest, SecretsSurviveTheSettingsFileUnderTheInstallationKey)
{
    // The key comes from the client's INI file here; 64 times C is a well-formed key of 32 equal
    // bytes.
    WriteFile(ClientIni(), "[SECURITY]\nSettingsKey=" + std::string(64, 'C') + "\n");
    const TTestSettings saved = ChangedSettings();
    const std::string text = saved.AsString();
    EXPECT_EQ(text.find("tajne"), std::string::npos);

    TTestSettings loaded;
    loaded.FromString(text);
    EXPECT_EQ(loaded.Password, saved.Password);

    // Neither the new key nor the built-in one fits the stored password, and the load must report
    // that instead of quietly keeping the old value.
    WriteFile(ClientIni(), "[SECURITY]\nSettingsKey=" + std::string(64, 'D') + "\n");
    EXPECT_THROW(loaded.FromString(text), EConvertError);
}
