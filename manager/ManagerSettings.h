#pragma once

#include "manager/ServiceController.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Kvmanager {

// The manager's own settings, kvmanager.ini in the user's configuration folder, section MANAGER:
// DataFolder (the server's data folder: kvserver.ini, kv.dat, Logs/; default the shipped unit's state
// directory), ServiceUnit (default kvserver.service), UserService (1: the user's own systemd manager,
// no root needed; default 0, the system's), ServiceControl ("systemd", "pidfile" or "auto": systemd
// when it runs the system), ServerProgram (for pidfile: the kvserver program; default the one beside
// kvmanager). A missing file or key gives the default.
struct TManagerSettings
{
    std::filesystem::path DataFolder = "/var/lib/kvserver";
    std::string ServiceUnit = "kvserver.service";
    bool UserService = false;
    std::string ServiceControl = "auto";
    std::filesystem::path ServerProgram;

    // Velmocommons::Exception for a file that cannot be read.
    static TManagerSettings Load(const std::filesystem::path& file);
    // The file in the configuration folder.
    static std::filesystem::path DefaultFile();

    std::filesystem::path ServerIniFile() const { return DataFolder / "kvserver.ini"; }
    std::filesystem::path LogsFolder() const { return DataFolder / "Logs"; }
};

// The controller the settings choose.
std::unique_ptr<TServiceController> MakeServiceController(const TManagerSettings& settings);

} // namespace Kvmanager
