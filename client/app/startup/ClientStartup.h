#pragma once

#include "client/app/settingsexchange/ExchangeSettingsHomes.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/app/startup/MessageBoxSettingsPrompt.h"
#include "client/app/startup/ServerRequestWait.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/commons/store/ObjectStore.h"
#include "client/connection/business/LocalSettings.h"
#include "client/settings/email/EmailSettingsEditing.h"
#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/dictionaries/PublicList.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The client's start-up, in order: languages and splash, the interface language (asked for on the
// first run), the fiscal devices, the local settings into the connection, the login loop through
// the login window, the currency codes and the settings from the server, then the main window and,
// when the login replaced an expired initial password (a new company's first), its first set-up.
// While it lives, the application's connection is the data core's. A cancelled login, even
// inside a request, and a signal to end the program (stopRequested) stop it. GUI thread; needs the
// QApplication.
namespace Velmocommons {

class TClientLoginPrompt;
class TMainWindow;
class TSplashWnd;

class TClientStartup
{
public:
    enum class TResult {
        Started, // the main window is shown
        Stopped, // the login was cancelled or the program asked to end: exit 0
        Failed,  // shown in an error box: exit 1
    };

    // iniFile: the client's INI file (interface language, server addresses); connection: the
    // application's, which the caller keeps alive as long as the start-up; stopRequested: true once
    // the program has been asked to end.
    TClientStartup(std::filesystem::path iniFile, Clientcommons::TClientConnection& connection,
                   std::function<bool()> stopRequested = {});
    ~TClientStartup();

    TClientStartup(const TClientStartup&) = delete;
    TClientStartup& operator=(const TClientStartup&) = delete;

    TResult Start();
    // The end on a signal, after the main loop or a stopped start: what the exit does (the child
    // windows close, the local settings are saved and the user logs out, which frees his locks on
    // the server), but no window asks anything.
    void EndOnSignal();

    TMainWindow* MainWindow() const { return FMainWindow.get(); }
    // The connection's login prompt, kept for the later logins (logout, a lost session).
    TClientLoginPrompt& LoginPrompt() { return *FLoginPrompt; }
    Network::TLocalSettings& LocalSettings() { return FLocalSettings; }
    // The live settings: the company's and the user's from the server, once logged in.
    Companysettings::TMySettings& Settings() { return FSettings; }
    TSettingsExchange& SettingsExchange() { return FSettingsExchange; }

private:
    void StartSteps();
    int ChooseGUILanguage();
    void ConnectionFromLocalSettings();
    void LoadServerSettings();
    void ShowMainWindow();
    // The main window's session steps: after a logout, before the program ends.
    bool ConfirmLogout();
    void LoginAgain();
    // The login loop; the address and port that logged in are written to the local settings at once.
    void LogIn();
    bool ConfirmExit();
    // Saves the local settings quietly and logs out; false with the reason when the logout failed.
    bool EndSession(std::string& error);
    bool StopRequested() const;
    void CloseSplash();

    std::filesystem::path FIniFile;
    Clientcommons::TClientConnection& FConnection;
    // The server's cached lists (the currencies, ...) and dictionaries (the price lists, ...) load
    // through the application's connection.
    Clientcommons::TObjectStore FStore;
    Datacore::TPublicListLoading FListLoading;
    Datacore::TPublicDictionaryLoading FDictionaryLoading;
    std::function<bool()> FStopRequested;
    Network::TLocalSettings FLocalSettings;
    Companysettings::TMySettings& FSettings;
    TMessageBoxSettingsPrompt FSettingsPrompt;
    TSettingsExchange FSettingsExchange;
    TExchangeSettingsHomes FSettingsHomes;
    // The send window's way into the e-mail settings.
    Clientsettings::TEmailSettingsEditing FEmailSettings;
    std::unique_ptr<TClientLoginPrompt> FLoginPrompt;
    TServerRequestWait FRequestWait;
    std::unique_ptr<TSplashWnd> FSplash;
    std::unique_ptr<TMainWindow> FMainWindow;
    // Registered again when the start-up ends.
    Datacore::TDatabaseClient* FPreviousDataCoreConnection = nullptr;
};

} // namespace Velmocommons
