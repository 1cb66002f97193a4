#include "server/framework/dispatch/VelmoServerThread.h"

#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/http/RequestIntegers.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace Velmoserver {

using namespace Velmocommons;

namespace {

// The handlers of logged-in sessions' actions; the table is closed: any other action is unknown.
struct TActionHandler
{
    TAction Action;
    void (TVelmoServerThread::*Handler)();
};

std::string ClassNameOf(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// No action has this number.
constexpr int NoAction = 0;

// The action field read by its digits; a number too large for them names no action.
int ActionNumber(const TPostArray& fields)
{
    return IntegerField(fields, RequestFields::Action).value_or(NoAction);
}

// The actions that the dispatcher handles before or instead of a logged-in session's.
bool IsBatchableAction(int action)
{
    switch (action) {
    case ActionLogin:
    case ActionLogout:
    case ActionUserStatus:
    case ActionNoReply18:
    case ActionNoReply19:
    case ActionSessionPolicy:
        return false;
    default:
        return true;
    }
}

// All but the actions that the session itself answers, without the user's rights.
bool NeedsUserRights(int action)
{
    switch (action) {
    case ActionNoReply18:
    case ActionLogout:
    case ActionLogin:
    case ActionNoReply19:
        return false;
    default:
        return true;
    }
}

std::string LanguageSymbol(std::string_view text)
{
    return AnsiLowerText(AnsiTrimText(text));
}

} // namespace

void TVelmoServerThread::Attach(TVelmoServer& server, const THttpRequestInfo& request,
                                THttpResponseInfo& response)
{
    FServer = &server;
    FRequest = &request;
    FResponse = &response;
    SetDatabasePath(server.DatabasePath());
    FSession.emplace(FFields, server.DataDirectory() / SessionFolderName);
    SetConnectionPool(&server.ConnectionPool());
    SetCommitGroup(&server.CommitGroup());
}

void TVelmoServerThread::ProcessRequest()
{
    ReplyingFailures([this] { Dispatch(); });
    if (!FSlotWait) {
        FinishRequest();
    }
}

void TVelmoServerThread::KeepRequest()
{
    FKeptRequest = *FRequest;
    FRequest = &*FKeptRequest;
    FResponse = &FKeptResponse;
}

void TVelmoServerThread::ResumeWithSlot(TPasswordCheckSlots::TSlot slot)
{
    const std::unique_ptr<TSlotWait> wait = std::move(FSlotWait);
    ReplyingFailures([&] {
        // Taken out of the wait: a check that raises counts as failed, as one on the worker would.
        TLoginThrottle::TAttempt attempt = std::move(*wait->Attempt);
        wait->Attempt.reset();
        wait->Check(std::move(slot), attempt);
    });
    FinishRequest();
}

void TVelmoServerThread::ReplyingFailures(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        const std::vector<std::string> details{ClassNameOf(error), error.what()};
        try {
            ReplyError(ERROR_GENERAL_CATASTROPHICAL_ERROR, {}, 0, &details);
        } catch (...) {
        }
    } catch (...) {
        try {
            ReplyError(ERROR_GENERAL_CATASTROPHICAL_ERROR);
        } catch (...) {
        }
    }
}

void TVelmoServerThread::FinishRequest()
{
    try {
        Session().Save();
    } catch (const std::exception& error) {
        // The reply, when one was made, stands; the failure is logged.
        const std::vector<std::string> details{ClassNameOf(error), error.what()};
        try {
            ReplyError(ERROR_GENERAL_CATASTROPHICAL_ERROR, {}, 0, &details);
        } catch (...) {
        }
    }
    if (FReplySent) {
        FResponse->Content = FramedReply();
    }
    EndReadSnapshot();
}

void TVelmoServerThread::Dispatch()
{
    // Values are decoded here once; the field array decodes nothing more.
    TPostArray post;
    post.LoadFromForm(FRequest->FormBody);
    FFields = post.BatchRequest(0);
    Session().OpenFromRequest();
    SelectClientLanguage();
    if (!FFields.HasField(RequestFields::Action)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    if (!CheckDatabase()) {
        return;
    }
    const int action = ActionNumber(FFields);
    if (!IsActionAllowed(action)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    // A batch carries the work of one session: no login, logout or session-less action in it.
    if (post.BatchCount() > 1) {
        for (std::size_t index = 0; index < post.BatchCount(); ++index) {
            const int batched = index == 0 ? action : ActionNumber(post.BatchRequest(index));
            if (!IsBatchableAction(batched)) {
                ReplyError(ERROR_INVALID_REQUEST);
                return;
            }
        }
    }
    if (action == ActionUserStatus) {
        GetUserStatus();
        return;
    }
    if (action == ActionSessionPolicy) {
        GetSessionPolicy();
        return;
    }
    // Every request of a session reads its row and its user's rights: in one snapshot, rather than
    // a read transaction each. The rights are only read ahead; they are checked where they were.
    // A load alone goes on reading its tree and the reply's meta block in it (a write ends it).
    BeginReadSnapshot(TOnFailure::Quiet);
    const bool loggedIn = LoadSession();
    if (loggedIn && NeedsUserRights(action)) {
        FAccessRightsLoaded = LoadAccessRights(TextToInt(SessionVariable(SessionVariables::Id)));
        if (action == ActionLoadObject) {
            NoticeCommitsOfOthers();
        }
    }
    if (!loggedIn || action != ActionLoadObject || post.BatchCount() > 1) {
        EndReadSnapshot();
    }
    if (!loggedIn) {
        switch (action) {
        case ActionLogin:
            Login();
            break;
        case ActionLogout:
            ReplyOk();
            break;
        case ActionNoReply19:
            break;
        default:
            ReplyError(ERROR_USER_NOT_LOGGED);
        }
        return;
    }
    switch (action) {
    case ActionNoReply18:
        ChangeOwnPassword();
        return;
    case ActionLogout:
        Logout();
        Session().Delete();
        ReplyOk();
        return;
    case ActionLogin:
    case ActionNoReply19:
        ReplyError(ERROR_ALREADY_LOGGED);
        return;
    default:
        break;
    }
    if (!TouchSession()) {
        ExpireSession();
        ReplyError(ERROR_SESSION_EXPIRED);
        return;
    }
    // An expired password opens nothing but its own change (action 18) and the logout.
    if (Session().GetVariableInt64(SessionVariables::PasswordExpired) != 0) {
        ReplyError(ERROR_USER_PASSWORD_EXPIRED);
        return;
    }
    DispatchSessionAction(action);
    DispatchBatch(post);
}

void TVelmoServerThread::DispatchBatch(const TPostArray& post)
{
    for (std::size_t index = 1; index < post.BatchCount() && !FErrorReplied; ++index) {
        FFields = post.BatchRequest(index);
        FReplySent = false;
        FReplyLines.clear();
        FReplyText.clear();
        FPreparedReply.reset();
        ForgetNoticedCommits();
        // The requests before have committed their work: a failure of this one must not hide it.
        const bool dictionariesChanged = FDictionariesChanged;
        const bool listsChanged = FListsChanged;
        const int action = ActionNumber(FFields);
        if (IsActionAllowed(action)) {
            DispatchSessionAction(action);
        } else {
            ReplyError(ERROR_NO_PRIVILEGES);
        }
        FDictionariesChanged = FDictionariesChanged || dictionariesChanged;
        FListsChanged = FListsChanged || listsChanged;
    }
}

void TVelmoServerThread::DispatchSessionAction(int action)
{
    static constexpr std::array<TActionHandler, 16> Handlers = {{
        {ActionSelectQuery, &TVelmoServerThread::SelectQuery},
        {ActionInsertObject, &TVelmoServerThread::InsertObject},
        {ActionUpdateObject, &TVelmoServerThread::UpdateObject},
        {ActionLoadObject, &TVelmoServerThread::LoadObject},
        {ActionUnlockObjects, &TVelmoServerThread::UnlockObjects},
        {ActionDeleteObjects, &TVelmoServerThread::DeleteObjects},
        {ActionNoReply9, &TVelmoServerThread::HandleAction9},
        {ActionIsObjectLocked, &TVelmoServerThread::IsObjectLocked},
        {ActionObjectExists, &TVelmoServerThread::ObjectExists},
        {ActionNoReply13, &TVelmoServerThread::HandleAction13},
        {ActionCountObjects, &TVelmoServerThread::CountObjects},
        {ActionImportCsv, &TVelmoServerThread::ImportCsv},
        {ActionObjectFieldIds, &TVelmoServerThread::GetObjectFieldIds},
        {ActionTerminateSession, &TVelmoServerThread::TerminateSession},
        {ActionDbAliases, &TVelmoServerThread::GetDbAliases},
        {ActionCsvCapabilities, &TVelmoServerThread::GetCsvCapabilities},
    }};
    if (!FAccessRightsLoaded) {
        if (!LoadAccessRights(TextToInt(SessionVariable(SessionVariables::Id)))) {
            ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
            return;
        }
        FAccessRightsLoaded = true;
    }
    if (action == ActionExtended) {
        if (MayRunExtendedActions()) {
            ExtendedAction();
        } else {
            ReplyError(ERROR_NO_PRIVILEGES);
        }
        return;
    }
    for (const TActionHandler& entry : Handlers) {
        if (entry.Action == action) {
            (this->*entry.Handler)();
            return;
        }
    }
    ReplyError(ERROR_UNKNOWN_ACTION_TYPE);
}

void TVelmoServerThread::SelectClientLanguage()
{
    FLanguage = GTL_GetActiveShell();
    if (!FFields.HasField(RequestFields::ClientLang)) {
        return;
    }
    const std::string wanted = LanguageSymbol(FFields.GetText(RequestFields::ClientLang));
    for (TShellIndex index = 0; index < GTL_GetShellCount(); ++index) {
        TLangHeader header;
        if (GTL_GetShellHdr(index, header) && LanguageSymbol(header.Symbol) == wanted) {
            FLanguage = index;
            return;
        }
    }
}

bool TVelmoServerThread::IsActionAllowed(int)
{
    return true;
}

} // namespace Velmoserver
