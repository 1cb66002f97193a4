#include "server/host/KvSrvc.h"

#include "server/host/InstallationKey.h"
#include "server/host/KvServer.h"
#include "server/host/PidFile.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace Velmoserver {

using namespace Velmocommons;

namespace {

// The shell parts of the server's texts: general texts, then the server's own (error texts).
constexpr std::array<int, 2> PolishShell = {20102, 10002};
constexpr std::array<int, 2> EnglishShell = {20103, 10003};

// Polish is shell 0 and active; English is shell 1. False with the reason when a part is missing.
bool LoadLanguageShells(std::string& failure)
{
    InitGUITransl();
    const bool loaded = GTL_LoadMultiPartShellRes(PolishShell) && GTL_ActivateShell(GTL_CreateNewShell()) &&
                        GTL_LoadMultiPartShellRes(EnglishShell);
    if (!loaded) {
        failure = "Unable to load the language shells: " + GTL_LastLoadError();
    }
    GTL_ActivateShell(0);
    return loaded;
}

void CreateDataFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::system_error(error, "Unable to create the data folder " + folder.string());
    }
}

// A database this start made (a start that fails later, on a port in use, must leave the folder as it
// found it), with its write-ahead files.
void RemoveNewDatabase(const std::filesystem::path& database)
{
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(database.string() + suffix, error);
    }
}

// Tells the program that started the server that it serves, and on which port. A reader that went
// away costs nothing: the server serves all the same.
void TellReady(int fd, int port)
{
    const std::string line = std::to_string(port) + "\n";
    std::string_view left = line;
    while (!left.empty()) {
        const ssize_t written = ::write(fd, left.data(), left.size());
        if (written <= 0) {
            break;
        }
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
}

sigset_t StopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

} // namespace

TKvSrvc::TKvSrvc() = default;

TKvSrvc::~TKvSrvc() = default;

int TKvSrvc::ServiceExecute(const std::filesystem::path& dataFolder, int readyFd)
{
    const sigset_t stopSignals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string failure;
    if (!LoadLanguageShells(failure)) {
        std::cerr << "kvserver: " << failure << std::endl;
        return 1;
    }
    const std::filesystem::path database = dataFolder / "kv.dat";
    std::error_code statusError;
    const bool hadDatabase = std::filesystem::exists(std::filesystem::symlink_status(database, statusError));
    try {
        CreateDataFolder(dataFolder);
        FServer = std::make_unique<TKvServer>();
        FServer->SetDataDirectory(dataFolder);
        FServer->SetConfigurationPath(dataFolder / "kvserver.ini");
        FServer->SetDatabasePath(database.string());
        FServer->Initialize(true);
        // The lock tells the manager that a server runs on the folder, so it is taken once the
        // database is ready and before the listener serves.
        FPidFile = std::make_unique<TPidFile>(dataFolder);
        // Made under the folder's lock, so two servers never make two keys; it stays out of backups.
        Velmocommons::TAppSettingsBase::SetInstallationKey(
            StartInstallationKey(dataFolder, FServer->HoldsStoredSecrets(), [this](const std::string& text) {
                FServer->Log()->Warning("The settings key", text);
            }));
        if (const int changed =
                FServer->ReencipherStoredSecretsOnce(Velmocommons::TAppSettingsBase::StringEncodingKey())) {
            FServer->Log()->Notice(std::to_string(changed) +
                                   " settings texts had secrets under the built-in key: now under the installation's.");
        }
        FServer->SetActive(true);
        if (readyFd != -1) {
            TellReady(readyFd, FServer->ListeningPort());
        }
    } catch (const std::exception& error) {
        if (FServer && FServer->Log()) {
            FServer->Log()->Error("The server could not start", error.what());
        }
        std::cerr << "kvserver: the server could not start: " << error.what() << std::endl;
        FServer.reset();
        if (!hadDatabase) {
            RemoveNewDatabase(database);
        }
        FPidFile.reset();
        return 1;
    }

    int received = 0;
    while (sigwait(&stopSignals, &received) != 0) {
    }
    FServer->SetActive(false);
    FServer.reset();
    FPidFile.reset();
    return 0;
}

} // namespace Velmoserver
