/*
 * Runs POP3 commands as libcurl transfers on one reused easy handle. A public method fills a
 * TTransfer on its stack and passes it to Run, which points the handle's callbacks at it, performs
 * the command and turns the outcome into an exception. WriteDown, ReplyDown and Progress fill that
 * TTransfer and record why they stopped, since libcurl reports just a general code for a callback
 * that gave up. The socket callbacks track the connection in THandle, so that the destructor can
 * cut it before libcurl closes the handle.
 */
#include "manager/remotestorage/mailbox/Pop3Session.h"

#include "manager/remotestorage/core/RemoteStorageClient.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/restclient/CurlTransfer.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <sstream>

namespace Remotefilestorage {

// Lives on the heap behind FHandle because libcurl holds raw pointers into it: the address of
// Error and, for the socket callbacks, of the whole struct. Its address must therefore not change
// while the session lasts.
struct TPop3Session::THandle
{
    // A copy without the password, which the constructor clears; Run reads the host, port, TLS
    // choice and time limits from it for each command.
    TPop3Endpoint Endpoint;
    Restclient::TCurlHandle Curl;
    char Error[CURL_ERROR_SIZE] = {};
    // The connection's socket while libcurl keeps it open.
    curl_socket_t Socket = CURL_SOCKET_BAD;
};

namespace {

// The state of a single command, made anew for each so that no count or flag carries over. Limits
// set means the body is collected, Sink set means it is streamed, and neither means it is dropped.
struct TTransfer
{
    std::string Body;
    // The server's reply lines as ReplyDown receives them; Size finds its answer here, since LIST
    // with a number has no body.
    std::string Replies;
    // A message goes to Sink, up to MaxBytes; a listing or header block stays in Body, within Limits.
    std::ostream* Sink = nullptr;
    std::size_t MaxBytes = 0;
    std::size_t Received = 0;
    // The message's size as LIST gave it: the most bytes that earn its retrieval time.
    std::int64_t ListedBytes = 0;
    const TPop3ReplyLimits* Limits = nullptr;
    const char* LimitsKey = nullptr;
    std::size_t Lines = 0;
    const TPop3Progress* Progress = nullptr;
    const TPop3TimeLimits* TimeLimits = nullptr;
    std::chrono::steady_clock::time_point Started;
    // Set by the callbacks just before they stop the transfer; Run reads them to choose the
    // exception.
    bool Overflow = false;
    bool TimedOut = false;
    bool TooLong = false;
    bool SinkFailed = false;
};

// Appends a piece of a listing or header block; false, keeping the text, when the piece would
// pass the limits.
bool AppendReply(TTransfer& transfer, const char* data, std::size_t bytes)
{
    const std::size_t lines = static_cast<std::size_t>(std::count(data, data + bytes, '\n'));
    // Subtracting from the limit cannot wrap, as Body and Lines grow only by pieces that passed
    // this test. With MaxBytes 100 and 90 bytes held, a piece of 10 fits and one of 11 is refused.
    if (bytes > transfer.Limits->MaxBytes - transfer.Body.size() ||
        lines > transfer.Limits->MaxLines - transfer.Lines) {
        transfer.TooLong = true;
        return false;
    }
    transfer.Body.append(data, bytes);
    transfer.Lines += lines;
    return true;
}

// Takes body bytes from libcurl. Returning fewer than it was given makes libcurl end the transfer
// with a write error, which Run explains from the flag set here.
std::size_t WriteDown(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<TTransfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->Limits != nullptr) {
        return AppendReply(*transfer, data, bytes) ? bytes : 0;
    }
    // Size and Delete set neither Limits nor Sink: whatever body arrives is accepted and
    // discarded.
    if (transfer->Sink == nullptr) {
        return bytes;
    }
    // Checked before the write, so dest receives at most MaxBytes; Received stays within MaxBytes
    // and the subtraction cannot wrap.
    if (bytes > transfer->MaxBytes - transfer->Received) {
        transfer->Overflow = true;
        return 0;
    }
    if (!transfer->Sink->write(data, static_cast<std::streamsize>(bytes))) {
        transfer->SinkFailed = true;
        return 0;
    }
    transfer->Received += bytes;
    return bytes;
}

std::size_t ReplyDown(char* data, std::size_t size, std::size_t count, void* user)
{
    static_cast<TTransfer*>(user)->Replies.append(data, size * count);
    return size * count;
}

// Only a message's retrieval earns time with the bytes it receives, and only up to the size LIST gave:
// past it a server that drips faster than the rate earns nothing more, so the retrieval ends.
bool OutOfTime(const TTransfer& transfer, curl_off_t downloaded)
{
    const TPop3TimeLimits& limits = *transfer.TimeLimits;
    long long allowedMs = limits.CommandMs;
    // A rate of zero or less grants no extra time, and the test also keeps the division below from
    // dividing by zero.
    if (transfer.Sink != nullptr && limits.RetrieveBytesPerSecond > 0) {
        const long long earning = std::min<long long>(downloaded, transfer.ListedBytes);
        // With the defaults, a listed size of 10485760 bytes and 1048576 received, this adds
        // 1024000 ms to the 300000 ms of CommandMs, so 1324 seconds are allowed so far.
        allowedMs += earning * 1000 / limits.RetrieveBytesPerSecond;
    }
    return std::chrono::steady_clock::now() - transfer.Started > std::chrono::milliseconds(allowedMs);
}

// libcurl calls this regularly even while no data moves, which is what lets a silent server run
// into the time limit. A result other than zero aborts the transfer; the time limit is tested
// first, so it wins over a stop asked for by the caller.
int Progress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<TTransfer*>(user);
    if (OutOfTime(*transfer, downloaded)) {
        transfer->TimedOut = true;
        return 1;
    }
    // Both the pointer and the std::function may be empty: only Retrieve sets the pointer, and its
    // caller may pass an empty function.
    return transfer->Progress != nullptr && *transfer->Progress && (*transfer->Progress)(downloaded) ? 1 : 0;
}

int RememberSocket(void* user, curl_socket_t socket, curlsocktype)
{
    static_cast<TPop3Session::THandle*>(user)->Socket = socket;
    return CURL_SOCKOPT_OK;
}

// Replaces libcurl's own closing of the socket, so it has to call close itself. Forgetting the
// descriptor keeps the destructor from shutting down a number the system may have given to
// something else; closing a different socket leaves the remembered one alone.
int ForgetSocket(void* user, curl_socket_t socket)
{
    auto* handle = static_cast<TPop3Session::THandle*>(user);
    if (handle->Socket == socket) {
        handle->Socket = CURL_SOCKET_BAD;
    }
    return ::close(socket);
}

std::string BaseUrl(const TPop3Endpoint& endpoint)
{
    const bool ipv6 = endpoint.Host.find(':') != std::string::npos;
    return std::string(endpoint.UseTls && endpoint.ImplicitTls ? "pop3s://" : "pop3://") +
           (ipv6 ? "[" + endpoint.Host + "]" : endpoint.Host) + ":" + std::to_string(endpoint.Port) + "/";
}

// The command as the server sees it: without a custom command libcurl retrieves the message of path.
std::string CommandLine(const std::string& path, const char* command)
{
    if (command == nullptr) {
        return "RETR " + path;
    }
    return path.empty() ? std::string(command) : std::string(command) + " " + path;
}

} // namespace

// Sets the options that stay the same for the whole session; nothing connects until the first Run.
// The shared set-up comes first because the later options override parts of it.
TPop3Session::TPop3Session(const TPop3Endpoint& endpoint) : FHandle(std::make_unique<THandle>())
{
    FHandle->Endpoint = endpoint;
    FHandle->Endpoint.Password.clear();
    CURL* curl = FHandle->Curl.Get();
    Restclient::TTransferLimits limits;
    limits.TrustedCertificatesFile = endpoint.TrustedCertificatesFile;
    limits.ConnectTimeoutMs = endpoint.ConnectTimeoutMs;
    limits.LowSpeedSeconds = endpoint.LowSpeedSeconds;
    Restclient::ConfigureSecureTransfer(curl, limits);
    // The shared set-up is for HTTPS; POP3 differs in its protocols and may offer older TLS.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "pop3,pop3s");
    Restclient::SetMinimumTlsVersion(curl, endpoint.TlsVersion);
    // CURLUSESSL_ALL makes the transfer fail when the server refuses the upgrade to TLS, so the
    // login is not sent in plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     static_cast<long>(endpoint.UseTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(curl, CURLOPT_USERNAME, endpoint.UserName.c_str());
    // Taken from the argument, as the copy in FHandle is already cleared; libcurl keeps its own
    // copy of the string.
    curl_easy_setopt(curl, CURLOPT_PASSWORD, endpoint.Password.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, FHandle->Error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteDown);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReplyDown);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    // libcurl leaves the progress function uncalled by default; without this line neither the time
    // limits nor the caller's stop would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, RememberSocket);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, FHandle.get());
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, ForgetSocket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, FHandle.get());
}

// Uses shutdown rather than close, because libcurl still owns the descriptor and closes it through
// ForgetSocket when FHandle is destroyed after this body. After Quit FHandle is null and nothing
// is left to cut.
TPop3Session::~TPop3Session()
{
    // Without Quit the connection is cut before libcurl says QUIT on closing the handle: the server
    // then removes none of the messages this session marked.
    if (FHandle != nullptr && FHandle->Socket != CURL_SOCKET_BAD) {
        ::shutdown(FHandle->Socket, SHUT_RDWR);
    }
}

namespace {

// Performs one command: path is the message number or empty, and command replaces libcurl's
// default verb. noBody is for commands answered by a single line; without it libcurl would wait
// for a body that does not come.
void Run(TPop3Session::THandle* session, TTransfer& transfer, const std::string& path, const char* command,
         bool noBody)
{
    if (session == nullptr) {
        throw EPop3Error("The POP3 session has ended.");
    }
    TPop3Session::THandle& handle = *session;
    CURL* curl = handle.Curl.Get();
    // Keeps the text of an earlier failure from being reported for this one.
    handle.Error[0] = '\0';
    const std::string url = BaseUrl(handle.Endpoint) + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, command);
    curl_easy_setopt(curl, CURLOPT_NOBODY, noBody ? 1L : 0L);
    transfer.TimeLimits = &handle.Endpoint.TimeLimits;
    transfer.Started = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(curl);
    // Options stay on the handle between transfers, so these two go back to plain retrieval before
    // any of the throws below.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    if (code == CURLE_OK) {
        return;
    }
    // Must come before the next test: a timeout also ends in CURLE_ABORTED_BY_CALLBACK and would
    // otherwise pass for a stop by the user.
    if (transfer.TimedOut) {
        throw EPop3TimedOut(
            Velmocommons::GTL_LngStr("EMAILFILESTORAGEWND", "ErrorPop3TimedOut", CommandLine(path, command)));
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        throw EAbort();
    }
    if (transfer.Overflow) {
        throw EPop3Error("The message is too large.");
    }
    if (transfer.SinkFailed) {
        throw EPop3Error("The retrieved message could not be written.");
    }
    if (transfer.TooLong) {
        const TPop3ReplyLimits& limits = *transfer.Limits;
        // The text gives the limit in whole MiB: the default listing limits appear as 16 and
        // 100000.
        throw EPop3ReplyTooLong(Velmocommons::GTL_LngStr(
            "EMAILFILESTORAGEWND", transfer.LimitsKey,
            Velmocommons::GTL_StrArgsA(std::to_string(limits.MaxBytes / (1024 * 1024)),
                                       std::to_string(limits.MaxLines)),
            2));
    }
    throw EPop3Error(handle.Error[0] != '\0' ? std::string(handle.Error)
                                             : std::string(curl_easy_strerror(code)));
}

} // namespace

std::vector<std::string> TPop3Session::Uidl()
{
    TTransfer transfer;
    // After Quit there is no endpoint to read; Limits stays null and Run raises the error for an
    // ended session.
    if (FHandle != nullptr) {
        transfer.Limits = &FHandle->Endpoint.ListingLimits;
    }
    transfer.LimitsKey = "ErrorUidlTooLong";
    Run(FHandle.get(), transfer, "", "UIDL", false);
    std::vector<std::string> lines;
    std::istringstream body(transfer.Body);
    std::string line;
    while (std::getline(body, line)) {
        // Lines arrive with CR LF and getline removes just the LF: "1 ABC\r\n2 DEF\r\n" becomes "1
        // ABC" and "2 DEF".
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string TPop3Session::Top(int n)
{
    TTransfer transfer;
    if (FHandle != nullptr) {
        transfer.Limits = &FHandle->Endpoint.HeaderLimits;
    }
    transfer.LimitsKey = "ErrorHeadersTooLong";
    // The number is part of the command and the path stays empty, because libcurl puts the path
    // last and TOP needs the line count after the number.
    const std::string command = "TOP " + std::to_string(n) + " 0";
    Run(FHandle.get(), transfer, "", command.c_str(), false);
    return transfer.Body;
}

std::int64_t TPop3Session::Size(int n)
{
    TTransfer transfer;
    const std::string command = "LIST " + std::to_string(n);
    Run(FHandle.get(), transfer, "", command.c_str(), true);
    // The last reply is "+OK n size".
    const std::size_t reply = transfer.Replies.rfind("+OK ");
    // Replies may also hold the greeting and login answers when this command opened the
    // connection, hence the search from the end. For message 3, "+OK 3 412345" leaves "3 412345"
    // to parse.
    if (reply == std::string::npos) {
        throw EPop3Error("The server gave no size of the message.");
    }
    std::istringstream words(transfer.Replies.substr(reply + 4));
    long long number = 0;
    long long size = -1;
    // The starting size of -1 and the comparison with n refuse an answer without numbers, with a
    // negative size or about another message.
    if (!(words >> number >> size) || number != n || size < 0) {
        throw EPop3Error("The server gave no size of the message.");
    }
    return size;
}

// Size runs first as a command with its own time limit, and its error ends the call before
// anything reaches dest. When the retrieval itself fails, dest may already hold part of the
// message.
void TPop3Session::Retrieve(int n, std::size_t maxBytes, const TPop3Progress& progress, std::ostream& dest)
{
    const std::int64_t listedBytes = Size(n);
    TTransfer transfer;
    transfer.Sink = &dest;
    transfer.MaxBytes = maxBytes;
    transfer.ListedBytes = listedBytes;
    transfer.Progress = &progress;
    Run(FHandle.get(), transfer, std::to_string(n), nullptr, false);
}

// Only marks the message; the removal waits for Quit.
void TPop3Session::Delete(int n)
{
    TTransfer transfer;
    Run(FHandle.get(), transfer, std::to_string(n), "DELE", true);
}

void TPop3Session::Quit()
{
    // libcurl says QUIT and waits for the answer as it closes the handle's connection.
    FHandle.reset();
}

} // namespace Remotefilestorage
