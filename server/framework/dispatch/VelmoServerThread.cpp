#include "server/framework/dispatch/VelmoServerThread.h"

#include "foundation/numbers/NumUtils.h"
#include "foundation/numbers/VatRateTexts.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerConst.h"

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
}

void TVelmoServerThread::ProcessRequest()
{
    try {
        Dispatch();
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
        FResponse->Content = std::move(FReplyStream);
    }
}

void TVelmoServerThread::Dispatch()
{
    // Values are decoded here once; the field array decodes nothing more.
    FFields.LoadFromForm(FRequest->FormBody);
    Session().OpenFromRequest();
    SelectClientLanguage();
    if (!FFields.HasField(RequestFields::Action)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    if (!CheckDatabase()) {
        return;
    }
    const int action = FFields.GetInteger(RequestFields::Action);
    if (!IsActionAllowed(action)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    if (action == ActionUserStatus) {
        GetUserStatus();
        return;
    }
    if (action == ActionSessionPolicy) {
        GetSessionPolicy();
        return;
    }
    if (!LoadSession()) {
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
        HandleAction18();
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
    DispatchSessionAction(action);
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
