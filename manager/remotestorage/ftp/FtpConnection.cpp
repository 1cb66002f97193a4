/*
 * Drives one libcurl handle as a lasting FTP connection: the constructor sets the options that
 * hold for its whole life, and each public call fills a TTransfer, sets its own options and hands
 * both to Run. Run performs, clears the per-call options and turns libcurl's result into an
 * exception. The callbacks find their streams, text buffer and progress through the TTransfer and
 * leave flags in it that tell Run why a transfer was refused. Since the handle and its error
 * buffer are shared by all calls, a connection serves one call at a time.
 */
#include "manager/remotestorage/ftp/FtpConnection.h"

#include "manager/remotestorage/core/RemoteStorageClient.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/restclient/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace Remotefilestorage {

// libcurl keeps the address of Error, so the buffer lives in the same heap object as the handle
// and lasts as long as the connection does.
struct TFtpConnection::THandle
{
    Restclient::TCurlHandle Curl;
    char Error[CURL_ERROR_SIZE] = {};
};

namespace {

// What one perform moves: a stream up, a stream or a text down, or nothing (a command).
struct TTransfer
{
    // Source set means an upload: the progress callback looks at it to choose which byte count to
    // report.
    std::istream* Source = nullptr;
    std::ostream* Sink = nullptr;
    std::string* Text = nullptr;
    // The server's replies, when wanted.
    std::string* Replies = nullptr;
    // Stays null for listings and commands, which therefore cannot be stopped by a progress
    // function.
    const TFtpProgress* Progress = nullptr;
    bool StreamFailed = false;
    // The limits of Text, and the lines it holds.
    const TFtpListingLimits* Limits = nullptr;
    std::size_t Lines = 0;
    bool TooLong = false;
};

// Appends a piece of a listing; false, keeping the text, when the piece would pass the limits.
bool AppendListing(TTransfer& transfer, const char* data, std::size_t bytes)
{
    const std::size_t lines = static_cast<std::size_t>(std::count(data, data + bytes, '\n'));
    // The limits are compared by subtraction, which cannot wrap because the text held has already
    // passed the same test. With MaxBytes 16777216 and 16777000 bytes held, a piece of 216 bytes
    // still fits and one of 217 is refused.
    if (bytes > transfer.Limits->MaxBytes - transfer.Text->size() ||
        lines > transfer.Limits->MaxEntries - transfer.Lines) {
        transfer.TooLong = true;
        return false;
    }
    transfer.Text->append(data, bytes);
    transfer.Lines += lines;
    return true;
}

// Returning fewer bytes than were given makes libcurl end the transfer with a write error; the
// flag set beforehand tells Run the reason. With neither Text nor Sink the bytes are dropped but
// counted as taken.
std::size_t WriteDown(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<TTransfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->Text != nullptr) {
        if (!AppendListing(*transfer, data, bytes)) {
            return 0;
        }
    } else if (transfer->Sink != nullptr &&
               !transfer->Sink->write(data, static_cast<std::streamsize>(bytes))) {
        transfer->StreamFailed = true;
        return 0;
    }
    return bytes;
}

// Receives the control connection's reply lines. It reports the full count even when nobody wants
// them, since a smaller one would fail the perform.
std::size_t ReplyDown(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<TTransfer*>(user);
    if (transfer->Replies != nullptr) {
        transfer->Replies->append(data, size * count);
    }
    return size * count;
}

// Reading up to the end of the stream sets eof and fail but not bad, so a short last block is
// still delivered through gcount, and the 0 that follows tells libcurl the data is over. Source
// must be set.
std::size_t ReadUp(char* buffer, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<TTransfer*>(user);
    transfer->Source->read(buffer, static_cast<std::streamsize>(size * count));
    if (transfer->Source->bad()) {
        transfer->StreamFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return static_cast<std::size_t>(transfer->Source->gcount());
}

// A nonzero return makes libcurl end the perform with CURLE_ABORTED_BY_CALLBACK, which Run raises
// as EAbort. An empty function counts as no progress wanted.
int Progress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto* transfer = static_cast<TTransfer*>(user);
    if (transfer->Progress == nullptr || !*transfer->Progress) {
        return 0;
    }
    return (*transfer->Progress)(transfer->Source != nullptr ? uploaded : downloaded) ? 1 : 0;
}

} // namespace

// Makes no connection yet; that happens in the first perform, normally through Open.
TFtpConnection::TFtpConnection(TFtpEndpoint endpoint)
    : FEndpoint(std::move(endpoint)), FHandle(std::make_unique<THandle>())
{
    CURL* curl = FHandle->Curl.Get();
    Restclient::TTransferLimits limits;
    limits.TrustedCertificatesFile = FEndpoint.TrustedCertificatesFile;
    limits.ConnectTimeoutMs = FEndpoint.ConnectTimeoutMs;
    limits.LowSpeedSeconds = FEndpoint.LowSpeedSeconds;
    // Has to come before the protocol and TLS settings below, which replace what it sets for them.
    Restclient::ConfigureSecureTransfer(curl, limits);
    // The shared set-up is for HTTPS; FTP differs in its protocols and may offer older TLS.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    Restclient::SetMinimumTlsVersion(curl, FEndpoint.TlsVersion);
    // CURLUSESSL_ALL fails the perform when the server will not encrypt both control and data
    // connections, instead of going on in plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     static_cast<long>(FEndpoint.UseTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    // libcurl copies string options, so the password held here can be overwritten right after it
    // is handed over. The fill comes first because clear only sets the length and leaves the
    // characters in memory.
    curl_easy_setopt(curl, CURLOPT_USERNAME, FEndpoint.UserName.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, FEndpoint.Password.c_str());
    std::fill(FEndpoint.Password.begin(), FEndpoint.Password.end(), '\0');
    FEndpoint.Password.clear();
    if (!FEndpoint.Passive) {
        // Switches to active mode, where the server connects back; "-" lets libcurl use the local
        // address of the control connection.
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    }
    // One CWD is sent for each path component, which fits the way UrlPathOf encodes every
    // component on its own.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, FHandle->Error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteDown);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUp);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReplyDown);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    // Progress reporting is off by default in libcurl; without this the callback above would not
    // be called and no transfer could be stopped.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

// Defaulted here and not in the header because unique_ptr needs the complete THandle to delete it.
TFtpConnection::~TFtpConnection() = default;

namespace {

// Error must be the buffer registered with CURLOPT_ERRORBUFFER for the same handle, or Run would
// read a text libcurl never wrote.
struct TPerform
{
    CURL* Curl;
    char* Error;
    std::string Url;
};

// Runs one perform and puts the handle back to a bare state for the next.
void Run(const TPerform& perform, TTransfer& transfer, curl_slist* commands = nullptr)
{
    CURL* curl = perform.Curl;
    // Emptied first so that a failure for which libcurl writes no text does not show the message
    // of an earlier call.
    perform.Error[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_URL, perform.Url.c_str());
    // Each call has its own TTransfer on its stack, so all four callback pointers are set anew for
    // every perform.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_QUOTE, commands);
    const CURLcode code = curl_easy_perform(curl);
    // These resets come before the result is looked at, so a call that raises leaves nothing
    // behind either. A leftover "MLSD", for instance, would be sent again by the LIST that follows
    // its failure.
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
    if (code == CURLE_OK) {
        return;
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        throw EAbort();
    }
    if (transfer.StreamFailed) {
        throw EFtpError("The local stream could not be read or written.");
    }
    if (transfer.TooLong) {
        const TFtpListingLimits& limits = *transfer.Limits;
        // The size limit is shown in whole mebibytes: the default 16777216 appears as 16.
        throw EFtpListingTooLong(Velmocommons::GTL_LngStr(
            "FTPFILESTORAGEWND", "ErrorListingTooLong",
            Velmocommons::GTL_StrArgsA(std::to_string(limits.MaxBytes / (1024 * 1024)),
                                       std::to_string(limits.MaxEntries)),
            2));
    }
    // The buffer usually names the server's answer or the host; the general text for the code is
    // used only when it is empty.
    const std::string detail = perform.Error[0] != '\0' ? perform.Error : curl_easy_strerror(code);
    throw EFtpError(detail);
}

std::string BaseUrl(const TFtpEndpoint& endpoint)
{
    const bool ipv6 = endpoint.Host.find(':') != std::string::npos;
    return std::string(endpoint.UseTls && endpoint.ImplicitTls ? "ftps://" : "ftp://") +
           (ipv6 ? "[" + endpoint.Host + "]" : endpoint.Host) + ":" + std::to_string(endpoint.Port);
}

} // namespace

void TFtpConnection::Open()
{
    ChangeTo({});
}

void TFtpConnection::ChangeTo(const TFtpPath& directory)
{
    TTransfer transfer;
    // Without a body libcurl logs in and sends the CWDs but opens no data connection, so a
    // directory that cannot be entered still fails.
    curl_easy_setopt(FHandle->Curl.Get(), CURLOPT_NOBODY, 1L);
    Run({FHandle->Curl.Get(), FHandle->Error, BaseUrl(FEndpoint) + UrlPathOf(directory, true)}, transfer);
}

std::string TFtpConnection::List(const TFtpPath& directory, bool machine)
{
    std::string text;
    TTransfer transfer;
    transfer.Text = &text;
    transfer.Limits = &FEndpoint.ListingLimits;
    if (machine) {
        // Replaces the LIST that libcurl would send for a URL ending in a slash; Run removes it
        // afterwards.
        curl_easy_setopt(FHandle->Curl.Get(), CURLOPT_CUSTOMREQUEST, "MLSD");
    }
    Run({FHandle->Curl.Get(), FHandle->Error, BaseUrl(FEndpoint) + UrlPathOf(directory, true)}, transfer);
    return text;
}

// The stream must stand at the first byte to send and hold exactly size bytes from there, because
// the count sent is compared with size at the end.
void TFtpConnection::Upload(const TFtpPath& file, std::istream& data, std::int64_t size,
                            const TFtpProgress& progress)
{
    TTransfer transfer;
    transfer.Source = &data;
    transfer.Progress = &progress;
    CURL* curl = FHandle->Curl.Get();
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(curl, CURLOPT_APPEND, 0L);
    Run({curl, FHandle->Error, BaseUrl(FEndpoint) + UrlPathOf(file, false)}, transfer);
    // A transfer that ended early is no archive, whatever the server answered; some servers answer
    // 226 for a data connection that was reset, so the stored size is asked for too.
    curl_off_t sent = 0;
    // Must be read before SizeOf, which runs a perform of its own on the same handle and replaces
    // the counters.
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sent);
    if (sent != static_cast<curl_off_t>(size) || SizeOf(file) != size) {
        throw EFtpError("The server did not take the whole file.");
    }
}

// The file needs at least one component: the last is cut off to get its directory, which is not
// possible on an empty path.
std::int64_t TFtpConnection::SizeOf(const TFtpPath& file)
{
    // Asked as a command: a bodiless request for the file would leave libcurl's resume state behind
    // and spoil the next listing. SIZE is answered in binary mode only.
    const TFtpPath directory(file.begin(), file.end() - 1);
    const std::string replies = Quote(directory, {"TYPE I", "SIZE " + CommandPathOf(file)});
    // Only a 213 at the start of a line counts. In "200 Type set\r\n213 1234\r\n" it is found at
    // 14, just after a line feed, and 1234 is read; the same digits inside another reply's text
    // give -1.
    const std::size_t reply = replies.rfind("213 ");
    if (reply == std::string::npos || (reply != 0 && replies[reply - 1] != '\n')) {
        return -1;
    }
    char* end = nullptr;
    const long long size = std::strtoll(replies.c_str() + reply + 4, &end, 10);
    // The end pointer tells a reply without digits from a true size of 0.
    return end != replies.c_str() + reply + 4 ? size : -1;
}

void TFtpConnection::Download(const TFtpPath& file, std::ostream& dest, const TFtpProgress& progress)
{
    TTransfer transfer;
    transfer.Sink = &dest;
    transfer.Progress = &progress;
    // Starts at the first byte, whatever offset the handle held before.
    curl_easy_setopt(FHandle->Curl.Get(), CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(0));
    Run({FHandle->Curl.Get(), FHandle->Error, BaseUrl(FEndpoint) + UrlPathOf(file, false)}, transfer);
}

void TFtpConnection::Command(const std::string& command)
{
    // Naming the vector type selects the overload for lists. The replies are dropped, but a
    // refusal still raises, since libcurl fails the perform when a quoted command is answered with
    // an error.
    Command(std::vector<std::string>{command});
}

std::string TFtpConnection::Command(const std::vector<std::string>& commandList)
{
    return Quote({}, commandList);
}

std::string TFtpConnection::Quote(const TFtpPath& directory, const std::vector<std::string>& commandList)
{
    curl_slist* commands = nullptr;
    for (const std::string& command : commandList) {
        // A line break would end the command early and send the rest as another one, and c_str()
        // would cut the text at a NUL. The length 3 is given because the literal would otherwise
        // end before its NUL.
        if (command.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            curl_slist_free_all(commands);
            throw EFtpError("A name must not hold a line break.");
        }
        // A failed append returns null and leaves the old list as it was, so the result goes into
        // a second variable and the old list can still be freed.
        curl_slist* longer = curl_slist_append(commands, command.c_str());
        if (longer == nullptr) {
            curl_slist_free_all(commands);
            throw EFtpError("Cannot initialize the FTP client.");
        }
        commands = longer;
    }
    std::string replies;
    TTransfer transfer;
    transfer.Replies = &replies;
    curl_easy_setopt(FHandle->Curl.Get(), CURLOPT_NOBODY, 1L);
    try {
        // The quoted commands go out before the CWDs of this URL, so they need paths from the
        // root, as CommandPathOf builds them.
        Run({FHandle->Curl.Get(), FHandle->Error, BaseUrl(FEndpoint) + UrlPathOf(directory, true)}, transfer,
            commands);
    } catch (...) {
        // The list is plain C memory and is freed on both ways out. Run has already taken it off
        // the handle, which would otherwise keep a pointer to freed memory.
        curl_slist_free_all(commands);
        throw;
    }
    curl_slist_free_all(commands);
    return replies;
}

} // namespace Remotefilestorage
