#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Companysettings {

class TMySettings;

// How a text key is stored.
enum class TTextForm : std::uint8_t {
    Plain,
    // Line breaks, spaces and double quotes kept through the special-character coding.
    Coded,
    // Trimmed when read.
    Trimmed,
    // Enciphered with the settings cipher; an empty value stays empty, and a value that does not
    // decipher keeps the current one and is written back as it was stored.
    Secret,
    // Enciphered and trimmed; a stored value that is not in the cipher's form is taken as it is, and
    // one in that form that does not decipher is kept as a Secret is.
    Token,
};

// What a load does with an integer read: a value outside Lo..Hi becomes Replacement. DocLanguage:
// a value that is no document language code keeps the current one instead.
struct TKeyRule
{
    std::int64_t Lo = std::numeric_limits<std::int64_t>::min();
    std::int64_t Hi = std::numeric_limits<std::int64_t>::max();
    std::int64_t Replacement = 0;
    bool DocLanguage = false;
};

inline constexpr TKeyRule NoRule{};
constexpr TKeyRule Range(std::int64_t lo, std::int64_t hi, std::int64_t replacement)
{
    return {lo, hi, replacement, false};
}
constexpr TKeyRule AtLeast(std::int64_t lo, std::int64_t replacement)
{
    return {lo, std::numeric_limits<std::int64_t>::max(), replacement, false};
}
inline constexpr TKeyRule DocLanguageRule{std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max(), 0, true};

// One scalar key of the settings text and the field that holds it. A missing key keeps the field's
// value; booleans are 1 and 0, integers decimal, doubles in the locale-free INI float form.
struct TSettingsKey
{
    using TMember = std::variant<bool TMySettings::*, std::int32_t TMySettings::*, std::uint32_t TMySettings::*, std::int64_t TMySettings::*,
                                 double TMySettings::*, std::string TMySettings::*>;

    std::string_view Section;
    std::string_view Key;
    TMember Member;
    TKeyRule Rule = NoRule;
    TTextForm Form = TTextForm::Plain;
};

// Reads the keys in order into the settings, applying each key's rule.
void ReadSettingsKeys(TMySettings& settings, const Velmocommons::TDBSafeMemIniFile& ini,
                      std::span<const TSettingsKey> keys);
void WriteSettingsKeys(const TMySettings& settings, Velmocommons::TDBSafeMemIniFile& ini,
                       std::span<const TSettingsKey> keys);

} // namespace Companysettings
