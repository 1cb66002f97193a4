#pragma once

#include "client/commons/connection/ServerConnection.h"

#include <filesystem>
#include <memory>

// The client's start-up: languages, splash, the interface language (asked for on the first run),
// then the main window with the application's connection. GUI thread; needs the QApplication.
namespace Velmocommons {

class TMainWindow;
class TSplashWnd;

class TClientStartup
{
public:
    // iniFile: the client's INI file, which keeps the interface language; connection: the
    // application's, handed to the main window, which the caller keeps alive as long as it.
    TClientStartup(std::filesystem::path iniFile, Clientcommons::TServerConnection& connection);
    ~TClientStartup();

    TClientStartup(const TClientStartup&) = delete;
    TClientStartup& operator=(const TClientStartup&) = delete;

    // Shows the main window; false after an error box when the program cannot go on.
    bool Start();
    TMainWindow* MainWindow() const { return FMainWindow.get(); }

private:
    void StartSteps();
    int ChooseGUILanguage();

    std::filesystem::path FIniFile;
    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<TSplashWnd> FSplash;
    std::unique_ptr<TMainWindow> FMainWindow;
};

} // namespace Velmocommons
