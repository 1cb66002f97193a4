/*
 * Works out from the session's user and the main command table what the main window shows, permits
 * and enables, and which command carries Ctrl+F. States walks the table once, asks Allowed about
 * each row's right, and lets the row's kind decide which fields that answer reaches.
 * DefaultInvoiceAction and IsCtrlFAction read the same list of kinds, so they agree on which
 * actions compete for the shortcut. Nothing is kept between calls: after a change of user or
 * default kind the states have to be worked out again.
 */
#include "client/app/mainwindow/MainWindowRules.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Velmocommons {

namespace {

using Clientcommons::TCommand;
using Clientcommons::TCommandKind;
using Clientcommons::TDepartment;
using Clientcommons::TRight;
using Clientcommons::TSessionUser;

// The invoice kinds whose new-document commands (the kinds' table's) may carry Ctrl+F.
constexpr Protocol::TDocumentKind CtrlFKinds[] = {
    Protocol::TDocumentKind::Vat,     Protocol::TDocumentKind::VatMp,  Protocol::TDocumentKind::VatRr,
    Protocol::TDocumentKind::Receipt, Protocol::TDocumentKind::Margin, Protocol::TDocumentKind::DailyReport,
};

std::string_view NewAction(Protocol::TDocumentKind kind)
{
    return Clientcommons::ClientKindRow(kind).NewAction.Text;
}

bool IsCtrlFAction(std::string_view name)
{
    for (const Protocol::TDocumentKind kind : CtrlFKinds) {
        if (NewAction(kind) == name) {
            return true;
        }
    }
    return false;
}

} // namespace

bool TMainWindowRules::Allowed(TRight right, bool write, const std::optional<TSessionUser>& user)
{
    // Tested before the user, so that such a command stays allowed without a session.
    if (right == TRight::Anyone) {
        return true;
    }
    if (!user) {
        return false;
    }
    // write matters to the department checks alone; the two administrator rights compare
    // Privileges and ignore it.
    const auto has = [&](TDepartment department) { return user->HasDepartmentAccess(department, write); };
    switch (right) {
    case TRight::Orders:
        return has(TDepartment::Orders);
    case TRight::Invoicing:
        return has(TDepartment::Invoicing);
    case TRight::Inventory:
        return has(TDepartment::Inventory);
    case TRight::Vindication:
        return has(TDepartment::Vindication);
    case TRight::Accountance:
        return has(TDepartment::Accountance);
    case TRight::ProductDepartments:
        return has(TDepartment::Orders) || has(TDepartment::Invoicing) || has(TDepartment::Inventory);
    case TRight::AnyDepartment:
        return has(TDepartment::Orders) || has(TDepartment::Invoicing) || has(TDepartment::Inventory) ||
               has(TDepartment::Vindication) || has(TDepartment::Accountance);
    case TRight::Administrator:
        return user->Privileges == 1;
    case TRight::NotAdministrator:
        return user->Privileges != 1;
    case TRight::Anyone:
        break;
    }
    return true;
}

std::vector<TCommandState> TMainWindowRules::States(const std::optional<TSessionUser>& user, int defaultInvoiceKind)
{
    const std::vector<TCommand>& table = MainCommands();
    const std::string_view ctrlF = DefaultInvoiceAction(defaultInvoiceKind);
    // Each state starts with its flags true, so what a branch below leaves alone stays on, as
    // Enabled does for a menu.
    std::vector<TCommandState> states(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TCommand& command = table[i];
        TCommandState& state = states[i];
        const bool allowed = Allowed(command.Right, command.Write, user);
        state.Permitted = allowed;
        switch (command.Kind) {
        case TCommandKind::Menu:
        case TCommandKind::Separator:
            state.Shown = allowed;
            break;
        case TCommandKind::Action:
            state.Enabled = allowed && command.Wired;
            // The listed invoice actions never keep the table's shortcut: with Vat as the default
            // kind, its action gets Ctrl+F and the Receipt one an empty text.
            state.Shortcut = IsCtrlFAction(command.Name) ? (command.Name == ctrlF ? "Ctrl+F" : "") : command.Shortcut;
            break;
        case TCommandKind::ToolButton:
            if (command.Right == TRight::NotAdministrator) {
                state.Shown = allowed;
            }
            // A button without a popup follows the right and Wired of its target action; one with
            // a popup, or whose target is not found, goes by its own row.
            if (const TCommand* action = FindMainCommand(command.Target); action != nullptr && command.Popup.empty()) {
                state.Permitted = Allowed(action->Right, action->Write, user);
                state.Enabled = state.Permitted && action->Wired;
            } else {
                // Here NotAdministrator decides only Shown: for an administrator the button is
                // hidden, yet Permitted stays true.
                state.Permitted = command.Right == TRight::NotAdministrator || allowed;
                state.Enabled = state.Permitted && command.Wired;
            }
            break;
        case TCommandKind::Popup:
        case TCommandKind::ToolBar:
        case TCommandKind::Place:
            break;
        }
    }
    return states;
}

std::string_view TMainWindowRules::DefaultInvoiceAction(int defaultInvoiceKind)
{
    for (const Protocol::TDocumentKind kind : CtrlFKinds) {
        // Compared as int, so a setting that is negative or matches no listed kind falls through
        // to the empty name.
        if (static_cast<int>(Protocol::Code(kind)) == defaultInvoiceKind) {
            return NewAction(kind);
        }
    }
    return {};
}

std::string TMainWindowRules::UserName(const std::optional<TSessionUser>& user)
{
    if (!user) {
        return {};
    }
    return user->Name.empty() ? user->Login : user->Name;
}

} // namespace Velmocommons
