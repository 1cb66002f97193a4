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
// kvmanager). Section GOOGLEDRIVE: the installation's own OAuth client for Google Drive (ClientId;
// ClientSecret, enciphered with the settings key or in the clear), or ServiceUrl, the remote-storage
// service that hands one out; Google's addresses (AuthorizationUrl, TokenUrl, RevocationUrl,
// DriveApiBase, UploadApiBase), by default Google's own. Section LANGUAGE, key GUILanguage: the
// interface language (GUILanguageSetting.h), Polish by default. A missing file or key gives the default.
struct TManagerSettings
{
    std::filesystem::path DataFolder = "/var/lib/kvserver";
    std::string ServiceUnit = "kvserver.service";
    bool UserService = false;
    std::string ServiceControl = "auto";
    std::filesystem::path ServerProgram;
    std::string GoogleClientId;
    std::string GoogleClientSecret;
    std::string RemoteStorageServiceUrl;
    // Empty: Google's own address.
    std::string GoogleAuthorizationUrl;
    std::string GoogleTokenUrl;
    std::string GoogleRevocationUrl;
    std::string GoogleDriveApiBase;
    std::string GoogleUploadApiBase;
    // The installation's settings key: the file's own, else the server's key file; empty when
    // neither can be read.
    std::string SettingsKey;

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
