#include "shared/foundation/settings/AppSettingsBase.h"

#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/settings/SettingsCipher.h"
#include "shared/foundation/text/StrUtils.h"

#include "shared/foundation/application/Exceptions.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>

namespace Velmocommons {

namespace {

// The stored forms of line feed, carriage return, space and double quote (U+00FA, U+0171, U+00F7,
// U+016F), and the escape mark U+00A4 that keeps literal marks and control characters apart from
// them. Every mark is two bytes of UTF-8.
struct TMark
{
    std::string_view Text;
    char Stands;
};
constexpr std::array<TMark, 4> Marks = {
    {{"\xC3\xBA", '\n'}, {"\xC5\xB1", '\r'}, {"\xC3\xB7", ' '}, {"\xC5\xAF", '"'}}};
constexpr std::string_view EscapeMark = "\xC2\xA4";
constexpr std::size_t MarkSize = 2;

bool IsControl(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

// Caret notation: "@" for NUL, "A" for 0x01 ... "_" for 0x1F, "?" for DEL.
char CaretLetter(char control)
{
    return static_cast<char>(control ^ 0x40);
}

bool IsCaretLetter(char c)
{
    return (c >= '@' && c <= '_') || c == '?';
}

const TMark* MarkAt(std::string_view text)
{
    for (const TMark& mark : Marks) {
        if (text.starts_with(mark.Text)) {
            return &mark;
        }
    }
    return nullptr;
}

// The mark (escape mark included) that text starts with; empty when none.
std::string_view LeadingMark(std::string_view text)
{
    if (const TMark* mark = MarkAt(text)) {
        return mark->Text;
    }
    return text.starts_with(EscapeMark) ? EscapeMark : std::string_view();
}

const TMark* MarkStandingFor(char c)
{
    for (const TMark& mark : Marks) {
        if (mark.Stands == c) {
            return &mark;
        }
    }
    return nullptr;
}

std::string CurrentLocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const char* separator = UserFormatSettings().timeSeparator.c_str();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d%s%02d%s%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, separator, local.tm_min, separator,
                  local.tm_sec);
    return text;
}

} // namespace

void TAppSettingsBase::LoadFromIni(TDBSafeMemIniFile& ini)
{
    DoLoad(ini);
    if (FOnExtSettingsIniLoadProc) {
        FOnExtSettingsIniLoadProc(*this, ini);
    }
    if (FOnExtSettingsIniLoadEvent) {
        FOnExtSettingsIniLoadEvent(*this, ini);
    }
}

void TAppSettingsBase::SaveToIni(TDBSafeMemIniFile& ini) const
{
    if (FIncludeHeader) {
        DoWriteHeader(ini);
    }
    DoSave(ini);
    if (FOnExtSettingsIniSaveProc) {
        FOnExtSettingsIniSaveProc(*this, ini);
    }
    if (FOnExtSettingsIniSaveEvent) {
        FOnExtSettingsIniSaveEvent(*this, ini);
    }
}

void TAppSettingsBase::DoWriteHeader(TDBSafeMemIniFile& ini) const
{
    ini.WriteString("HEAD", "CreationDateTime", CurrentLocalTimeText());
}

void TAppSettingsBase::LoadFromFile(const std::filesystem::path& APath)
{
    if (!std::filesystem::exists(APath)) {
        return;
    }
    TDBSafeMemIniFile ini(APath);
    LoadFromIni(ini);
}

void TAppSettingsBase::SaveToFile(const std::filesystem::path& APath) const
{
    TDBSafeMemIniFile ini(APath);
    SaveToIni(ini);
    ini.UpdateFile();
}

// The INI text is made and read in memory: a temporary file would put secrets on disk for nothing.
void TAppSettingsBase::LoadFromStream(std::string_view AStream)
{
    TDBSafeMemIniFile ini;
    ini.SetText(AStream);
    LoadFromIni(ini);
}

void TAppSettingsBase::SaveToStream(std::string& AStream) const
{
    TDBSafeMemIniFile ini;
    SaveToIni(ini);
    AStream = ini.GetText();
}

void TAppSettingsBase::LoadFromRegistry(std::string_view APath)
{
    TDBSafeMemIniFile ini(RegistryFile());
    DoLoad(TRegistryKey{ini, std::string(APath)});
}

void TAppSettingsBase::SaveToRegistry(std::string_view APath) const
{
    TDBSafeMemIniFile ini(RegistryFile());
    DoSave(TRegistryKey{ini, std::string(APath)});
    ini.UpdateFile();
}

std::vector<std::string> TAppSettingsBase::AsStrings() const
{
    std::string stream;
    SaveToStream(stream);
    return ResourceBytesToLines(stream);
}

void TAppSettingsBase::FromStrings(const std::vector<std::string>& AStrings)
{
    std::string stream;
    for (const std::string& line : AStrings) {
        stream += line + "\n";
    }
    LoadFromStream(stream);
}

std::string TAppSettingsBase::AsString() const
{
    std::string text;
    for (const std::string& line : AsStrings()) {
        text += line + "\n";
    }
    return text;
}

void TAppSettingsBase::FromString(std::string_view AString)
{
    FromStrings({std::string(AString)});
}

std::filesystem::path TAppSettingsBase::RegistryFile()
{
    return MyApp().GetConfigDirectory() + "registry.ini";
}

// Registry values may hold any character, so the store keeps them escaped.
bool TAppSettingsBase::ReadBool(const TRegistryKey& key, std::string_view name, bool def) const
{
    return key.Ini.ReadBool(key.Path, name, def);
}

void TAppSettingsBase::WriteBool(const TRegistryKey& key, std::string_view name, bool value) const
{
    key.Ini.WriteBool(key.Path, name, value);
}

std::string TAppSettingsBase::ReadString(const TRegistryKey& key, std::string_view name,
                                         std::string_view def) const
{
    return key.Ini.ValueExists(key.Path, name) ? DecodeSpecialChars(key.Ini.ReadString(key.Path, name, def))
                                               : std::string(def);
}

void TAppSettingsBase::WriteString(const TRegistryKey& key, std::string_view name,
                                   std::string_view value) const
{
    key.Ini.WriteString(key.Path, name, EncodeSpecialChars(value));
}

std::int32_t TAppSettingsBase::ReadInteger(const TRegistryKey& key, std::string_view name,
                                           std::int32_t def) const
{
    return key.Ini.ReadInteger(key.Path, name, def);
}

void TAppSettingsBase::WriteInteger(const TRegistryKey& key, std::string_view name, std::int32_t value) const
{
    key.Ini.WriteInteger(key.Path, name, value);
}

std::string TAppSettingsBase::EncodeSpecialChars(std::string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    while (!text.empty()) {
        if (const std::string_view mark = LeadingMark(text); !mark.empty()) {
            encoded += EscapeMark;
            encoded += mark;
            text.remove_prefix(MarkSize);
            continue;
        }
        const char c = text.front();
        if (const TMark* mark = MarkStandingFor(c)) {
            encoded += mark->Text;
        } else if (IsControl(c)) {
            encoded += EscapeMark;
            encoded += CaretLetter(c);
        } else {
            encoded += c;
        }
        text.remove_prefix(1);
    }
    return encoded;
}

std::string TAppSettingsBase::DecodeSpecialChars(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(EscapeMark) && text.size() > MarkSize) {
            const std::string_view escaped = text.substr(MarkSize);
            if (const std::string_view mark = LeadingMark(escaped); !mark.empty()) {
                decoded += mark;
                text.remove_prefix(2 * MarkSize);
                continue;
            }
            if (IsCaretLetter(escaped.front())) {
                decoded += CaretLetter(escaped.front());
                text.remove_prefix(MarkSize + 1);
                continue;
            }
        }
        if (const TMark* mark = MarkAt(text)) {
            decoded += mark->Stands;
            text.remove_prefix(MarkSize);
            continue;
        }
        decoded += text.front();
        text.remove_prefix(1);
    }
    return decoded;
}

namespace {

std::mutex InstallationKeyLock;
std::string InstallationKeyBytes;

} // namespace

void TAppSettingsBase::SetInstallationKey(std::string key)
{
    if (!key.empty() && key.size() != SettingsKeySize) {
        throw EConvertError("The settings key must be " + std::to_string(SettingsKeySize) + " bytes long.");
    }
    const std::scoped_lock lock(InstallationKeyLock);
    InstallationKeyBytes = std::move(key);
}

std::string TAppSettingsBase::StringEncodingKey()
{
    const TMyApplication& application = MyApp();
    if (!application.IniFile().empty()) {
        // A program run without a home folder (a service user without HOME and passwd entry) has no
        // INI file of its own to set a key.
        std::string configFolder;
        try {
            configFolder = application.GetConfigDirectory();
        } catch (const EFileError&) {
        }
        if (!configFolder.empty()) {
            if (std::optional<std::string> own =
                    ReadSettingsKey(TDBSafeMemIniFile(configFolder + application.IniFile()))) {
                return std::move(*own);
            }
        }
    }
    {
        const std::scoped_lock lock(InstallationKeyLock);
        if (!InstallationKeyBytes.empty()) {
            return InstallationKeyBytes;
        }
    }
    return SettingsKeyFromHex(DefaultSettingsKey);
}

std::string TAppSettingsBase::EncodeString(std::string_view text)
{
    return text.empty() ? std::string() : EncipherSettingsValue(text, StringEncodingKey());
}

std::string TAppSettingsBase::DecodeString(std::string_view hex)
{
    if (hex.empty()) {
        return {};
    }
    const std::string key = StringEncodingKey();
    try {
        return DecipherSettingsValue(hex, key);
    } catch (const EConvertError&) {
        const std::string builtIn = SettingsKeyFromHex(DefaultSettingsKey);
        if (key == builtIn) {
            throw;
        }
        return DecipherSettingsValue(hex, builtIn);
    }
}

} // namespace Velmocommons
