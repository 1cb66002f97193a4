#pragma once

#include <filesystem>
#include <memory>

// The client's start-up: languages, splash, the interface language (asked for on the first run),
// then the main window. GUI thread; needs the QApplication.
namespace Velmocommons {

class TKV220ORV26;
class TSplashWnd;

class TClientStartup
{
public:
    // iniFile: the client's INI file, which keeps the interface language.
    explicit TClientStartup(std::filesystem::path iniFile);
    ~TClientStartup();

    TClientStartup(const TClientStartup&) = delete;
    TClientStartup& operator=(const TClientStartup&) = delete;

    // Shows the main window; false after an error box when the program cannot go on.
    bool Start();
    TKV220ORV26* MainWindow() const { return FMainWindow.get(); }

private:
    void StartSteps();
    int ChooseGUILanguage();

    std::filesystem::path FIniFile;
    std::unique_ptr<TSplashWnd> FSplash;
    std::unique_ptr<TKV220ORV26> FMainWindow;
};

} // namespace Velmocommons
