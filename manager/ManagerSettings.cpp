#include "manager/ManagerSettings.h"

#include "manager/PidFileServiceController.h"
#include "manager/SystemdServiceController.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

namespace Kvmanager {

namespace {

constexpr const char* Section = "MANAGER";

} // namespace

TManagerSettings TManagerSettings::Load(const std::filesystem::path& file)
{
    TManagerSettings settings;
    settings.ServerProgram = std::filesystem::path(Velmocommons::MyApp().GetDirectory()) / "kvserver";
    const Velmocommons::TDBSafeMemIniFile ini(file);
    settings.DataFolder = ini.ReadString(Section, "DataFolder", settings.DataFolder.string());
    settings.ServiceUnit = ini.ReadString(Section, "ServiceUnit", settings.ServiceUnit);
    settings.UserService = ini.ReadBool(Section, "UserService", settings.UserService);
    settings.ServiceControl = ini.ReadString(Section, "ServiceControl", settings.ServiceControl);
    settings.ServerProgram = ini.ReadString(Section, "ServerProgram", settings.ServerProgram.string());
    return settings;
}

std::filesystem::path TManagerSettings::DefaultFile()
{
    return std::filesystem::path(Velmocommons::MyApp().GetConfigDirectory()) /
           Velmocommons::MyApp().IniFile();
}

std::unique_ptr<TServiceController> MakeServiceController(const TManagerSettings& settings)
{
    std::error_code error;
    const bool systemd =
        settings.ServiceControl == "systemd" ||
        (settings.ServiceControl != "pidfile" && std::filesystem::is_directory("/run/systemd/system", error));
    if (systemd) {
        return std::make_unique<TGxServiceController>(settings.ServiceUnit, settings.UserService);
    }
    return std::make_unique<TPidFileServiceController>(settings.ServerProgram, settings.DataFolder);
}

} // namespace Kvmanager
