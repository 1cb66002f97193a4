#pragma once

#include <filesystem>

// The interface language chosen on this machine, kept in the program's INI file (section
// "LANGUAGE", key "GUILanguage"): the client's until the company settings hold it, and kvmanager's.
// -1 when none was chosen.
namespace Velmocommons {

int LoadGUILanguageSetting(const std::filesystem::path& iniFile);
void SaveGUILanguageSetting(const std::filesystem::path& iniFile, int code);

} // namespace Velmocommons
