/*
 * Reads and writes one integer in an INI file, opening the file anew on each call; both directions
 * share the constants below.
 */
#include "client/framework/languages/GUILanguageSetting.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

namespace Velmocommons {

constexpr std::string_view GUILanguageSection = "LANGUAGE";
constexpr std::string_view GUILanguageKey = "GUILanguage";

int LoadGUILanguageSetting(const std::filesystem::path& iniFile)
{
    return TDBSafeMemIniFile(iniFile).ReadInteger(GUILanguageSection, GUILanguageKey, -1);
}

// The code is stored as given, without a check against the registered languages.
void SaveGUILanguageSetting(const std::filesystem::path& iniFile, int code)
{
    TDBSafeMemIniFile ini(iniFile);
    ini.WriteInteger(GUILanguageSection, GUILanguageKey, code);
    ini.UpdateFile();
}

} // namespace Velmocommons
