#include "app/ClientStartup.h"

#include "app/ClientLanguageSetting.h"
#include "app/KV220ORV26.h"
#include "foundation/application/Exceptions.h"
#include "foundation/translation/GuiTransl.h"
#include "foundation/translation/Languages.h"
#include "gui/languages/InterfaceLanguage.h"
#include "gui/languages/LangWnd.h"
#include "gui/forms/MessageBoxes.h"
#include "gui/forms/QtText.h"
#include "gui/windows/SplashWnd.h"
#include "gui/forms/WindowTexts.h"

#include <exception>

namespace Velmocommons {

TClientStartup::TClientStartup(std::filesystem::path iniFile)
    : FIniFile(std::move(iniFile))
{
}

TClientStartup::~TClientStartup() = default;

bool TClientStartup::Start()
{
    try {
        StartSteps();
        return true;
    } catch (const std::exception& e) {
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
    FSplash->SetLabel(ToQString(GTL_LngStr("SPLASHWND", "StatusLanguages")));
    if (!RegisterDocumentLanguages()) {
        throw Exception(GTL_LastLoadError());
    }
    FSplash->SetLabel(ToQString(GTL_LngStr("SPLASHWND", "StatusSettings")));
    const int language = ChooseGUILanguage();
    if (!ChangeGUILanguage(language)) {
        throw Exception(GTL_LastLoadError());
    }
    FMainWindow = std::make_unique<TKV220ORV26>();
    GTL_UpdateMe(*FMainWindow);
    FMainWindow->show();
    FSplash->close();
}

int TClientStartup::ChooseGUILanguage()
{
    const int stored = LoadGUILanguageSetting(FIniFile);
    if (GUILanguages().FindByCode(stored) != nullptr) {
        return stored;
    }
    FSplash->hide();
    TLangWnd dialog(-1);
    dialog.exec();
    SaveGUILanguageSetting(FIniFile, dialog.GUILanguage());
    FSplash->show();
    return dialog.GUILanguage();
}

} // namespace Velmocommons
