#include "client/connection/session/DatabaseClient.h"

#include "client/connection/requests/CheckedReply.h"
#include "client/connection/requests/ConnectError.h"
#include "client/connection/requests/ProtocolText.h"
#include "client/connection/requests/RequestForm.h"
#include "client/connection/requests/RequestUrl.h"
#include "client/connection/transport/LoopbackHost.h"
#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/SettingsCipher.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/ReplyKeys.h"
#include "shared/protocol/ReplyWords.h"
#include "shared/protocol/RequestFields.h"

#include <optional>
#include <span>
#include <utility>

namespace Network {

namespace Fields = Protocol::RequestFields;
namespace Keys = Protocol::ReplyKeys;

namespace {

// The session policies that make a second login of a user worth a question.
constexpr std::int32_t AskBeforeAnotherSession = 1;
constexpr std::int32_t EndOtherSessions = 3;
// The user status of a user with a live login.
constexpr std::int32_t UserLoggedIn = 2;

TRequest ActionRequest(Protocol::TAction action)
{
    TRequest request;
    request.AddValue(Fields::Action, std::to_string(action));
    return request;
}

// The text of a "key=value" line after the key; nullopt when the line has another key.
std::optional<std::string_view> KeyValue(std::string_view line, std::string_view key)
{
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != '=')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

// Marks a login under way until it ends, however it ends.
class TLoggingIn
{
public:
    explicit TLoggingIn(bool& flag) : m_flag(flag), m_before(std::exchange(flag, true)) {}
    ~TLoggingIn() { m_flag = m_before; }
    TLoggingIn(const TLoggingIn&) = delete;
    TLoggingIn& operator=(const TLoggingIn&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

} // namespace

void TDatabaseClient::Execute(std::string& stream, const TRequest* request)
{
    const TRequest& sent = request ? *request : Request();
    if (!BeforeRequest(sent))
        return;
    // A login's own requests go alone, also when it runs inside the post of a batch.
    const bool batch = BatchMode() && !m_loggingIn;
    TCheckedReply reply =
        CheckReply(Post(batch ? std::span(BatchQueue()) : std::span(&sent, 1)), m_settings.CheckReplyDigest);
    if (!reply.Meta.empty())
        ApplyMeta(reply.Meta);
    if (reply.IsFailure) {
        m_lastErrorCode = reply.FailureCode;
        const bool sessionLost = reply.FailureCode == Protocol::ERROR_USER_NOT_LOGGED ||
                                 reply.FailureCode == Protocol::ERROR_SESSION_EXPIRED;
        if (!sessionLost || !m_autoRelogin)
            throw Datacore::EDatabaseError(reply.FailureCode, reply.FailureMessage);
        // The current request may be refilled while the login windows are shown.
        const TRequest copy = sent;
        Relogin();
        Execute(stream, &copy);
        return;
    }
    if (stream.empty())
        stream = std::move(reply.Text);
    else
        stream += reply.Text;
}

std::string TDatabaseClient::Post(std::span<const TRequest> requests)
{
    std::vector<std::string> pairs;
    for (std::size_t index = 0; index < requests.size(); ++index)
        WriteFields(requests[index], pairs, static_cast<int>(index));
    TRequest common;
    AddCommonFields(common);
    WriteFields(common, pairs);
    if (!m_sessionId.empty())
        pairs.push_back(FormPair(Fields::SessionId, m_sessionId));
    const std::string url = BuildRequestUrl(m_settings.Host, m_settings.Port, m_settings.UseSSL);
    const std::string body = JoinFormPairs(pairs);
    if (m_posting.exchange(true))
        throw EConnectError("Poprzednie zapytanie do serwera jeszcze trwa; spróbuj ponownie za chwilę.");
    struct TPostingScope
    {
        std::atomic<bool>& Posting;
        ~TPostingScope() { Posting = false; }
    } scope{m_posting};
    for (;;) {
        TTransportOptions options = m_settings.Transport;
        if (options.TrustedCertificateFile.empty())
            options.PinnedFingerprint = m_settings.CertificatePins.Find(ExtractHost(m_settings.Host), m_settings.Port);
        const TRequestWait::TPost post = [&](const std::atomic<bool>& cancel) {
            return m_transport.PostForm(url, body, options, &cancel);
        };
        try {
            if (m_wait != nullptr)
                return m_wait->Run(post);
            const std::atomic<bool> never = false;
            return post(never);
        } catch (const EUntrustedCertificate& untrusted) {
            if (!TrustOnFirstUse(untrusted.Fingerprint()))
                throw;
        }
    }
}

bool TDatabaseClient::TrustOnFirstUse(const std::string& fingerprint)
{
    if (m_prompt == nullptr)
        return false;
    const std::string host = ExtractHost(m_settings.Host);
    if (!m_prompt->Ask("Serwer " + host + ":" + std::to_string(m_settings.Port) +
                       " przedstawił certyfikat, za który nie ręczy żaden zaufany urząd. Jego odcisk SHA-256 to:\n" +
                       fingerprint +
                       "\nPorównaj go z odciskiem zapisanym w dzienniku serwera (Logs/service.log). Czy ufać "
                       "temu certyfikatowi przy tym i kolejnych połączeniach?"))
        return false;
    m_settings.CertificatePins.Keep(host, m_settings.Port, fingerprint);
    return true;
}

void TDatabaseClient::ApplyMeta(std::string_view meta)
{
    try {
        ProcessMeta(meta);
    } catch (const Velmocommons::EXmlError&) {
        Datacore::RaiseInvalidResponse("unreadable meta block");
    }
}

bool TDatabaseClient::BeforeRequest(const TRequest& request)
{
    bool allow = true;
    if (m_onBeforeRequest)
        m_onBeforeRequest(*this, request, allow);
    return allow;
}

void TDatabaseClient::DoLoggedIn()
{
    if (m_onLoggedIn)
        m_onLoggedIn(*this);
}

void TDatabaseClient::SetServerSetting(std::string_view, std::string_view) {}

void TDatabaseClient::ClearServerSettings() {}

void TDatabaseClient::AddCommonFields(TRequest&) {}

void TDatabaseClient::Relogin()
{
    for (;;) {
        try {
            Login(true);
            return;
        } catch (const Velmocommons::Exception& error) {
            Prompt().ShowError(error.what());
        }
    }
}

TLoginPrompt& TDatabaseClient::Prompt() const
{
    if (m_prompt == nullptr)
        throw ELoginCancelled();
    return *m_prompt;
}

void TDatabaseClient::Login(bool askAboutSessions)
{
    const TLoggingIn loggingIn(m_loggingIn);
    m_autoRelogin = true;
    const TLoginPromptValues values = AskForLogin(askAboutSessions);
    SendLogin(values.UserLogin, values.UserPassword);
    m_userLogin = values.UserLogin;
    m_hostName = ExtractHost(m_settings.Host);
    Prompt().RememberServerPath(m_settings.Host, m_settings.Port, m_settings.UseSSL);
    DoLoggedIn();
    if (m_passwordExpired)
        ChangeExpiredPassword(values.UserPassword);
}

TLoginPromptValues TDatabaseClient::AskForLogin(bool askAboutSessions)
{
    for (;;) {
        TLoginPromptValues values;
        values.ServerPath = m_settings.Host;
        values.ServerPort = m_settings.Port;
        values.UseSSL = m_settings.UseSSL;
        values.TlsOptionEnabled = m_settings.TlsOptionEnabled;
        values.ResetPasswordVisible = m_settings.ResetPasswordVisible;
        values.OnResetPassword = m_onResetPassword;
        if (!Prompt().ShowLogin(values))
            throw ELoginCancelled();
        if (!values.ServerPath.empty())
            m_settings.Host = values.ServerPath;
        if (values.ServerPort != 0)
            m_settings.Port = values.ServerPort;
        // A prompt that may not switch TLS leaves the local settings' switch as it is.
        if (m_settings.TlsOptionEnabled)
            m_settings.UseSSL = values.UseSSL;
        if (!askAboutSessions || MayOpenAnotherSession(values.UserLogin))
            return values;
    }
}

bool TDatabaseClient::MayOpenAnotherSession(const std::string& login)
{
    TRequest status = ActionRequest(Protocol::ActionUserStatus);
    status.AddValue(Fields::Login, login);
    std::vector<std::string> lines;
    ExecuteLines(lines, &status);
    std::optional<std::string_view> value;
    for (const std::string& line : lines)
        if ((value = KeyValue(line, Keys::UserStatus)))
            break;
    if (!value || LenientInteger(*value) != UserLoggedIn)
        return true;
    const TRequest policyRequest = ActionRequest(Protocol::ActionSessionPolicy);
    const std::int32_t policy = LenientInteger(ExecuteText(&policyRequest));
    if (policy == AskBeforeAnotherSession)
        return Prompt().Ask("Użytkownik " + login +
                            " jest już zalogowany; czy na pewno chcesz otworzyć kolejną sesję tego użytkownika?");
    if (policy == EndOtherSessions)
        return Prompt().Ask("Użytkownik " + login +
                            " jest już zalogowany. Ponowne zalogowanie spowoduje usunięcie istniejących sesji "
                            "tego użytkownika. Na pewno kontynuować?");
    return true;
}

bool TDatabaseClient::MaySendPassword() const
{
    return m_settings.UseSSL || m_settings.AllowPlainTextPassword || IsLoopbackAddress(m_settings.Host);
}

void TDatabaseClient::RequirePasswordTransport() const
{
    if (MaySendPassword())
        return;
    throw EConnectError("Hasło nie zostanie wysłane bez szyfrowania do serwera na innym komputerze. Włącz "
                        "TLS/SSL albo poproś administratora o zezwolenie na to w ustawieniach klienta.");
}

void TDatabaseClient::SendLogin(const std::string& login, const std::string& password)
{
    RequirePasswordTransport();
    TRequest request = ActionRequest(Protocol::ActionLogin);
    request.AddValue(Fields::Login, login);
    request.AddValue(Fields::Password, password);
    request.AddValue(Fields::ClientVersion, Velmocommons::MyApp().VersionSign());
    std::vector<std::string> lines;
    ExecuteLines(lines, &request);
    m_passwordExpired = false;
    m_passwordChangedAtLogin = false;
    ReadLoginReply(lines);
}

namespace {

// The company settings' secrets are read under the key of the installation logged into; a malformed
// key is ignored rather than failing the login (its secrets then stay as they are stored).
void TakeSettingsKey(std::string_view hex)
{
    try {
        Velmocommons::TAppSettingsBase::SetInstallationKey(Velmocommons::SettingsKeyFromHex(hex));
    } catch (const Velmocommons::EConvertError&) {
        Velmocommons::TAppSettingsBase::SetInstallationKey({});
    }
}

// The key a password change's reply carries after its first line, when the user's work needs it.
void TakeSettingsKeyOf(const std::vector<std::string>& lines)
{
    const std::string prefix = std::string(Keys::SettingsKey) + "=";
    for (const std::string& line : lines) {
        if (line.starts_with(prefix))
            TakeSettingsKey(std::string_view(line).substr(prefix.size()));
    }
}

} // namespace

void TDatabaseClient::ReadLoginReply(const std::vector<std::string>& lines)
{
    ClearServerSettings();
    Velmocommons::TAppSettingsBase::SetInstallationKey({});
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        const std::string_view key = std::string_view(line).substr(0, equals);
        const std::string_view value = std::string_view(line).substr(equals + 1);
        if (key == Keys::Name)
            m_userName = Velmocommons::UTF8ToUnicode(value);
        else if (key == Keys::Privileges)
            m_privileges = LenientInteger(value);
        else if (key == Keys::Signature)
            m_userSignature = Velmocommons::UTF8ToUnicode(value);
        else if (key == Keys::SessionId)
            m_sessionId = value;
        else if (key == Keys::UserId)
            m_userId = LenientInteger(value);
        else if (key == Keys::PasswordExpired)
            m_passwordExpired = LenientInteger(value) != 0;
        else if (key == Keys::SettingsKey)
            TakeSettingsKey(value);
        else
            SetServerSetting(key, value);
    }
}

void TDatabaseClient::ChangeExpiredPassword(const std::string& currentPassword)
{
    TLoginPrompt& prompt = Prompt();
    prompt.ShowWarning("Twoje hasło użytkownika wygasło - zostaniesz poproszony o podanie nowego.");
    for (;;) {
        std::string password1;
        std::string password2;
        if (!prompt.ShowNewPassword(password1, password2))
            throw ELoginCancelled();
        try {
            RequirePasswordTransport();
            TRequest request = ActionRequest(Protocol::ActionNoReply18);
            request.AddValue(Fields::Password, currentPassword);
            request.AddValue(Fields::Password1, password1);
            request.AddValue(Fields::Password2, password2);
            request.AddValue(Fields::ClientVersion, Velmocommons::MyApp().VersionSign());
            std::vector<std::string> lines;
            ExecuteLines(lines, &request);
            if (!lines.empty() &&
                LowerAscii(Velmocommons::AnsiTrimText(lines.front())) == LowerAscii(Protocol::ReplyWords::Ok)) {
                m_passwordExpired = false;
                m_passwordChangedAtLogin = true;
                TakeSettingsKeyOf(lines);
                prompt.ShowInformation("Hasło zostało pomyślnie zmienione.");
            }
            return;
        } catch (const Velmocommons::Exception& error) {
            prompt.ShowError(error.what());
        }
    }
}

void TDatabaseClient::Connect(const TConnectParams& params)
{
    const TLoggingIn loggingIn(m_loggingIn);
    m_autoRelogin = false;
    if (!params.Host.empty())
        m_settings.Host = params.Host;
    if (params.Port != 0)
        m_settings.Port = params.Port;
    m_settings.UseSSL = params.UseSSL;
    SendLogin(params.Login, params.Password);
    m_userLogin = params.Login;
    m_hostName = ExtractHost(m_settings.Host);
}

void TDatabaseClient::Logout()
{
    const TRequest request = ActionRequest(Protocol::ActionLogout);
    std::vector<std::string> lines;
    ExecuteLines(lines, &request);
    m_sessionId.clear();
    Datacore::InvalidatePublicDictionaries();
}

void TDatabaseClient::EndSession(std::int32_t sessionNumber)
{
    TRequest request = ActionRequest(Protocol::ActionTerminateSession);
    request.AddValue(Fields::Id, std::to_string(sessionNumber));
    ExecuteText(&request);
}

TDatabaseClient& GetDbClient()
{
    struct TProcessConnection
    {
        TDatabaseClient client;
        TProcessConnection()
        {
            // Keep a connection that is registered already (a test's, the client's own).
            if (Datacore::TDatabaseClient* previous = Datacore::SetDbClient(&client))
                Datacore::SetDbClient(previous);
        }
        ~TProcessConnection()
        {
            if (Datacore::TDatabaseClient* current = Datacore::SetDbClient(nullptr); current != &client)
                Datacore::SetDbClient(current);
        }
        TProcessConnection(const TProcessConnection&) = delete;
        TProcessConnection& operator=(const TProcessConnection&) = delete;
    };
    static TProcessConnection connection;
    return connection.client;
}

} // namespace Network
