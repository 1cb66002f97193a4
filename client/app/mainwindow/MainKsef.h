#pragma once

#include "client/sales/editor/KsefInvoiceCommands.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace Clientcommons {
class TServerConnection;
}
namespace Companysettings {
class TMySettings;
}
namespace Ksefwindows {
class TKsef2InvoicesMetadataWnd;
class TKsefInvoiceWindows;
class TKsefSession;
}

// The main window's KSeF: its menu's authorisation commands and the invoice windows' KSeF
// operations over the program's one KSeF session. GUI thread only.
namespace Velmocommons {

class TWindowRegistry;

// The KSeF menu's authorisation commands, the argument of their window in the registry.
enum class TKsefAuthCommand { Create = 0, Restore = 1, Wipe = 2, Revoke = 3 };

class TMainKsef : public Clientsales::TKsefInvoiceCommands
{
public:
    // saveCustomSettings stores the user's settings on the server (false with the reason);
    // stateChanged refreshes the main window's actions.
    // iniFile: the client's INI file, read when KSeF is reached without an authorisation.
    TMainKsef(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
              std::function<std::filesystem::path()> iniFile, std::function<bool(std::string& error)> saveCustomSettings,
              std::function<void()> stateChanged);
    ~TMainKsef() override;

    struct TActionStates
    {
        bool NewAuth, RestoreAuth, WipeAuth, RevokeAuth;
    };
    TActionStates ActionStates() const;

    // The menu's commands over owner; each lets the main window refresh its actions afterwards.
    void NewAuth(QWidget& owner);
    void RestoreAuth(QWidget& owner);
    void WipeAuth(QWidget& owner);
    void RevokeAuth(QWidget& owner);
    void RunAuthCommand(TKsefAuthCommand command, QWidget& owner);
    // The invoices KSeF holds for the authorisation's context, once the connection is there.
    void ShowInvoicesMetadata(QWidget& owner);
    Ksefwindows::TKsef2InvoicesMetadataWnd& MetadataWindow();

    bool Offers(Clientsales::TKsefCommand command) const override;
    bool Run(Clientsales::TKsefCommand command, Gxdataspace::TBasicInvoice& invoice, QWidget& window) override;

    Ksefwindows::TKsefSession& Session() { return *FSession; }

private:
    std::unique_ptr<Ksefwindows::TKsefSession> FSession;
    std::unique_ptr<Ksefwindows::TKsefInvoiceWindows> FInvoiceWindows;
    std::unique_ptr<Ksefwindows::TKsef2InvoicesMetadataWnd> FMetadata;
    std::function<void()> FStateChanged;
};

// The authorisation's window (the new authorisation's dialog), whose opening runs the command of
// its argument over owner; the sent-and-received invoices window.
void RegisterKsefWindows(TWindowRegistry& windows, std::function<TMainKsef&()> ksef, QWidget& owner);

} // namespace Velmocommons
