#include "manager/ManagerSettings.h"

#include "manager/PidFileServiceController.h"
#include "manager/SystemdServiceController.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"

namespace Kvmanager {

namespace {

constexpr const char* Section = "MANAGER";
constexpr const char* DriveSection = "GOOGLEDRIVE";

std::string SettingsKeyOf(const Velmocommons::TDBSafeMemIniFile& ini, const std::filesystem::path& dataFolder)
{
    if (const std::optional<std::string> own = Velmocommons::ReadSettingsKey(ini)) {
        return *own;
    }
    try {
        return Velmocommons::LoadOrCreateInstallationKey(dataFolder / Velmocommons::InstallationKeyFileName);
    } catch (const std::exception&) {
        return {};
    }
}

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
    settings.SettingsKey = SettingsKeyOf(ini, settings.DataFolder);
    settings.GoogleClientId = ini.ReadString(DriveSection, "ClientId", "");
    settings.GoogleClientSecret = ini.ReadString(DriveSection, "ClientSecret", "");
    if (Velmocommons::IsEncipheredSettingsValue(settings.GoogleClientSecret)) {
        settings.GoogleClientSecret =
            Velmocommons::DecipherSettingsValue(settings.GoogleClientSecret, settings.SettingsKey);
    }
    settings.RemoteStorageServiceUrl = ini.ReadString(DriveSection, "ServiceUrl", "");
    settings.GoogleAuthorizationUrl = ini.ReadString(DriveSection, "AuthorizationUrl", "");
    settings.GoogleTokenUrl = ini.ReadString(DriveSection, "TokenUrl", "");
    settings.GoogleRevocationUrl = ini.ReadString(DriveSection, "RevocationUrl", "");
    settings.GoogleDriveApiBase = ini.ReadString(DriveSection, "DriveApiBase", "");
    settings.GoogleUploadApiBase = ini.ReadString(DriveSection, "UploadApiBase", "");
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
