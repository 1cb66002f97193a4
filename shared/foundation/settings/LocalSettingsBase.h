#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {

// What a client machine must know to reach the server, kept in the client's local INI file: section
// "SERVER" with "Path" (the address in use), "Path1".."Pathn" (the addresses used, in order), "Port"
// and "UseSSL". Used on the GUI thread only.
class TLocalSettingsBase
{
public:
    TLocalSettingsBase() = default;
    TLocalSettingsBase(const TLocalSettingsBase&) = default;
    TLocalSettingsBase& operator=(const TLocalSettingsBase&) = default;
    virtual ~TLocalSettingsBase() = default;

    const std::string& Path() const { return FPath; }
    void SetPath(std::string path) { FPath = std::move(path); }
    std::int32_t Port() const { return FPort; }
    void SetPort(std::int32_t port) { FPort = port; }
    bool UseSSL() const { return FUseSSL; }
    void SetUseSSL(bool useSSL) { FUseSSL = useSSL; }

    // Missing keys keep the current values. The numbered addresses are read up to the first missing
    // number; empty ones and repeats are skipped. A file with no numbered address lists "Path".
    virtual void LoadFromIni(const TDBSafeMemIniFile& ini);
    virtual void SaveToIni(TDBSafeMemIniFile& ini) const;
    // "" when index is outside the list.
    virtual std::string GetServer(int index) const;
    virtual int GetServerCount() const;
    // A missing file leaves every value as it is.
    virtual void LoadFromFile(const std::filesystem::path& path);
    // Keys of the file that are not written here stay.
    virtual void SaveToFile(const std::filesystem::path& path) const;
    // Appends the address unless the list holds it already, in any letter case.
    virtual void AddServer(std::string_view address);

protected:
    std::string FPath;
    std::vector<std::string> FServerList{"localhost"};
    std::int32_t FPort = 80;
    bool FUseSSL = false;
};

} // namespace Velmocommons
