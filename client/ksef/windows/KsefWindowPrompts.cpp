/*
 * Turns a KSeF operation's questions and notices into windows or message boxes and hands the
 * results back as a bool, an enum or a filled choice structure. The overrides do their window work
 * inside OnGuiThread, with lambdas that capture by reference because the caller waits for the
 * result. Windows come from Kept, which fills a member pointer on first need and reuses it
 * afterwards, so whatever differs between two showings is passed in the call rather than at
 * construction. FParent is read at each showing, so SetParent must come before the operation asks
 * anything.
 */
#include "client/ksef/windows/KsefWindowPrompts.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/operations/KsefStates.h"
#include "client/ksef/windows/GuiThreadCall.h"
#include "client/ksef/windows/Ksef2ContextWnd.h"
#include "client/ksef/windows/Ksef2ErrorWnds.h"
#include "client/ksef/windows/Ksef2InvoicePresendPreviewWnd.h"
#include "client/ksef/windows/Ksef2PrivateKeyWnd.h"
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"
#include "client/ksef/windows/KsefMessageWnd.h"
#include "client/ksef/windows/RequireKsef2ConnectionWnd.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"

namespace Ksefwindows {

using namespace Ksef2operations;
using Velmocommons::IDNO;
using Velmocommons::IDRETRY;
using Velmocommons::IDYES;

TKsefWindowPrompts::TKsefWindowPrompts() = default;
// Defined here rather than in the header because the unique_ptr members need the complete window
// types to delete them, and the header only declares those classes.
TKsefWindowPrompts::~TKsefWindowPrompts() = default;

// The arguments count only when the window is made. Later calls still evaluate them but ignore the
// values, so a text that changes must go to the window's showing method instead.
template <typename TWindow, typename... TArgs>
TWindow& TKsefWindowPrompts::Kept(std::unique_ptr<TWindow>& window, TArgs&&... args)
{
    if (window == nullptr) {
        window = std::make_unique<TWindow>(std::forward<TArgs>(args)...);
    }
    return *window;
}

// Shares its window with ChooseNewAuth, which sets the mode, the context and the store option
// again before it shows it. This method does not go through OnGuiThread, so it must be called on
// the GUI thread.
TKsef2NewServerSideSessionWnd& TKsefWindowPrompts::NewSessionWindow()
{
    return Kept(FNewSession);
}

bool TKsefWindowPrompts::ContinueDespiteMessages(const std::vector<std::string>& messages)
{
    return OnGuiThread([&] { return Kept(FErrors).Show(FParent, messages, true); });
}

void TKsefWindowPrompts::RefuseInvalidDocument(const std::vector<std::string>& breaches)
{
    OnGuiThread([&] { Kept(FErrors).ShowRefusal(FParent, breaches); });
}

bool TKsefWindowPrompts::ConfirmPreview(const TKsefPreview& preview)
{
    return OnGuiThread([&] {
        Xsd::TXmlLineList lines;
        preview.Document.RootDocument->WriteXml(lines);
        // The preview is constructed with the errors window, so FErrors is filled first. FErrors
        // is also declared before FPreview, which means the preview is destroyed before the window
        // it was given.
        return Kept(FPreview, Kept(FErrors))
            .Confirm(FParent, lines.Text(), preview.Messages, !preview.Online);
    });
}

bool TKsefWindowPrompts::ConfirmDemoSend()
{
    return OnGuiThread([&] { return Kept(FSendDemo, SendDemoPrompt()).Ask(FParent) == IDYES; });
}

bool TKsefWindowPrompts::ConfirmProductionSend()
{
    return OnGuiThread([&] { return Kept(FSendProduction, SendProductionPrompt()).Ask(FParent) == IDYES; });
}

bool TKsefWindowPrompts::ConfirmOfflineIssue(bool production)
{
    return OnGuiThread([&] {
        // Demo and production keep a window each: with a single one, the text of whichever was
        // asked first would stay for both.
        TKsef2MessageWnd& question = production ? Kept(FOfflineProduction, OfflineProductionConfirm())
                                                : Kept(FOfflineDemo, OfflineDemoConfirm());
        return question.Ask(FParent) == IDYES;
    });
}

bool TKsefWindowPrompts::RetryLocalStorage(const std::string& message)
{
    return OnGuiThread(
        [&] { return Kept(FLocalStorage, LocalStorageError()).AskMessage(FParent, message) == IDRETRY; });
}

bool TKsefWindowPrompts::Confirm(const std::string& message)
{
    return OnGuiThread([&] { return Velmocommons::ConfirmMsg(message); });
}

void TKsefWindowPrompts::Notify(const std::string& message)
{
    OnGuiThread([&] { Velmocommons::NotifyMsg(message); });
}

void TKsefWindowPrompts::Error(const std::string& message)
{
    OnGuiThread([&] { Velmocommons::ErrorMsg(message); });
}

void TKsefWindowPrompts::ShowException(const std::string& message, const Ksef2client::TKsef2Client& client)
{
    OnGuiThread([&] { Kept(FException).Show(FParent, message, client); });
}

void TKsefWindowPrompts::ShowCryptoFailure(const std::string& message,
                                           const Ksef2client::TKsef2Client& client)
{
    OnGuiThread([&] { Kept(FCryptoError).Show(FParent, message, client.LastCryptoError); });
}

void TKsefWindowPrompts::ShowCryptoError(const std::string& message, const std::string& details)
{
    OnGuiThread([&] { Kept(FCryptoError).Show(FParent, message, details); });
}

bool TKsefWindowPrompts::AskPrivateKeyPassword(std::string& password)
{
    // An empty optional means the user gave up, and password then keeps its old value. The
    // optional keeps that case apart from an empty string, which would count as an answer.
    const std::optional<std::string> typed = OnGuiThread([&] { return Kept(FPrivateKey).Ask(FParent); });
    if (typed) {
        password = *typed;
    }
    return typed.has_value();
}

bool TKsefWindowPrompts::ChooseNewAuth(TKsefNewAuthChoice& choice)
{
    return OnGuiThread([&] {
        TKsef2NewServerSideSessionWnd& window = Kept(FNewSession);
        // The window is kept, so without this reset a store option ticked in an earlier showing
        // would still be set.
        window.SetStoreSession(false);
        window.SetMode(choice.Mode);
        window.InitializeContext(choice.ContextIdentifier);
        // On cancel choice stays exactly as the caller passed it; the fields are written only
        // after the window was accepted.
        if (!window.Execute(FParent)) {
            return false;
        }
        choice.Mode = window.GetMode();
        choice.ContextType = window.GetContextType();
        choice.ContextIdentifier = window.GetIdentifier();
        choice.StoreSession = window.GetStoreSession();
        return true;
    });
}

// Follows the same steps as ChooseNewAuth on a window of its own, without a store option to reset
// or read back.
bool TKsefWindowPrompts::ChooseOffline(TKsefOfflineChoice& choice)
{
    return OnGuiThread([&] {
        TKsef2MakeServerSideOfflineInvoiceWnd& window = Kept(FOffline);
        window.SetMode(choice.Mode);
        window.InitializeContext(choice.ContextIdentifier);
        if (!window.Execute(FParent)) {
            return false;
        }
        choice.Mode = window.GetMode();
        choice.ContextType = window.GetContextType();
        choice.ContextIdentifier = window.GetIdentifier();
        return true;
    });
}

TKsefConnectionChoice TKsefWindowPrompts::ChooseConnection(bool canCreate, bool canRestore)
{
    return OnGuiThread([&] {
        switch (Kept(FConnection).Ask(FParent, canCreate, canRestore)) {
        case TRequireKsef2ConnectionWnd::NewAuth:
            return TKsefConnectionChoice::NewAuth;
        case TRequireKsef2ConnectionWnd::RestoreAuth:
            return TKsefConnectionChoice::RestoreAuth;
        case TRequireKsef2ConnectionWnd::NoChoice:
            break;
        }
        return TKsefConnectionChoice::Cancel;
    });
}

void TKsefWindowPrompts::ShowInvoicesMetadata()
{
    // Calling an empty std::function would throw, so without a handler the request does nothing.
    if (OnShowInvoicesMetadata) {
        OnGuiThread([&] { OnShowInvoicesMetadata(); });
    }
}

TKsefExpiryAnswer TKsefWindowPrompts::WarnExpired(int storedMode, Velmocommons::TDateTime validity)
{
    return OnGuiThread([&] {
        const bool production = Ksef2operations::KsefModeOf(storedMode) == Protocol::TKsefMode::Production;
        // A reference to the chosen pointer, so that Kept fills the member itself and the next
        // warning for the same mode finds the window.
        std::unique_ptr<TKsef2MessageWnd>& window = production ? FProductionExpired : FDemoExpired;
        const int answer =
            Kept(window, production ? ProductionAuthExpiredWarning() : DemoAuthExpiredWarning())
                .Ask(FParent, Velmocommons::DateTimeToSqlText(validity) + " UTC");
        // Yes asks for a new authorisation and No restores one; any other answer, such as closing
        // the window, cancels.
        return answer == IDYES ? TKsefExpiryAnswer::CreateNew
               : answer == IDNO ? TKsefExpiryAnswer::Restore
                                : TKsefExpiryAnswer::Cancel;
    });
}

} // namespace Ksefwindows
