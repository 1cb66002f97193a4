#include "client/app/startup/ClientStartup.h"

#include "client/app/mainwindow/MainWindow.h"
#include "client/app/login/ClientLoginPrompt.h"
#include "client/framework/languages/GUILanguageSetting.h"
#include "client/app/startup/LoginLoop.h"
#include "client/commons/datainteraction/DataInteraction.h"
#include "client/commons/requests/CurrencyCodes.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/framework/email/DigitalSignatureWndEx.h"
#include "client/framework/email/SendEmailWnd.h"
#include "client/framework/frames/dictionary/LanguageTexts.h"
#include "client/fiscal/emulator/FiscalEmulator.h"
#include "client/fiscal/windows/FiscalDevicesStartup.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "client/framework/languages/LangWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/SplashWnd.h"
#include "client/framework/forms/WindowTexts.h"

#include <QCoreApplication>

#include <exception>

namespace Velmocommons {

TClientStartup::TClientStartup(std::filesystem::path iniFile, Clientcommons::TClientConnection& connection,
                               std::function<bool()> stopRequested)
    : FIniFile(std::move(iniFile))
    , FConnection(connection)
    , FStore(connection)
    , FListLoading([this](Datacore::TBasicObjectList& list) { FStore.LoadList(list, Clientcommons::TLoadMode::Read); })
    , FDictionaryLoading([this](Datacore::TSelectQuery& query) { FStore.Select(query); })
    , FStopRequested(std::move(stopRequested))
    , FSettings(Companysettings::Settings())
    , FSettingsExchange(connection, FSettings)
    , FSettingsHomes(FSettingsExchange, connection, connection.Client().Settings())
    , FEmailSettings(connection, FSettings, FSettingsHomes)
    , FLoginPrompt(std::make_unique<TClientLoginPrompt>(FLocalSettings, [this] { return StopRequested(); }))
{
    FConnection.Client().SetLoginPrompt(FLoginPrompt.get());
    FConnection.Client().SetRequestWait(&FRequestWait);
    // The data core's queries go through the application's connection.
    FPreviousDataCoreConnection = Datacore::SetDbClient(&FConnection.Client());
    FSettingsExchange.SetPrompt(&FSettingsPrompt);
    FSettingsExchange.SetLocalIniFile(FIniFile);
    FSettingsExchange.SetLocalSettings(FLocalSettings);
    // Unticking the setting stops saved PDF files from opening, from the next load on.
    FSettingsExchange.SetLoadedHandler(
        [](const Companysettings::TMySettings& settings) { TObjectBaseWnd::SetAutoOpenPDF(settings.AutoOpenPDF); });
    // The signature window shows and memorises the live settings' certificate and texts.
    TDigitalSignatureWndEx::SetSettingsPlace(&FSettings, &FSettingsHomes);
    TSendEmailWnd::SetSettingsEditor(&FEmailSettings);
}

TClientStartup::~TClientStartup()
{
    Datacore::SetDbClient(FPreviousDataCoreConnection);
    TDigitalSignatureWndEx::SetSettingsPlace(nullptr, nullptr);
    TSendEmailWnd::SetSettingsEditor(nullptr);
    FConnection.Client().SetLoginPrompt(nullptr);
    FConnection.Client().SetRequestWait(nullptr);
}

TClientStartup::TResult TClientStartup::Start()
{
    try {
        StartSteps();
        return TResult::Started;
    } catch (const Network::ELoginCancelled&) {
        CloseSplash();
        return TResult::Stopped;
    } catch (const std::exception& e) {
        CloseSplash();
        ErrorMsg(e.what());
        return TResult::Failed;
    }
}

void TClientStartup::StartSteps()
{
    // The edit windows make their objects by type id.
    Gxdataspace::RegisterDataModel();
    // The countries' names are kept in the dictionary languages.
    RegisterDictionaryLanguages();
    // New documents made from others take the company's defaults.
    Clientcommons::InstallDataInteractionHooks(FSettings);
    if (!RegisterInterfaceLanguages()) {
        throw Exception(GTL_LastLoadError());
    }
    FSplash = std::make_unique<TSplashWnd>();
    FSplash->show();
    FSplash->SetLabel(ToQString(GTL_LngStr("INIT", "InitializingApplication")));
    if (!RegisterDocumentLanguages()) {
        throw Exception(GTL_LastLoadError());
    }
    const int language = ChooseGUILanguage();
    if (!ChangeGUILanguage(language)) {
        throw Exception(GTL_LastLoadError());
    }
    Clientfiscal::StartFiscalDevices(Clientfiscal::DefaultEmulatorFolder());
    // In the language just chosen.
    FSplash->SetLabel(ToQString(GTL_LngStr("INIT", "InitializingGUI")));
    ConnectionFromLocalSettings();
    CloseSplash();
    LogIn();
    // The smart lists' currency column reads the codes from the cache.
    Clientcommons::TObjectStore store(FConnection);
    Clientcommons::SmartListDictionary(store);
    ShowMainWindow();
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
    if (StopRequested()) {
        // Ended as a cancelled login is, and nothing is saved.
        throw Network::ELoginCancelled();
    }
    SaveGUILanguageSetting(FIniFile, dialog.GUILanguage());
    FSplash->show();
    return dialog.GUILanguage();
}

void TClientStartup::ConnectionFromLocalSettings()
{
    // An unreadable file leaves the defaults, which the login window lets the user correct.
    FSettingsExchange.LoadConnectionSettings(FConnection.Client().Settings());
}

void TClientStartup::LoadServerSettings()
{
    if (!FSettingsExchange.LoadSettingsOrCancel()) {
        // Giving up ends the program as a cancelled login does.
        throw Network::ELoginCancelled();
    }
}

void TClientStartup::ShowMainWindow()
{
    FMainWindow = std::make_unique<TMainWindow>(FConnection, FSettings);
    FMainWindow->LoadSessionSettings = [this] { LoadServerSettings(); };
    FMainWindow->SaveCustomSettings = [this](std::string& error) {
        return FSettingsExchange.SaveCustomSettings(error);
    };
    FMainWindow->ConfirmLogout = [this] { return ConfirmLogout(); };
    FMainWindow->LoginAgain = [this] { LoginAgain(); };
    FMainWindow->ConfirmExit = [this] { return ConfirmExit(); };
    FMainWindow->SettingsHomes = &FSettingsHomes;
    FMainWindow->KsefIniFile = FIniFile;
    FMainWindow->DbClientLoggedIn();
    GTL_UpdateMe(*FMainWindow);
    FMainWindow->show();
    // The login that replaced the initial password was a new company's first.
    if (FConnection.Client().PasswordChangedAtLogin()) {
        FMainWindow->LeadThroughFirstSetUp();
    }
}

bool TClientStartup::ConfirmLogout()
{
    if (MsgBox("Na pewno chcesz się wylogować?", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
    }
    try {
        FConnection.Client().Logout();
        return true;
    } catch (const Exception& failure) {
        ErrorMsg(failure.what());
        return false;
    }
}

void TClientStartup::LoginAgain()
{
    LogIn();
}

void TClientStartup::LogIn()
{
    LoginLoop(FConnection.Client(), *FLoginPrompt);
    // The next start offers the server that took this login, even when this run never reaches the
    // exit (killed, crashed, the machine switched off).
    FSettingsExchange.SaveLocalSettings(FConnection.Client().Settings(), true);
}

bool TClientStartup::ConfirmExit()
{
    std::string error;
    return EndSession(error) || MsgBox("Nie można prawidłowo wylogować użytkownika (" + error +
                                           "). Czy mimo to zakończyć pracę programu?",
                                       MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool TClientStartup::EndSession(std::string& error)
{
    FSettingsExchange.SaveLocalSettings(FConnection.Client().Settings(), true);
    try {
        FConnection.Client().Logout();
        return true;
    } catch (const Exception& failure) {
        error = failure.what();
        return false;
    }
}

void TClientStartup::EndOnSignal()
{
    // Once the main loop has returned, a window would wait for its user again: on the way out none
    // may, so every loop ends at once as at the signal.
    QCoreApplication::exit(0);
    if (FMainWindow) {
        FMainWindow->CloseWithoutQuestions();
    }
    if (!FConnection.Client().IsLoggedIn()) {
        return; // ended before the login: nothing is saved
    }
    // The logout runs in place: the wait window of a slow reply would end at once and abort it.
    FConnection.Client().SetRequestWait(nullptr);
    std::string ignored; // nobody is left to be told
    EndSession(ignored);
    FConnection.Client().SetRequestWait(&FRequestWait);
}

bool TClientStartup::StopRequested() const
{
    return FStopRequested && FStopRequested();
}

void TClientStartup::CloseSplash()
{
    if (FSplash) {
        FSplash->close();
    }
}

} // namespace Velmocommons
