#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/TranslatedWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"

#include <QMainWindow>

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

namespace Clientlookups {
class TCustomerLookups;
} // namespace Clientlookups

namespace Clientdictionaries {
class TCustomerAssistantWnd;
class TCustomerWnd;
class TCustomersListViewWnd;
class TProductWnd;
class TCurrencyWnd;
class TUpdateCurrencyRatesWnd;
class TAppSettingsWnd;
class TSettingsHomes;
class TUserWnd;
} // namespace Clientdictionaries

// The client's main window (MainWindow.ui): the menus, tool bars and actions of MainCommands(), a
// status line and the two views of the window manager: the simple view a small fixed window with
// the large tool bar, the advanced view a maximized MDI frame with the smaller one. What a user
// sees and may run follows his rights (TMainWindowRules), read from the session without a request.
// Section [KV220ORV26]. GUI thread only.
namespace Velmocommons {

class TAboutWnd;
class TInvoiceWindows;

class TMainWindow : public QMainWindow, public TTranslatedWindow
{
    Q_OBJECT

public:
    // The connection, the settings and the window manager stay the application's and outlive the
    // window.
    explicit TMainWindow(Clientcommons::TServerConnection& connection,
                         Clientsettings::TMySettings& settings = Clientsettings::Settings(), TXDI& windows = XDI());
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
    Clientdictionaries::TSettingsHomes* SettingsHomes = nullptr;

    // After each login: the session's settings, the stored view, the texts and the state.
    void DbClientLoggedIn();
    // The status line and what the user sees and may run; sends no request.
    void RefreshState();

    QAction* Action(std::string_view name) const;
    QMenu* Menu(std::string_view name) const;
    QToolButton* ToolButton(std::string_view name) const;
    // The tool bar's entry of a tool button or a named separator (its visibility).
    QAction* ToolBarItem(std::string_view name) const;
    TXDI& Windows() const { return FWindows; }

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
    void ShowAbout();
    void ShowHistory();
    void ShowInvoices();
    // A new invoice (or duplicate) of the kind; the invoices list shows it when it was saved.
    void NewInvoiceOfKind(std::uint32_t kind, bool duplicate);
    TInvoiceWindows& InvoiceWindows();
    // The dictionaries' editors, made at first use and kept for the run.
    Clientdictionaries::TProductWnd& ProductWnd();
    Clientdictionaries::TCustomerWnd& CustomerWnd();
    void ShowCustomerAssistants();
    // scope: 1 all products, 2 stock-managed ones.
    void ShowProducts(int scope);
    void ShowCurrencies();
    void ShowCustomers();
    // scope: 0 global, 1 the user's own, 2 this computer's.
    void ShowSettings(int scope);
    void ShowUsers();
    void ShowCurrentSessions();

    std::unique_ptr<Ui::TMainWindow> FUi;
    Clientcommons::TServerConnection& FConnection;
    Clientsettings::TMySettings& FSettings;
    TXDI& FWindows;
    QLabel* FStatus;
    std::map<std::string, QAction*, std::less<>> FActions;
    std::map<std::string, QMenu*, std::less<>> FMenus;
    std::map<std::string, QToolButton*, std::less<>> FButtons;
    std::map<std::string, QAction*, std::less<>> FBarItems;
    TAboutWnd* FAboutWnd = nullptr;
    // Held by the window manager while it shows the window.
    TListWindow* FHistoryWnd = nullptr;
    TListWindow* FInvoicesWnd = nullptr;
    TListWindow* FCustomerAssistantsWnd = nullptr;
    TListWindow* FCurrenciesWnd = nullptr;
    TListWindow* FUsersWnd = nullptr;
    TListWindow* FCurrentSessionsWnd = nullptr;
    // The assistants' editor, made with their list and kept for the run.
    Clientdictionaries::TCustomerAssistantWnd* FCustomerAssistantWnd = nullptr;
    TListWindow* FProductsWnd = nullptr;
    // The product editor, made with the first products list and kept for the run.
    Clientdictionaries::TProductWnd* FProductWnd = nullptr;
    Clientdictionaries::TCurrencyWnd* FCurrencyWnd = nullptr;
    Clientdictionaries::TUpdateCurrencyRatesWnd* FUpdateCurrencyRatesWnd = nullptr;
    TListWindow* FCustomersWnd = nullptr;
    // The customer editor and the list's view dialog, made with the first customers list.
    Clientdictionaries::TCustomerWnd* FCustomerWnd = nullptr;
    Clientdictionaries::TCustomersListViewWnd* FCustomersListViewWnd = nullptr;
    // The register look-ups of the customer editor's party frame, made with it.
    std::unique_ptr<Clientlookups::TCustomerLookups> FCustomerLookups;
    // The settings dialog, made at its first use and kept for the run.
    Clientdictionaries::TAppSettingsWnd* FSettingsWnd = nullptr;
    // The user editor, made with the first users list and kept for the run.
    Clientdictionaries::TUserWnd* FUserWnd = nullptr;
    // The invoice windows, made at the first invoice command and kept for the run.
    std::unique_ptr<TInvoiceWindows> FInvoiceWindows;
    bool FFirstActivation = true;
};

} // namespace Velmocommons
