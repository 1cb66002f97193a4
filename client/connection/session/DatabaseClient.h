#pragma once

#include "client/connection/session/ConnectionSettings.h"
#include "client/connection/session/LoginPrompt.h"
#include "client/connection/session/RequestWait.h"
#include "client/connection/transport/HttpTransport.h"
#include "shared/datacore/requests/DatabaseClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Network {

using Datacore::TRequest;

// The credentials and address of a login without a window.
struct TConnectParams
{
    std::string Login{};
    std::string Password{};
    // Empty: keep the connection's address; 0: keep its port.
    std::string Host{};
    std::int32_t Port = 0;
    bool UseSSL = false;
};

// The client's connection to the database server: the data core's database client over HTTP(S).
// Every request (or a whole batch) is one form post; the reply's digest line is checked, its
// cache-invalidation block applied, a failure reply raised as Datacore::EDatabaseError, and a lost
// session (error 1 or 2) leads to a new login through the login prompt and the request (or the
// batch still open) being sent again; the login's own requests always go alone. One object per
// program; it and its prompt are used from one thread only.
//
// Failures: EConnectError (network, TLS, HTTP status, a password that must not travel
// unencrypted), Datacore::EDatabaseError (a failure reply; its code also stays in LastErrorCode),
// Datacore::EInvalidResponse (a reply that is no valid reply), ELoginCancelled (a login window was
// cancelled). After any of them the object is as before, apart from LastErrorCode and what a new
// login changed.
class TDatabaseClient : public Datacore::TDatabaseClient
{
public:
    using TLoggedInEvent = std::function<void(TDatabaseClient&)>;
    // May veto a request: set allow to false and nothing is sent.
    using TBeforeRequestEvent = std::function<void(TDatabaseClient&, const TRequest&, bool& allow)>;

    TDatabaseClient() = default;

    // Nothing is sent and nothing appended when BeforeRequest vetoes (asked once a post, with the
    // request given, also in batch mode). Otherwise posts the request (the current one when null)
    // or, in batch mode, the queued requests, with one session id, and appends the reply lines,
    // each followed by CR LF.
    void Execute(std::string& stream, const TRequest* request = nullptr) override;

    TConnectionSettings& Settings() { return m_settings; }
    const TConnectionSettings& Settings() const { return m_settings; }

    // The prompt that logins show; the caller keeps it alive while it is set. Without one, a
    // login raises ELoginCancelled.
    void SetLoginPrompt(TLoginPrompt* prompt) { m_prompt = prompt; }
    // How posts are waited for; the caller keeps it alive while it is set. A post started while
    // another is under way (from the wait's event loop) fails with EConnectError.
    void SetRequestWait(TRequestWait* wait) { m_wait = wait; }
    void SetOnLoggedIn(TLoggedInEvent event) { m_onLoggedIn = std::move(event); }
    void SetOnBeforeRequest(TBeforeRequestEvent event) { m_onBeforeRequest = std::move(event); }
    void SetOnResetPassword(std::function<void()> event) { m_onResetPassword = std::move(event); }

    // Interactive login through the prompt, asking first, when askAboutSessions is set, whether
    // to open another session of a user who is logged in already; then the change of an expired
    // password. Raises the requests' exceptions; ELoginCancelled when a window is cancelled.
    void Login(bool askAboutSessions);
    // Login without a window, question or password change; a later lost session is then raised
    // as Datacore::EDatabaseError rather than asked about.
    void Connect(const TConnectParams& params);
    // Ends the own session (the reply is not read) and marks the cached dictionaries stale.
    void Logout();
    // Asks the server to end the session with that number; the reply is not read.
    void EndSession(std::int32_t sessionNumber);

    bool IsLoggedIn() const { return !m_sessionId.empty(); }
    const std::string& SessionId() const { return m_sessionId; }
    // The host part of the address of the last login.
    const std::string& HostName() const { return m_hostName; }
    const std::string& UserLogin() const { return m_userLogin; }
    std::int32_t UserId() const { return m_userId; }
    const std::string& UserName() const { return m_userName; }
    const std::string& UserSignature() const { return m_userSignature; }
    std::int32_t Privileges() const { return m_privileges; }
    bool PasswordExpired() const { return m_passwordExpired; }
    // Whether the last login replaced an expired password: a new database's first login.
    bool PasswordChangedAtLogin() const { return m_passwordChangedAtLogin; }
    // Whether a lost session leads to a new login: set by Login, cleared by Connect.
    bool AutoRelogin() const { return m_autoRelogin; }
    // The code of the last failure reply; nothing resets it.
    std::int32_t LastErrorCode() const { return m_lastErrorCode; }
    // Whether a password may go to the server: over TLS, to this machine, or where the
    // administrator allowed plain text. Every request that carries one asks first.
    bool MaySendPassword() const;

protected:
    // Asks OnBeforeRequest; true when none is set.
    virtual bool BeforeRequest(const TRequest& request);
    // Calls OnLoggedIn after every login through the prompt.
    virtual void DoLoggedIn();
    // A line of the login reply whose key the connection does not know; the client's own
    // connection reads its settings there. The server's and the manager's ignore them.
    virtual void SetServerSetting(std::string_view name, std::string_view value);
    // Before a login reply is read: what SetServerSetting keeps goes back to its start, so that a
    // key the reply lacks never keeps the previous user's value.
    virtual void ClearServerSettings();
    // Fields every post carries once besides the session id, a batch too; none here.
    virtual void AddCommonFields(TRequest& fields);

private:
    // The requests' fields, the n-th after the first prefixed "n_", then the common fields and the
    // session id once.
    std::string Post(std::span<const TRequest> requests);
    void ApplyMeta(std::string_view meta);
    // A new login after the server lost the session, repeated (with the failure shown) until it
    // succeeds or is cancelled.
    void Relogin();
    // Shows the prompt until the user logs in with a session the user agrees to open.
    TLoginPromptValues AskForLogin(bool askAboutSessions);
    bool MayOpenAnotherSession(const std::string& login);
    void SendLogin(const std::string& login, const std::string& password);
    void ReadLoginReply(const std::vector<std::string>& lines);
    // The server checks the current password before it stores the new one.
    void ChangeExpiredPassword(const std::string& currentPassword);
    void RequirePasswordTransport() const;
    // Shows the fingerprint of a certificate no authority vouches for and keeps it when the user
    // trusts it; false without a prompt or when the user does not.
    bool TrustOnFirstUse(const std::string& fingerprint);
    TLoginPrompt& Prompt() const;

    TConnectionSettings m_settings;
    THttpTransport m_transport;
    TLoginPrompt* m_prompt = nullptr;
    TRequestWait* m_wait = nullptr;
    std::atomic<bool> m_posting = false;
    TLoggedInEvent m_onLoggedIn;
    TBeforeRequestEvent m_onBeforeRequest;
    std::function<void()> m_onResetPassword;

    std::string m_sessionId;
    std::string m_hostName;
    std::string m_userLogin;
    std::int32_t m_userId = 0;
    std::string m_userName;
    std::string m_userSignature;
    std::int32_t m_privileges = 0;
    bool m_passwordExpired = false;
    bool m_passwordChangedAtLogin = false;
    bool m_autoRelogin = true;
    bool m_loggingIn = false;
    std::int32_t m_lastErrorCode = 0;
};

// The process-wide connection of the server and the manager: created on first use with the class's
// own settings (localhost, port 80, TLS off) and kept until the program ends. It becomes the data
// core's DbClient() unless another connection is registered there already.
TDatabaseClient& GetDbClient();

} // namespace Network
