/*
 * Keeps the interface language's code in the client's INI file, read and written under one section
 * and key.
 */
#include "client/app/startup/ClientLanguageSetting.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

namespace Velmocommons {

namespace {

constexpr std::string_view Section = "LANGUAGE";
constexpr std::string_view Key = "GUILanguage";

} // namespace

int LoadGUILanguageSetting(const std::filesystem::path& iniFile)
{
    // A missing key gives -1; ChooseGUILanguage asks the user when no registered language has the
    // code.
    return TDBSafeMemIniFile(iniFile).ReadInteger(Section, Key, -1);
}

void SaveGUILanguageSetting(const std::filesystem::path& iniFile, int code)
{
    TDBSafeMemIniFile ini(iniFile);
    ini.WriteInteger(Section, Key, code);
    ini.UpdateFile();
}

} // namespace Velmocommons
