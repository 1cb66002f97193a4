// The login (ActionLogin), the user status (ActionUserStatus), the checks that keep a login alive,
// and the change of one's own password on a live session (action 18).
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/ReadSnapshot.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/LoginRows.h"
#include "server/framework/sessions/PasswordExpiry.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/framework/sessions/SessionTimeout.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/ReplyKeys.h"
#include "shared/protocol/ReplyWords.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Velmoserver {

namespace {

using namespace CoreSchema;

const std::string& Table(std::uint32_t id)
{
    return GetTablesArray().GetTableName(id);
}

const std::string& Field(std::uint32_t id)
{
    return GetFieldsArray().GetField(id);
}

std::string Column(std::uint32_t id)
{
    return GetFieldsArray().GetColumnName(id);
}

// The key under which the company settings' secrets are enciphered, for the clients that open them.
std::string SettingsKeyLine()
{
    return std::string(Protocol::ReplyKeys::SettingsKey) + "=" +
           Velmocommons::StreamToHexText(Velmocommons::TAppSettingsBase::StringEncodingKey());
}

// The active user of that login (ERROR_DBQUERY_FAILED replied when the select fails).
bool SelectActiveUser(TSQLiteSelectQuery& query, const std::string& login)
{
    query.SetSql("SELECT * FROM " + Table(UsersTable) + " WHERE " + Field(UserLogin) + " = ?1 AND " +
                 Field(UserActive) + " <> 0");
    query.SetParams({login});
    return query.Execute(TOnFailure::ReplyError);
}

// The row's password expiry; none when the column is empty.
std::optional<std::int64_t> PasswordExpiration(const TSQLiteSelectRow& user)
{
    const std::string column = Column(UserPasswordExpiration);
    if (user.GetString(column).empty()) {
        return std::nullopt;
    }
    return user.GetInt64(column);
}

// Forgets a session id made by a login that did not complete, so that no session file is written.
class TNewSessionGuard
{
public:
    explicit TNewSessionGuard(TVelmoServerSession& session)
        : FSession(session.Id().empty() ? &session : nullptr)
    {
    }
    TNewSessionGuard(const TNewSessionGuard&) = delete;
    TNewSessionGuard& operator=(const TNewSessionGuard&) = delete;
    ~TNewSessionGuard()
    {
        if (FSession) {
            FSession->Delete();
        }
    }
    void Keep() { FSession = nullptr; }

private:
    TVelmoServerSession* FSession;
};

// Where a check waits for a slot. The line is kept for logins that have not failed, an office's at
// nine: a guess that follows a failed one would only take a place there to fail again. A user known
// at his address goes ahead, one check of his login from there at a time.
TPasswordCheckSlots::TPlace PlaceFor(const TLoginThrottle::TAttempt& attempt)
{
    return attempt.IsKnown()          ? TPasswordCheckSlots::TPlace::Ahead
           : attempt.FollowsFailure() ? TPasswordCheckSlots::TPlace::NowOrNever
                                      : TPasswordCheckSlots::TPlace::InLine;
}

std::string KeyFor(const TLoginThrottle::TAttempt& attempt)
{
    return attempt.IsKnown() ? attempt.Key() : std::string();
}

} // namespace

std::int64_t TVelmoServerThread::ClockNow() const
{
    return Server().Clock().Now();
}

std::int64_t TVelmoServerThread::GetSessionTimeout()
{
    if (FSessionTimeout) {
        return *FSessionTimeout;
    }
    TSQLiteSelectQuery query(this);
    query.SetSql("SELECT " + Field(SettingsSessionTimeout) + " FROM " + Table(SettingsTable) + " ORDER BY " +
                 Field(SettingsId) + " LIMIT 0, 1");
    if (!query.Execute(TOnFailure::Quiet)) {
        // Not 0, which would keep every login alive.
        return DefaultSessionTimeout;
    }
    FSessionTimeout = query.GetRowCount() == 0 ? DefaultSessionTimeout : query.GetRow(0).GetInt64(0);
    return *FSessionTimeout;
}

bool TVelmoServerThread::LoadSession()
{
    if (Session().Id().empty()) {
        return false;
    }
    TSQLiteSelectQuery query(this);
    query.SetSql("SELECT " + Field(SessionSessionId) + " FROM " + Table(SessionsTable) + " WHERE " +
                 Field(SessionSessionId) + " = ?1 LIMIT 1");
    query.SetParams({Session().Id()});
    return query.Execute(TOnFailure::Quiet) && query.GetRowCount() > 0 &&
           Session().HasVariable(SessionVariables::Logged);
}

bool TVelmoServerThread::TouchSession()
{
    const std::int64_t now = ClockNow();
    const std::int64_t lastAccess = Session().GetVariableInt64(SessionVariables::LogTime);
    // Times are whole seconds: a request in the same second as the last one cannot have timed out and
    // has nothing to write, so busy sessions neither read the time-out nor queue for the write lock.
    if (lastAccess == now) {
        return true;
    }
    if (IsSessionTimedOut(lastAccess, GetSessionTimeout(), now)) {
        LogSysEvent(TimeoutEvent, 0);
        return false;
    }
    Session().SetVariableInt64(SessionVariables::LogTime, now);
    // A request does not wait for the writers to note that it came: while one is at work the touch
    // is written after it, with the others of that spell.
    if (Server().CommitGroup().IsBusy()) {
        Server().SessionTouches().Record({Session().Id(), now});
        return true;
    }
    ExecuteBookkeepingSql("UPDATE " + Table(SessionsTable) + " SET " + Column(SessionLastAccess) +
                              " = ?1 WHERE " + Field(SessionSessionId) + " = ?2",
                          {now, Session().Id()}, TOnFailure::Quiet);
    return true;
}

void TVelmoServerThread::ExpireSession()
{
    // Kept so that only a user with at least these rights may take the session over.
    const std::string privileges = Session().GetVariable(SessionVariables::Privileges);
    Logout();
    Session().SetVariable(SessionVariables::ExpiredPrivileges, privileges);
}

bool TVelmoServerThread::IsClientCompatible(std::string_view clientVersion)
{
    return clientVersion == Velmocommons::MyApp().VersionSign();
}

bool TVelmoServerThread::AcceptLogin(const TSQLiteSelectRow&, int& errorCode)
{
    errorCode = 0;
    return true;
}

void TVelmoServerThread::OnLoginUser(const TSQLiteSelectRow&) {}

void TVelmoServerThread::OnLoginReply(std::vector<std::string>&, const TSQLiteSelectRow&) {}

bool TVelmoServerThread::MayHoldSettingsKey(const TAccessRightsRecord&)
{
    return true;
}

void TVelmoServerThread::ReplyLoginRefused(TLoginThrottle::TRefusal refusal, const std::string& address,
                                           const std::string& login)
{
    // Answered a moment later, on no worker, so that a guesser refused cannot come back at once: else
    // guesses from many addresses, each refused at once, keep the workers from the sessions' requests.
    FReplyHold = RefusedLoginHold;
    if (refusal == TLoginThrottle::TRefusal::Busy) {
        ReplyError(ERROR_AUTH_FAILED, Velmocommons::GTL_LngStr_2(Language(), DbServerSection, LoginBusyTextKey));
        return;
    }
    const std::int64_t wait =
        std::max<std::int64_t>(1, Server().LoginThrottle().WindowLeft(address, login, ClockNow()));
    ReplyError(ERROR_AUTH_FAILED, Velmocommons::GTL_LngStr_2(Language(), DbServerSection, LoginThrottledTextKey,
                                                             std::to_string(wait)));
}

void TVelmoServerThread::WithCheckSlot(TPasswordCheckSlots& slots, TLoginThrottle::TAttempt attempt,
                                       TCheckWithSlot check)
{
    // What would find no place is refused here, on the worker, rather than parked first: guesses that
    // find the checks busy cost no more than those the throttle refuses.
    if (!slots.HasPlace(PlaceFor(attempt), KeyFor(attempt))) {
        check(TPasswordCheckSlots::TSlot(nullptr), attempt);
        return;
    }
    FSlotWait = std::make_unique<TSlotWait>(slots, std::move(attempt), std::move(check));
}

TPasswordCheckSlots::TPlace TVelmoServerThread::PlaceWaited() const
{
    return PlaceFor(*FSlotWait->Attempt);
}

std::string TVelmoServerThread::KeyWaited() const
{
    return KeyFor(*FSlotWait->Attempt);
}

std::optional<TPasswordMatch> TVelmoServerThread::CheckInSlot(TPasswordCheckSlots::TSlot slot,
                                                             TLoginThrottle::TAttempt& attempt,
                                                             const std::string& password, const std::string& stored,
                                                             const std::string& address, const std::string& login)
{
    TPasswordMatch match = TPasswordMatch::None;
    {
        const TPasswordCheckSlots::TSlot held = std::move(slot);
        if (!held) {
            attempt.Withdraw();
            ReplyLoginRefused(PlaceFor(attempt) == TPasswordCheckSlots::TPlace::NowOrNever
                                  ? TLoginThrottle::TRefusal::Failures
                                  : TLoginThrottle::TRefusal::Busy,
                              address, login);
            return std::nullopt;
        }
        const std::string& against = stored.empty() ? UnmatchablePasswordHash() : stored;
        const auto check = [&] { match = MatchPassword(password, against); };
        // A user known at his address whom no guess has failed since keeps the requests' priority, so
        // that guesses, checked below it, cannot starve his login; a guess can have that once at most
        // after each of his logins.
        if (attempt.IsKnown() && !attempt.FollowsFailure()) {
            check();
        } else {
            held.Run(check);
        }
    }
    attempt.Finish(match != TPasswordMatch::None, ClockNow());
    if (match == TPasswordMatch::None) {
        // Checked whatever its failures: the guess is slowed down here, its user is not.
        if (attempt.IsKnown()) {
            FReplyHold = std::chrono::seconds(Server().LoginThrottle().WindowLeft(address, login, ClockNow()));
        }
        ReplyError(ERROR_AUTH_FAILED);
        return std::nullopt;
    }
    return match;
}

void TVelmoServerThread::Login()
{
    if (!Fields().HasField(RequestFields::Login) || !Fields().HasField(RequestFields::Password) ||
        !Fields().HasField(RequestFields::ClientVersion)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    if (!IsClientCompatible(Fields().GetText(RequestFields::ClientVersion))) {
        ReplyError(ERROR_INCOMPATIBLE_CLIENT);
        return;
    }
    // A login in its back-off window, beyond its address's checks, or beyond the checks the machine
    // runs at once and those that may wait for them (for a login that has failed already: beyond the
    // checks the machine runs at once), is answered at once with a text that says to wait: the guess
    // is not checked. A login known at the address is always checked.
    const std::string address = RequestInfo().RemoteAddress;
    const std::string login = Fields().GetRaw(RequestFields::Login);
    TLoginThrottle::TRefusal refusal = TLoginThrottle::TRefusal::None;
    std::optional<TLoginThrottle::TAttempt> attempt =
        Server().LoginThrottle().TryBegin(address, login, ClockNow(), refusal);
    if (!attempt) {
        ReplyLoginRefused(refusal, address, login);
        return;
    }
    // The stored hash is salted and slow on purpose, so the password is checked here rather than in
    // the statement, and before the write lock: logins check their passwords side by side.
    auto checked = std::make_shared<TSQLiteSelectQuery>(this);
    if (!SelectActiveUser(*checked, login)) {
        return;
    }
    std::string stored =
        checked->GetRowCount() == 0 ? std::string() : checked->GetRow(0).GetString(Column(UserPassword));
    // A login that does not exist is checked against the stand-in hash, the same work as a user's
    // check, so the time of the answer does not tell; it takes a slot of the stand-in checks, none
    // of which is waited for, so that new names guessed side by side cannot fill the slots or the
    // line the users' logins wait in.
    TPasswordCheckSlots& slots = stored.empty() ? Server().StandInPasswordChecks() : Server().PasswordChecks();
    WithCheckSlot(slots, std::move(*attempt),
                  [this, checked, address, login, stored = std::move(stored)](TPasswordCheckSlots::TSlot slot,
                                                                              TLoginThrottle::TAttempt& begun) {
                      LogInChecked(std::move(slot), begun, *checked, address, login, stored);
                  });
}

void TVelmoServerThread::LogInChecked(TPasswordCheckSlots::TSlot slot, TLoginThrottle::TAttempt& attempt,
                                      const TSQLiteSelectQuery& checked, const std::string& address,
                                      const std::string& login, const std::string& storedPassword)
{
    const std::string password = Fields().GetRaw(RequestFields::Password);
    const std::optional<TPasswordMatch> match =
        CheckInSlot(std::move(slot), attempt, password, storedPassword, address, login);
    if (!match) {
        return;
    }
    const TSQLiteSelectRow& user = checked.GetRow(0);
    const std::int64_t userId = user.GetInt64(Column(UserId));
    const std::int64_t privileges = user.GetInt64(Column(UserPrivileges));

    // A timed-out session passes only to a user with at least its rights (1 is the highest).
    TVelmoServerSession& session = Session();
    if (session.HasVariable(SessionVariables::ExpiredPrivileges) &&
        session.GetVariableInt64(SessionVariables::ExpiredPrivileges) < privileges) {
        ReplyError(ERROR_UNDERPRIVILEGED_LOGIN);
        return;
    }
    // The rights and the session time-out in one read transaction rather than one each: every read
    // transaction's start and end take the lock that the batch's writer needs as well.
    TReadSnapshot snapshot(*this, true, TOnFailure::Quiet);
    if (!FAccessRights && !LoadAccessRights(static_cast<std::int32_t>(userId))) {
        ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    int errorCode = 0;
    if (!AcceptLogin(user, errorCode)) {
        ReplyError(errorCode);
        return;
    }

    // Only the rows are written under the write lock, with the other logins of the moment; they check
    // there that the user is still the one whose password was checked.
    const std::int64_t timeout = GetSessionTimeout();
    snapshot.End();
    const std::int64_t now = ClockNow();
    TNewSessionGuard newSession(session);
    session.Begin();
    const TLoginRows rows{login,
                          storedPassword,
                          *match == TPasswordMatch::Legacy ? HashPassword(password) : std::string(),
                          userId,
                          session.Id(),
                          address,
                          now,
                          OldestLiveAccess(timeout, now),
                          Server().SessionPolicy()};
    std::vector<std::string> endedSessions;
    const std::optional<int> refused = WriteWithBatch(
        Server().LoginWrites(),
        [&rows, &endedSessions](TSqliteConnection& connection) {
            return WriteLoginRows(connection, rows, endedSessions);
        },
        TOnFailure::ReplyError);
    if (!refused) {
        return;
    }
    if (*refused != 0) {
        ReplyError(*refused);
        return;
    }
    newSession.Keep();
    // Only now that the end of their rows has committed: a kill before leaves files without rows,
    // which let no request in, never a live row without its file.
    session.RemoveEndedFiles(endedSessions);

    session.RemoveVariable(SessionVariables::ExpiredPrivileges);
    session.SetVariableInt64(SessionVariables::Timeout, timeout);
    session.SetVariableInt64(SessionVariables::Logged, 1);
    session.SetVariableInt64(SessionVariables::LogTime, now);
    session.SetVariableInt64(SessionVariables::Id, userId);
    session.SetVariable(SessionVariables::Name, user.GetString(Column(UserName)));
    session.SetVariable(SessionVariables::Login, user.GetString(Column(UserLogin)));
    session.SetVariable(SessionVariables::Signature, user.GetString(Column(UserSignature)));
    session.SetVariableInt64(SessionVariables::Privileges, privileges);
    OnLoginUser(user);
    const bool passwordExpired = IsPasswordExpired(PasswordExpiration(user), now);
    session.SetVariableInt64(SessionVariables::PasswordExpired, passwordExpired ? 1 : 0);

    std::vector<std::string> lines{
        "id=" + session.GetVariable(SessionVariables::Id),
        "privileges=" + session.GetVariable(SessionVariables::Privileges),
        "name=" + session.GetVariable(SessionVariables::Name),
        "signature=" + session.GetVariable(SessionVariables::Signature),
        passwordExpired ? "password_expired=1" : "password_expired=0",
        "sessionid=" + session.Id(),
    };
    // Not before an expired password is changed: that reply carries it then.
    if (!passwordExpired && MayHoldSettingsKey(*FAccessRights)) {
        lines.push_back(SettingsKeyLine());
    }
    OnLoginReply(lines, user);
    SendReply(std::move(lines));
}

void TVelmoServerThread::GetUserStatus()
{
    if (!Fields().HasField(RequestFields::Login)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    TSQLiteSelectQuery users(this);
    users.SetSql("SELECT " + Field(UserId) + " FROM " + Table(UsersTable) + " WHERE " + Field(UserLogin) +
                 " = ?1 AND " + Field(UserActive) + " <> 0");
    users.SetParams({Fields().GetRaw(RequestFields::Login)});
    if (!users.Execute(TOnFailure::ReplyError)) {
        return;
    }
    // 1: no live login; 2: a live login. A login that names no active user is answered as one without a
    // live login, so that the answer does not tell who has an account.
    int status = 1;
    if (users.GetRowCount() > 0) {
        TSQLiteSelectQuery sessions(this);
        sessions.SetSql("SELECT " + Field(SessionLastAccess) + " FROM " + Table(SessionsTable) + " WHERE " +
                        Field(SessionUser) + " = ?1 ORDER BY " + Field(SessionLastAccess) + " DESC LIMIT 1");
        sessions.SetParams({users.GetRow(0).GetInt64(0)});
        if (!sessions.Execute(TOnFailure::ReplyError)) {
            return;
        }
        const std::int64_t lastAccess = sessions.GetRowCount() > 0 ? sessions.GetRow(0).GetInt64(0) : 0;
        status = lastAccess == 0 || IsSessionTimedOut(lastAccess, GetSessionTimeout(), ClockNow()) ? 1 : 2;
    }
    ReplyLine("userstatus=" + std::to_string(status));
}

std::string TVelmoServerThread::SessionId() const
{
    return FSession ? FSession->Id() : std::string();
}

std::string TVelmoServerThread::SessionVariable(std::string_view name) const
{
    return FSession ? FSession->GetVariable(name) : std::string();
}

std::vector<std::string> TVelmoServerThread::SessionVariableLines() const
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; FSession && i < FSession->GetVariableCount(); ++i) {
        lines.push_back(FSession->GetVariableNameAt(i) + "=" + FSession->GetVariableAt(i));
    }
    return lines;
}

bool TVelmoServerThread::IsNewPasswordWellFormed(std::string_view password, int& errorCode)
{
    errorCode = Velmocommons::AnsiTrimText(std::string(password)).empty() ? ERROR_USER_PASSWORD_EMPTY : 0;
    return errorCode == 0;
}

void TVelmoServerThread::ChangeOwnPassword()
{
    if (!Fields().HasField(RequestFields::Password) || !Fields().HasField(RequestFields::Password1) ||
        !Fields().HasField(RequestFields::Password2)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    const std::string& newPassword = Fields().GetRaw(RequestFields::Password1);
    if (newPassword != Fields().GetRaw(RequestFields::Password2)) {
        ReplyError(ERROR_USER_PASSWORD_DIFFER);
        return;
    }
    int code = 0;
    if (!IsNewPasswordWellFormed(newPassword, code)) {
        ReplyError(code);
        return;
    }
    // The current password is checked as a login's is: throttled, in a slot, never in the statement.
    const std::string address = RequestInfo().RemoteAddress;
    const std::string login = SessionVariable(SessionVariables::Login);
    TLoginThrottle::TRefusal refusal = TLoginThrottle::TRefusal::None;
    std::optional<TLoginThrottle::TAttempt> attempt =
        Server().LoginThrottle().TryBegin(address, login, ClockNow(), refusal);
    if (!attempt) {
        ReplyLoginRefused(refusal, address, login);
        return;
    }
    auto users = std::make_shared<TSQLiteSelectQuery>(this);
    if (!SelectActiveUser(*users, login)) {
        return;
    }
    std::string stored = users->GetRowCount() == 0 ? std::string() : users->GetRow(0).GetString(Column(UserPassword));
    WithCheckSlot(Server().PasswordChecks(), std::move(*attempt),
                  [this, users, address, login, stored = std::move(stored)](TPasswordCheckSlots::TSlot slot,
                                                                            TLoginThrottle::TAttempt& begun) {
                      ChangeCheckedPassword(std::move(slot), begun, *users, address, login, stored);
                  });
}

void TVelmoServerThread::ChangeCheckedPassword(TPasswordCheckSlots::TSlot slot, TLoginThrottle::TAttempt& attempt,
                                               const TSQLiteSelectQuery& users, const std::string& address,
                                               const std::string& login, const std::string& stored)
{
    if (!CheckInSlot(std::move(slot), attempt, Fields().GetRaw(RequestFields::Password), stored, address, login)) {
        return;
    }
    const std::string& newPassword = Fields().GetRaw(RequestFields::Password1);
    const std::string hash = HashPassword(newPassword);
    std::optional<TTransaction> transaction = BeginTransaction(TOnFailure::ReplyError);
    // Only the password that was checked is replaced; the new one never expires.
    if (!transaction ||
        !ExecuteSql("UPDATE " + Table(UsersTable) + " SET " + Column(UserPassword) + " = ?1, " +
                        Column(UserPasswordExpiration) + " = ?4 WHERE " + Field(UserLogin) + " = ?2 AND " +
                        Field(UserPassword) + " = ?3",
                    {hash, login, stored, PasswordNeverExpires}, TOnFailure::ReplyError) ||
        !CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        return;
    }
    Session().SetVariableInt64(SessionVariables::PasswordExpired, 0);
    std::vector<std::string> lines{std::string(ReplyWords::Ok)};
    const auto userId = static_cast<int>(users.GetRow(0).GetInt64(Column(UserId)));
    if ((FAccessRights || LoadAccessRights(userId)) && MayHoldSettingsKey(*FAccessRights)) {
        lines.push_back(SettingsKeyLine());
    }
    SendReply(std::move(lines));
}

} // namespace Velmoserver
