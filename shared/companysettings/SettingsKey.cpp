/*
 * Moves scalar settings between the INI text and the fields of a TMySettings, driven by tables of
 * TSettingsKey. Both directions visit a key's member pointer and choose the INI call by the
 * field's type, so the table entry alone ties section, name, field, rule and text form together.
 * Reading decodes text and applies integer rules, while writing only encodes. The two share
 * UndecipheredSecrets in the settings: a read records a secret it could not decipher, and a later
 * write from the same settings puts the stored text back.
 */
#include "shared/companysettings/SettingsKey.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/lists/DocumentLanguageCode.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/SettingsCipher.h"

namespace Companysettings {

using Velmocommons::TAppSettingsBase;
using Velmocommons::TDBSafeMemIniFile;

namespace {

// Trimmed and Token text is not trimmed here, since trimming belongs to the read.
std::string StoredText(const std::string& value, TTextForm form)
{
    switch (form) {
    case TTextForm::Coded:
        return TAppSettingsBase::EncodeSpecialChars(value);
    case TTextForm::Secret:
    case TTextForm::Token:
        return TAppSettingsBase::EncodeString(value);
    case TTextForm::Plain:
    case TTextForm::Trimmed:
        break;
    }
    return value;
}

// The section is part of the name so that equal key names in two sections keep separate entries in
// UndecipheredSecrets.
std::string SecretName(const TSettingsKey& key)
{
    return std::string(key.Section) + "/" + std::string(key.Key);
}

bool IsSecret(TTextForm form)
{
    return form == TTextForm::Secret || form == TTextForm::Token;
}

void ReadSecret(TMySettings& settings, std::string& value, const std::string& stored, const TSettingsKey& key)
{
    const std::string name = SecretName(key);
    // Drops the record of an earlier failed read first; after a successful read a leftover entry
    // could make WrittenText return outdated stored text.
    settings.UndecipheredSecrets.erase(name);
    try {
        const std::string text = TAppSettingsBase::DecodeString(stored);
        value = key.Form == TTextForm::Token ? Velmocommons::AnsiTrimText(text) : text;
    } catch (const Velmocommons::EConvertError&) {
        // A token that was stored unenciphered is accepted trimmed, and the next write enciphers
        // it.
        if (key.Form == TTextForm::Token && !Velmocommons::IsEncipheredSettingsValue(stored)) {
            value = Velmocommons::AnsiTrimText(stored);
            return;
        }
        // The field keeps its current value, which is recorded beside the stored text so that
        // WrittenText can tell whether the field has changed since.
        settings.UndecipheredSecrets[name] = {stored, value};
    }
}

void ReadText(TMySettings& settings, std::string& value, const std::string& stored, const TSettingsKey& key)
{
    switch (key.Form) {
    case TTextForm::Secret:
    case TTextForm::Token:
        ReadSecret(settings, value, stored, key);
        return;
    case TTextForm::Plain:
        value = stored;
        return;
    case TTextForm::Coded:
        value = TAppSettingsBase::DecodeSpecialChars(stored);
        return;
    case TTextForm::Trimmed:
        value = Velmocommons::AnsiTrimText(stored);
        return;
    }
}

// An undeciphered secret goes back as it was stored until its field is given another value.
std::string WrittenText(const TMySettings& settings, const std::string& value, const TSettingsKey& key)
{
    if (IsSecret(key.Form)) {
        const auto kept = settings.UndecipheredSecrets.find(SecretName(key));
        // The test is by value: a field that was empty when the read failed and is still empty
        // gets its stored text back, while one since set to "abc" is enciphered afresh.
        if (kept != settings.UndecipheredSecrets.end() && kept->second.ValueWhenRead == value) {
            return kept->second.Stored;
        }
    }
    return StoredText(value, key.Form);
}

// Both bounds are inclusive: under Range(1, 5, 3) a read 5 stays and a 6 becomes 3. NoRule spans
// the whole 64-bit range and so lets every value through.
template <typename T> T ApplyRule(T read, T current, const TKeyRule& rule)
{
    const auto value = static_cast<std::int64_t>(read);
    // Tested before the bounds because DocLanguageRule leaves them wide open, and they would
    // accept any number.
    if (rule.DocLanguage) {
        return IsDocumentLanguageCode(value) ? read : current;
    }
    return value < rule.Lo || value > rule.Hi ? static_cast<T>(rule.Replacement) : read;
}

} // namespace

void ReadSettingsKeys(TMySettings& settings, const TDBSafeMemIniFile& ini, std::span<const TSettingsKey> keys)
{
    for (const TSettingsKey& key : keys) {
        std::visit(
            [&](auto member) {
                auto& value = settings.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    // Leaves the visitor for this key only. Without the check, the empty default
                    // would reach ReadText and overwrite the field of a missing key.
                    if (!ini.ValueExists(key.Section, key.Key)) {
                        return;
                    }
                    ReadText(settings, value, ini.ReadString(key.Section, key.Key, ""), key);
                } else if constexpr (std::is_same_v<T, bool>) {
                    value = ini.ReadBool(key.Section, key.Key, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    value = ini.ReadFloat(key.Section, key.Key, value);
                } else {
                    const auto read = static_cast<T>(
                        ini.ReadInteger(key.Section, key.Key, static_cast<std::int32_t>(value)));
                    // The rule also sees the default, so a missing key keeps the current value
                    // only if that value satisfies the rule.
                    value = ApplyRule(read, value, key.Rule);
                }
            },
            key.Member);
    }
}

// No rule is applied on writing: an integer outside its range is stored as it stands and replaced
// at the next read.
void WriteSettingsKeys(const TMySettings& settings, TDBSafeMemIniFile& ini, std::span<const TSettingsKey> keys)
{
    for (const TSettingsKey& key : keys) {
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    ini.WriteString(key.Section, key.Key, WrittenText(settings, value, key));
                } else if constexpr (std::is_same_v<T, bool>) {
                    ini.WriteBool(key.Section, key.Key, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    ini.WriteFloat(key.Section, key.Key, value);
                } else {
                    ini.WriteInteger(key.Section, key.Key, static_cast<std::int32_t>(value));
                }
            },
            key.Member);
    }
}

} // namespace Companysettings
