#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/settings/dialog/SettingsPageList.h"
#include "client/framework/forms/TranslatedWindow.h"
#include "client/framework/frames/EmbeddedBrowserFilter.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace Ui {
class TMainWindow;
}

namespace Clientsettings {
class TSettingsHomes;
} // namespace Clientsettings

// The client's main window (MainWindow.ui): the menus, tool bars and actions of MainCommands(), a
// status line and the two views of the window manager: the simple view a small fixed window with
// the large tool bar, the advanced view a maximized MDI frame with the smaller one. What a user
// sees and may run follows his rights (TMainWindowRules), read from the session without a request.
// The windows its commands open come from the window registry, filled by the domains at its
// construction. Section [KV220ORV26]. GUI thread only.
namespace Velmocommons {

class THTMLTipWnd;
class TInvoiceWindows;
class TMainKsef;
class TWindowRegistry;

class TMainWindow : public QMainWindow, public TTranslatedWindow
{
    Q_OBJECT

public:
    // The connection, the settings and the window manager stay the application's and outlive the
    // window.
    explicit TMainWindow(Clientcommons::TServerConnection& connection,
                         Companysettings::TMySettings& settings = Companysettings::Settings(), TXDI& windows = XDI());
    ~TMainWindow() override;

    // What the program around the window does for it, set by its owner. An unset question counts as
    // answered Yes; an unset step is skipped.
    // Before the view is applied after each login: loading the settings, the interface language
    // and the KSeF client.
    std::function<void()> LoadSessionSettings;
    // Stores the user's own settings on the server; false with the reason in error.
    std::function<bool(std::string& error)> SaveCustomSettings;
    // Asks and logs out; false when the user stays logged in.
    std::function<bool()> ConfirmLogout;
    // Logs in again until it succeeds (or ends the program).
    std::function<void()> LoginAgain;
    // Saves the local settings and logs out at exit; false when the program must go on.
    std::function<bool()> ConfirmExit;
    // Where the settings dialog stores each scope; the owner's, set before the settings commands run.
    Clientsettings::TSettingsHomes* SettingsHomes = nullptr;
    // The client's INI file, whose section KSEF2API says where KSeF is; set before the KSeF commands run.
    std::filesystem::path KsefIniFile;

    // After each login: the session's settings, the stored view, the texts and the state.
    void DbClientLoggedIn();
    // A report format confirmed in a format window: the user's settings are saved with it.
    void ReportFormatChanged();
    // The status line and what the user sees and may run; sends no request.
    void RefreshState();
    // After a new company's first login: the company settings' pages that must be set before the
    // first invoice (FirstSetUpRules), one showing of the settings dialog each, until one is
    // cancelled.
    void LeadThroughFirstSetUp();
    // The program ends on a signal: the child windows close as at the exit, then the window itself,
    // without the exit's steps (its owner ends the session).
    void CloseWithoutQuestions();

    QAction* Action(std::string_view name) const;
    QMenu* Menu(std::string_view name) const;
    QToolButton* ToolButton(std::string_view name) const;
    // The tool bar's entry of a tool button or a named separator (its visibility).
    QAction* ToolBarItem(std::string_view name) const;
    TXDI& Windows() const { return FWindows; }
    TWindowRegistry& Registry() const { return *FRegistry; }

    void OnShellLoaded() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildCommands();
    void ConnectBodies();
    QIcon Picture(std::string_view name) const;
    void Arrange(int mode);
    void FitToView();
    void SetMaximizeButton(bool on);
    void UpdateViewChecks();
    void SwitchView(int mode);
    void Logout();
    void CloseChildWindows();
    void OpenHelp();
    // The windows that stand on the main window itself: about, history, the invoices list bound to
    // the invoice windows, and the settings dialog.
    void RegisterOwnWindows();
    // The invoice windows edit the invoices and fiscal receipts that the dictionaries' lists start.
    void RegisterInvoiceDocumentWindows();
    // A new invoice (or duplicate) of the kind; the invoices list shows it when it was saved.
    void NewInvoiceOfKind(std::uint32_t kind, bool duplicate);
    // The open list of the sale document's kind shows it (the multi-window view).
    void SaleDocumentStored(std::uint32_t kind, std::uint32_t id);
    TInvoiceWindows& InvoiceWindows();
    // The program's KSeF, made at its first use.
    TMainKsef& Ksef();
    // The KSeF menu's actions as the authorisation allows them.
    void RefreshKsefActions();
    // The company's settings in the settings dialog opened on the page; true when stored.
    // lead: the sentence over the pages that says why they open, or none.
    bool EditCompanySettings(Clientsettings::TSettingsPageKind page, const QString& lead = {});
    // A hint's tip over caller, shown by show while its flag says so; when shown, the flag is
    // stored quietly with the user's settings (a failed store only offers it again).
    void ShowHintOnce(QWidget& caller, const std::function<bool(THTMLTipWnd& tip)>& show);

    std::unique_ptr<Ui::TMainWindow> FUi;
    Clientcommons::TServerConnection& FConnection;
    Companysettings::TMySettings& FSettings;
    TXDI& FWindows;
    QLabel* FStatus;
    std::map<std::string, QAction*, std::less<>> FActions;
    std::map<std::string, QMenu*, std::less<>> FMenus;
    std::map<std::string, QToolButton*, std::less<>> FButtons;
    std::map<std::string, QAction*, std::less<>> FBarItems;
    std::unique_ptr<TWindowRegistry> FRegistry;
    // The invoice windows, made at the first invoice command and kept for the run.
    std::unique_ptr<TInvoiceWindows> FInvoiceWindows;
    std::unique_ptr<TMainKsef> FKsef;
    bool FFirstActivation = true;
    // On the application for the main window's life: embedded HTML views act as no browser.
    TEmbeddedBrowserFilter FBrowserFilter;
    // The hints' tip window, made at its first showing.
    std::unique_ptr<THTMLTipWnd> FHintWnd;
};

} // namespace Velmocommons
