// kvmanager: the server manager, run on the machine that hosts kvserver.
//
// Its settings are kvmanager.ini in the user's configuration folder (~/.config/orvanta/, for root
// /root/.config/orvanta/): the server's data folder and how its service is controlled.
#include "client/framework/forms/FocusReturn.h"
#include "client/framework/forms/MenuOpening.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "manager/Elevation.h"
#include "manager/ManagerSettings.h"
#include "manager/SystemdServiceController.h"
#include "manager/remotestorage/windows/RemoteStorageSettings.h"
#include "manager/windows/ManagerMainWindow.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/application/MyApplication.h"

#include <QApplication>
#include <QIcon>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

extern char** environ;

namespace {

using namespace Velmocommons;

// Replaces this process by the manager run as root through pkexec; returns only when that fails.
void RestartAsRoot()
{
    std::map<std::string, std::string> environment;
    // environ ends with a null pointer. An entry is split at its first equals sign, so "A=b=c"
    // gives the name "A" and the value "b=c"; an entry without the sign is skipped.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos) {
            environment[entry.substr(0, equals)] = entry.substr(equals + 1);
        }
    }
    // The link in /proc names the running executable itself, whatever argv[0] or the working
    // folder says.
    const std::vector<std::string> command =
        Kvmanager::ElevationCommand(std::filesystem::read_symlink("/proc/self/exe").string(), environment);
    // The pointers lead into the strings of command, which must therefore stay alive and unchanged
    // until execvp. The cast only satisfies its signature; execvp does not write to the arguments.
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execvp finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ErrorMsg("Nie można uruchomić programu pkexec.");
}

// Google's addresses stay Google's own where kvmanager.ini names none.
Remotefilestorage::TGoogleDriveSetup DriveSetup(const Kvmanager::TManagerSettings& settings,
                                                const std::filesystem::path& remoteFolder)
{
    Remotefilestorage::TGoogleDriveSetup setup;
    setup.ClientId = settings.GoogleClientId;
    setup.ClientSecret = settings.GoogleClientSecret;
    setup.ServiceUrl = settings.RemoteStorageServiceUrl;
    setup.SettingsKey = settings.SettingsKey;
    setup.CredentialsFolder = Kvmanager::TManagerSettings::DefaultFile().parent_path() / "credentials";
    setup.ErrorReportFolder = remoteFolder / "GoogleDrive" / "Errors" / "REST";
    // Pairs a configured address with the field it may replace. Both halves are references, so the
    // assignment in the loop below writes straight into setup even though the pair itself is
    // const.
    const std::pair<const std::string&, std::string&> addresses[] = {
        {settings.GoogleAuthorizationUrl, setup.Endpoints.AuthorizationUrl},
        {settings.GoogleTokenUrl, setup.Endpoints.TokenUrl},
        {settings.GoogleRevocationUrl, setup.Endpoints.RevocationUrl},
        {settings.GoogleDriveApiBase, setup.Endpoints.DriveApiBase},
        {settings.GoogleUploadApiBase, setup.Endpoints.UploadApiBase}};
    for (const auto& [configured, address] : addresses) {
        // An empty setting leaves the default that TGoogleDriveSetup was built with.
        if (!configured.empty()) {
            address = configured;
        }
    }
    return setup;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before MyApp() is first asked below for the title and the user data folder.
    SetMyAppProgramKind(TProgramKind::Manager);
    // The predecessor import makes its records through the business factory.
    Gxdataspace::RegisterDataModel();
    // Qt needs the application object before a widget exists, and the message boxes below are
    // widgets.
    QApplication application(argc, argv);
    Velmocommons::OpenEveryMenuAlike();
    Velmocommons::GiveFocusBackAfterModals();
    application.setApplicationDisplayName(QString::fromStdString(MyApp().Title()));
    if (!RegisterInterfaceLanguages()) {
        std::cerr << "kvmanager: the language shells cannot be loaded." << std::endl;
        return 1;
    }
    // The language chosen in kvmanager.ini as the client keeps its own; else Polish, with the Polish
    // shell's dates and times whatever the process locale.
    const int language = LoadGUILanguageSetting(Kvmanager::TManagerSettings::DefaultFile());
    // Zero, a negative number or a language that cannot be switched to ends in the fallback
    // formats.
    if (language <= 0 || !ChangeGUILanguage(language)) {
        ApplyInterfaceFormats(0);
    }
    // An exception from loading the settings, building the service or setting up the window ends
    // as an error box and exit code 1.
    try {
        const Kvmanager::TManagerSettings settings =
            Kvmanager::TManagerSettings::Load(Kvmanager::TManagerSettings::DefaultFile());
        // Declared before the window, which takes a reference to it, so that it is destroyed after
        // the window.
        const std::unique_ptr<Kvmanager::TServiceController> service =
            Kvmanager::MakeServiceController(settings);
        // Root matters for a unit of the system, not for another kind of controller or for a unit
        // in the user's own service manager.
        const bool systemUnit =
            dynamic_cast<Kvmanager::TGxServiceController*>(service.get()) != nullptr && !settings.UserService;
        if (systemUnit && !Kvmanager::IsUserAdmin() &&
            MsgBox("Sterowanie usługą systemową " + settings.ServiceUnit +
                       " i zapis jej plików wymagają uprawnień administratora (root). Uruchomić Menedżera "
                       "ponownie jako administrator?",
                   MB_YESNO | MB_ICONWARNING) == IDYES) {
            // If this returns, the restart has failed and start-up goes on without root, just as
            // it does after the answer No.
            RestartAsRoot();
        }
        // With an error_code the check does not throw; a folder that cannot be examined counts as
        // missing and leads to the question.
        std::error_code error;
        if (!std::filesystem::is_directory(settings.DataFolder, error) &&
            MsgBox("Folder danych serwera " + settings.DataFolder.string() +
                       " nie istnieje, co może sugerować, że serwer jest zainstalowany w innym miejscu "
                       "(ustawienie "
                       "DataFolder w pliku " +
                       Kvmanager::TManagerSettings::DefaultFile().string() + "). Mimo wszystko kontynuować?",
                   MB_YESNO | MB_ICONWARNING) != IDYES) {
            // Declining is the user's decision and not a failure, hence exit code 0.
            return 0;
        }
        const std::filesystem::path remoteStorageFile =
            Kvmanager::TManagerSettings::DefaultFile().parent_path() / "remote.ini";
        const std::filesystem::path remoteFolder =
            std::filesystem::path(MyApp().GetUserDataDirectory()) / "Remote";
        // The storage clients are set up before remote.ini is loaded and before a window exists
        // that could open a browser over them.
        Remotefilestorage::InitializeRemoteStorage(remoteFolder / "Mailbox",
                                                   DriveSetup(settings, remoteFolder));
        Remotefilestorage::LoadRemoteStorageSettings(remoteStorageFile);
        Kvmanager::TManagerMainWindow window(settings, *service);
        // Assigned before show(), so the path is in place when the user can first reach the
        // window.
        window.RemoteStorageFile = remoteStorageFile;
        window.show();
        return application.exec();
    } catch (const std::exception& failure) {
        ErrorMsg(failure.what());
        return 1;
    }
}
