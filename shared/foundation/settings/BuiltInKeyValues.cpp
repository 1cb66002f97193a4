#include "shared/foundation/settings/BuiltInKeyValues.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"

#include <functional>

namespace Velmocommons {

namespace {

// Calls visit for every value of the text; false when the text is no INI text.
bool VisitValues(TDBSafeMemIniFile& ini, std::string_view text,
                 const std::function<void(const std::string&, const std::string&, const std::string&)>& visit)
{
    try {
        ini.SetText(text);
    } catch (const EConvertError&) {
        return false;
    }
    for (const std::string& section : ini.ReadSections()) {
        for (const std::string& ident : ini.ReadSection(section)) {
            visit(section, ident, ini.ReadString(section, ident, ""));
        }
    }
    return true;
}

} // namespace

std::optional<std::string> ReencipherBuiltInKeyValues(std::string_view text, std::string_view key)
{
    const std::string builtIn = SettingsKeyFromHex(DefaultSettingsKey);
    if (key == builtIn) {
        return std::nullopt;
    }
    TDBSafeMemIniFile ini;
    bool changed = false;
    const bool parsed = VisitValues(ini, text, [&](const std::string& section, const std::string& ident,
                                                   const std::string& value) {
        if (!IsEncipheredSettingsValue(value)) {
            return;
        }
        try {
            ini.WriteString(section, ident, EncipherSettingsValue(DecipherSettingsValue(value, builtIn), key));
            changed = true;
        } catch (const EConvertError&) {
            // Under another key, or no ciphertext at all: kept as it is.
        }
    });
    return parsed && changed ? std::optional<std::string>(ini.GetText()) : std::nullopt;
}

bool HoldsEncipheredValues(std::string_view text)
{
    TDBSafeMemIniFile ini;
    bool found = false;
    VisitValues(ini, text, [&](const std::string&, const std::string&, const std::string& value) {
        found = found || IsEncipheredSettingsValue(value);
    });
    return found;
}

} // namespace Velmocommons
