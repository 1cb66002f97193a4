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
    int Action;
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
    FFields.LoadFromForm(FRequest->QueryText);
    FFields.LoadFromForm(FRequest->FormBody);
    Session().OpenFromRequest();
    SelectClientLanguage();
    if (!FFields.HasField(FieldAction)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    if (!CheckDatabase()) {
        return;
    }
    const int action = FFields.GetInteger(FieldAction);
    if (!IsActionAllowed(action)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    if (action == 12) {
        GetUserStatus();
        return;
    }
    if (action == 22) {
        GetSessionPolicy();
        return;
    }
    if (!LoadSession()) {
        switch (action) {
        case 1:
            Login();
            break;
        case 2:
            ReplyOk();
            break;
        case 19:
            break;
        default:
            ReplyError(ERROR_USER_NOT_LOGGED);
        }
        return;
    }
    switch (action) {
    case 18:
        HandleAction18();
        return;
    case 2:
        Logout();
        Session().Delete();
        ReplyOk();
        return;
    case 1:
    case 19:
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
        {3, &TVelmoServerThread::SelectQuery},
        {4, &TVelmoServerThread::InsertObject},
        {5, &TVelmoServerThread::UpdateObject},
        {6, &TVelmoServerThread::LoadObject},
        {7, &TVelmoServerThread::UnlockObjects},
        {8, &TVelmoServerThread::DeleteObjects},
        {9, &TVelmoServerThread::HandleAction9},
        {10, &TVelmoServerThread::IsObjectLocked},
        {11, &TVelmoServerThread::ObjectExists},
        {13, &TVelmoServerThread::HandleAction13},
        {14, &TVelmoServerThread::CountObjects},
        {15, &TVelmoServerThread::ImportCsv},
        {16, &TVelmoServerThread::GetObjectFieldIds},
        {17, &TVelmoServerThread::TerminateSession},
        {20, &TVelmoServerThread::GetDbAliases},
        {21, &TVelmoServerThread::GetCsvCapabilities},
    }};
    if (!FAccessRightsLoaded) {
        if (!LoadAccessRights(TextToInt(SessionVariable("id")))) {
            ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
            return;
        }
        FAccessRightsLoaded = true;
    }
    if (action == 51) {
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
    if (!FFields.HasField(FieldClientLang)) {
        return;
    }
    const std::string wanted = LanguageSymbol(FFields.GetText(FieldClientLang));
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
