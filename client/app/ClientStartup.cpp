/*
 * Brings the client up in a fixed order and reports any failure in one place. StartSteps throws as
 * soon as a step fails, and Start turns the exception into an error box and a false result. The
 * splash and the main window are members, so they outlive the call that made them.
 */
#include "client/app/ClientStartup.h"

#include "client/app/ClientLanguageSetting.h"
#include "client/app/mainwindow/MainWindow.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "client/framework/languages/LangWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/SplashWnd.h"
#include "client/framework/forms/WindowTexts.h"

#include <exception>

namespace Velmocommons {

TClientStartup::TClientStartup(std::filesystem::path iniFile, Clientcommons::TServerConnection& connection)
    : FIniFile(std::move(iniFile))
    , FConnection(connection)
{
}

TClientStartup::~TClientStartup() = default;

bool TClientStartup::Start()
{
    try {
        StartSteps();
        return true;
    } catch (const std::exception& e) {
        // A failure to register the interface languages comes before the splash exists, hence the
        // test.
        if (FSplash) {
            FSplash->close();
        }
        ErrorMsg(e.what());
        return false;
    }
}

void TClientStartup::StartSteps()
{
    if (!RegisterInterfaceLanguages()) {
        throw Exception(GTL_LastLoadError());
    }
    FSplash = std::make_unique<TSplashWnd>();
    FSplash->show();
    // The splash's texts are translated ones, which is why the interface languages are registered
    // before it is made.
    FSplash->SetLabel(ToQString(GTL_LngStr("SPLASHWND", "StatusLanguages")));
    if (!RegisterDocumentLanguages()) {
        throw Exception(GTL_LastLoadError());
    }
    FSplash->SetLabel(ToQString(GTL_LngStr("SPLASHWND", "StatusSettings")));
    const int language = ChooseGUILanguage();
    if (!ChangeGUILanguage(language)) {
        throw Exception(GTL_LastLoadError());
    }
    FMainWindow = std::make_unique<TMainWindow>(FConnection);
    GTL_UpdateMe(*FMainWindow);
    FMainWindow->show();
    FSplash->close();
}

int TClientStartup::ChooseGUILanguage()
{
    // A stored code that matches no registered language counts as no choice and leads to the
    // dialog.
    const int stored = LoadGUILanguageSetting(FIniFile);
    if (GUILanguages().FindByCode(stored) != nullptr) {
        return stored;
    }
    FSplash->hide();
    TLangWnd dialog(-1);
    dialog.exec();
    // Stored at once, so the next start finds the choice and skips the dialog.
    SaveGUILanguageSetting(FIniFile, dialog.GUILanguage());
    FSplash->show();
    return dialog.GUILanguage();
}

} // namespace Velmocommons
