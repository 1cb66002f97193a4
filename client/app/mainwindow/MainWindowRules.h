#pragma once

#include "client/app/mainwindow/MainCommands.h"
#include "client/commons/connection/ServerConnection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The main window's rules, without Qt: what a user sees of the commands and may run, the status
// line, the view a setting names. Read from the session's user alone: no request.
namespace Velmocommons {

// What one row of MainCommands() is for the session's user.
struct TCommandState
{
    bool Shown = true;
    // The user's rights allow it (whether or not it has a body yet).
    bool Permitted = true;
    bool Enabled = true;
    std::string_view Shortcut;
};

class TMainWindowRules
{
public:
    // Whether the user passes the right's check; nobody without a session.
    static bool Allowed(Clientcommons::TRight right, bool write,
                        const std::optional<Clientcommons::TSessionUser>& user);
    // One state per row of MainCommands(), in its order. Menus are shown by their right, actions
    // enabled by theirs once they have a body, tool buttons as their action (or by their own
    // right), and Ctrl+F goes to the new invoice of the default kind.
    static std::vector<TCommandState> States(const std::optional<Clientcommons::TSessionUser>& user,
                                             int defaultInvoiceKind);
    // The action that Ctrl+F runs for the default invoice kind; empty for kinds that get none.
    static std::string_view DefaultInvoiceAction(int defaultInvoiceKind);
    // The user's name for the status line: the login when he has no name; empty without a session.
    static std::string UserName(const std::optional<Clientcommons::TSessionUser>& user);
    // The window manager's mode of the settings' view: 1 advanced, 0 for any other value.
    static int ModeOfView(unsigned view) { return view == 1 ? 1 : 0; }
};

} // namespace Velmocommons
