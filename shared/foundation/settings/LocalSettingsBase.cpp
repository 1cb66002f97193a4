/*
 * Moves the server address, the list of used addresses, the port and the SSL choice between memory
 * and an INI file. The file methods only wrap LoadFromIni and SaveToIni. Loaded addresses pass
 * through AddServer, which drops repeats that differ only in letter case.
 */
#include "shared/foundation/settings/LocalSettingsBase.h"

#include "shared/foundation/text/StrUtils.h"

#include <algorithm>

namespace Velmocommons {

namespace {

constexpr std::string_view Section = "SERVER";
constexpr std::string_view PathKey = "Path";

std::string NumberedPathKey(std::size_t number)
{
    return std::string(PathKey) + std::to_string(number);
}

} // namespace

void TLocalSettingsBase::LoadFromIni(const TDBSafeMemIniFile& ini)
{
    FPath = ini.ReadString(Section, PathKey, FPath);
    FServerList.clear();
    std::size_t number = 1;
    // A key that is present but empty still moves the count on: with Path1=a, Path2 empty and
    // Path3=b both a and b are listed, while without Path2 the reading stops after a.
    for (; ini.ValueExists(Section, NumberedPathKey(number)); ++number) {
        const std::string address = ini.ReadString(Section, NumberedPathKey(number), "");
        if (!address.empty()) {
            AddServer(address);
        }
    }
    // The number is still 1 only when there was no Path1, not even an empty one.
    if (number == 1 && ini.ValueExists(Section, PathKey) && !FPath.empty()) {
        AddServer(FPath);
    }
    FPort = ini.ReadInteger(Section, "Port", FPort);
    FUseSSL = ini.ReadBool(Section, "UseSSL", FUseSSL);
}

void TLocalSettingsBase::SaveToIni(TDBSafeMemIniFile& ini) const
{
    ini.WriteString(Section, PathKey, FPath);
    for (std::size_t index = 0; index < FServerList.size(); ++index) {
        ini.WriteString(Section, NumberedPathKey(index + 1), FServerList[index]);
    }
    ini.WriteInteger(Section, "Port", FPort);
    ini.WriteBool(Section, "UseSSL", FUseSSL);
}

std::string TLocalSettingsBase::GetServer(int index) const
{
    return index >= 0 && index < GetServerCount() ? FServerList[static_cast<std::size_t>(index)]
                                                  : std::string();
}

int TLocalSettingsBase::GetServerCount() const
{
    return static_cast<int>(FServerList.size());
}

void TLocalSettingsBase::LoadFromFile(const std::filesystem::path& path)
{
    if (std::filesystem::exists(path)) {
        LoadFromIni(TDBSafeMemIniFile(path));
    }
}

void TLocalSettingsBase::SaveToFile(const std::filesystem::path& path) const
{
    // The constructor reads the file that is already there, which is how foreign keys outlive the
    // rewrite in UpdateFile.
    TDBSafeMemIniFile ini(path);
    SaveToIni(ini);
    ini.UpdateFile();
}

void TLocalSettingsBase::AddServer(std::string_view address)
{
    const std::string wanted = AnsiUpperText(address);
    if (std::ranges::none_of(FServerList,
                             [&](const std::string& entry) { return AnsiUpperText(entry) == wanted; })) {
        FServerList.emplace_back(address);
    }
}

} // namespace Velmocommons
