/*
 * Joins the main window and the invoice windows to one KSeF session, which the constructor makes
 * together with the invoice windows that use it. Menu commands and the sending of invoices go
 * through the session's RunFor with an operation to run, while commands that only show or save
 * something go straight to the invoice windows. After a menu command the main window is told to
 * refresh its actions. The window registry reaches the same object through a function, so that it
 * can be made late.
 */
#include "client/app/mainwindow/MainKsef.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/ksef/windows/Ksef2ContextWnd.h"
#include "client/ksef/windows/KsefWindowPrompts.h"
#include "client/ksef/operations/KsefAuthorisation.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefInvoiceQueries.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/windows/invoice/KsefInvoiceWindows.h"
#include "client/ksef/windows/metadata/Ksef2InvoicesMetadataWnd.h"
#include "client/ksef/windows/KsefSession.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Velmocommons {

namespace {

using Clientsales::TKsefCommand;
using Ksef2operations::TKsefOperationContext;

} // namespace

TMainKsef::TMainKsef(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                     std::function<std::filesystem::path()> iniFile, std::function<bool(std::string& error)> saveCustomSettings,
                     std::function<void()> stateChanged)
    : FStateChanged(std::move(stateChanged))
{
    // The INI file's path is asked for when the session wants its settings, not here, so the owner
    // may set it after this object is made.
    FSession = std::make_unique<Ksefwindows::TKsefSession>(
        connection, settings, [iniFile = std::move(iniFile)] { return Ksefwindows::KsefApiSettingsOf(iniFile()); },
        [save = std::move(saveCustomSettings)](bool silent) {
            std::string error;
            // Silent suppresses only the warning; the settings are still stored. Without a save
            // function nothing is stored and nothing is reported.
            if (save && !save(error) && !silent) {
                WarnMsg(GTL_LngStr("KV220ORV26", "ErrorSaveCustomSettings", error));
            }
        });
    FSession->KsefStateChanged = FStateChanged;
    // Keeps using the session, so the member is declared after FSession and destroyed before it.
    FInvoiceWindows = std::make_unique<Ksefwindows::TKsefInvoiceWindows>(*FSession);
    FSession->Prompts().OnShowInvoicesMetadata = [this] { MetadataWindow().Show(FSession->Prompts().Parent()); };
}

// Defaulted here because the header only declares the session's and windows' classes, and
// unique_ptr needs them complete to delete them.
TMainKsef::~TMainKsef() = default;

TMainKsef::TActionStates TMainKsef::ActionStates() const
{
    // The values must follow the order of TActionStates' fields; all four are bool, so a swap
    // would compile.
    const TKsefOperationContext& context = FSession->Context();
    return {Ksef2operations::CanCreateNewKsef2Auth(context), Ksef2operations::CanRestoreKsef2Auth(context),
            Ksef2operations::CanWipeKsef2Auth(context), Ksef2operations::CanRevokeKsef2Auth(context)};
}

void TMainKsef::NewAuth(QWidget& owner)
{
    // RunFor's result is not looked at: the actions are refreshed after a failed or cancelled
    // command too. The three commands below do the same.
    FSession->RunFor(&owner, Ksef2operations::CreateNewKsef2Auth);
    FStateChanged();
}

void TMainKsef::RestoreAuth(QWidget& owner)
{
    FSession->RunFor(&owner, Ksef2operations::RestoreKsef2Auth);
    FStateChanged();
}

void TMainKsef::WipeAuth(QWidget& owner)
{
    FSession->RunFor(&owner, Ksef2operations::WipeKsef2Auth);
    FStateChanged();
}

void TMainKsef::RevokeAuth(QWidget& owner)
{
    FSession->RunFor(&owner, Ksef2operations::RevokeKsef2Auth);
    FStateChanged();
}

Ksefwindows::TKsef2InvoicesMetadataWnd& TMainKsef::MetadataWindow()
{
    // Made on first use and then kept, so later calls return the same window.
    if (FMetadata == nullptr) {
        FMetadata = std::make_unique<Ksefwindows::TKsef2InvoicesMetadataWnd>(*FSession);
    }
    return *FMetadata;
}

void TMainKsef::ShowInvoicesMetadata(QWidget& owner)
{
    FSession->RunFor(&owner, Ksef2operations::ShowKsef2InvoicesMetadata);
    FStateChanged();
}

void TMainKsef::RunAuthCommand(TKsefAuthCommand command, QWidget& owner)
{
    // The command comes from a cast of the registry's integer argument; a number outside 0 to 3
    // matches no case and does nothing.
    switch (command) {
    case TKsefAuthCommand::Create:
        NewAuth(owner);
        break;
    case TKsefAuthCommand::Restore:
        RestoreAuth(owner);
        break;
    case TKsefAuthCommand::Wipe:
        WipeAuth(owner);
        break;
    case TKsefAuthCommand::Revoke:
        RevokeAuth(owner);
        break;
    }
}

void RegisterKsefWindows(TWindowRegistry& windows, std::function<TMainKsef&()> ksef, QWidget& owner)
{
    // ksef is called when the window is opened, not during registration. For instance,
    // ARestoreKsef2Auth opens this window with 1, which becomes Restore and ends in RestoreAuth.
    // The owner is held by reference and must outlive the registration.
    windows.Register(
        "Ksef2NewServerSideSessionWnd", TWindowLifetime::Kept,
        // The session keeps its windows; the registry hands this one out.
        [ksef](TWindowRegistry::TContext&) -> QWidget* { return &ksef().Session().Prompts().NewSessionWindow(); },
        [ksef, &owner](QWidget&, int argument) {
            ksef().RunAuthCommand(static_cast<TKsefAuthCommand>(argument), owner);
        });
    windows.Register(
        "Ksef2InvoicesMetadataWnd", TWindowLifetime::Kept,
        [ksef](TWindowRegistry::TContext&) -> QWidget* { return &ksef().MetadataWindow(); },
        [ksef, &owner](QWidget&, int) { ksef().ShowInvoicesMetadata(owner); });
}

bool TMainKsef::Offers(TKsefCommand command) const
{
    // There is no default, so a compiler can warn when a new command is missing here.
    switch (command) {
    case TKsefCommand::Send:
    case TKsefCommand::TechnicalCorrection:
    case TKsefCommand::Offline:
    case TKsefCommand::RetrieveUpo:
    case TKsefCommand::Visualization:
    case TKsefCommand::Structure:
    case TKsefCommand::SaveXml:
    case TKsefCommand::Status:
    case TKsefCommand::ShowUpo:
        return true;
    }
    return false;
}

bool TMainKsef::Run(TKsefCommand command, Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    // These five commands need no operation context and return true once the call is over,
    // whatever the user did in the window. The others fall through to RunFor, whose result is
    // returned.
    switch (command) {
    case TKsefCommand::Visualization:
        FInvoiceWindows->ShowVisualization(invoice, window);
        return true;
    case TKsefCommand::Structure:
        FInvoiceWindows->ShowStructure(invoice, window);
        return true;
    case TKsefCommand::SaveXml:
        FInvoiceWindows->SaveXml(invoice, window);
        return true;
    case TKsefCommand::Status:
        FInvoiceWindows->ShowStatus(invoice, window);
        return true;
    case TKsefCommand::ShowUpo:
        FInvoiceWindows->ShowUpo(invoice, window);
        return true;
    default:
        break;
    }
    // The invoice is captured by reference, so the operation must not outlast this call.
    return FSession->RunFor(&window, [command, &invoice](TKsefOperationContext& context) {
        switch (command) {
        case TKsefCommand::Send:
            return Ksef2operations::SendKsef2InvoiceOnline(context, invoice, false);
        case TKsefCommand::TechnicalCorrection:
            return Ksef2operations::SendKsef2InvoiceOnline(context, invoice, true);
        case TKsefCommand::Offline:
            return Ksef2operations::MakeKsef2OfflineInvoice(context, invoice);
        case TKsefCommand::RetrieveUpo:
            return Ksef2operations::RetrieveKsef2InvoiceUpo(context, invoice);
        // Handled by the first switch already; listed so that this one names each command without
        // a default.
        case TKsefCommand::Visualization:
        case TKsefCommand::Structure:
        case TKsefCommand::SaveXml:
        case TKsefCommand::Status:
        case TKsefCommand::ShowUpo:
            break;
        }
        return false;
    });
}

} // namespace Velmocommons
