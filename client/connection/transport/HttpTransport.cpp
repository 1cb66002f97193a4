#include "client/connection/transport/HttpTransport.h"

#include "client/connection/requests/ConnectError.h"
#include "shared/foundation/application/Exceptions.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

namespace Network {

namespace {

void InitializeCurl()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw EConnectError("The HTTP client library could not be initialised.");
    });
}

struct TBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

// Adds every certificate of the PEM text to the store; the number added.
int AddCertificates(std::string_view pem, X509_STORE* store)
{
    const std::unique_ptr<BIO, TBioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    int added = 0;
    while (X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        if (store == nullptr || X509_STORE_add_cert(store, certificate) == 1)
            ++added;
        X509_free(certificate);
    }
    // The end of the text leaves a "no start line" error behind.
    ERR_clear_error();
    return added;
}

CURLcode TrustCertificates(CURL*, void* sslContext, void* pem)
{
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    return AddCertificates(*static_cast<const std::string*>(pem), store) > 0 ? CURLE_OK : CURLE_SSL_CERTPROBLEM;
}

// The reply as it grows, and how large it may grow.
struct TReplySink
{
    std::string Bytes;
    std::size_t Limit = 0;
    bool TooLarge = false;
    CURL* Handle = nullptr;
};

std::size_t AppendReply(char* data, std::size_t size, std::size_t count, void* sink)
{
    auto& reply = *static_cast<TReplySink*>(sink);
    if (reply.Bytes.size() + size * count > reply.Limit) {
        reply.TooLarge = true;
        return 0; // ends the transfer
    }
    // Room for the announced length at the first bytes: a list's megabytes grew by copying.
    curl_off_t announced = -1;
    if (reply.Bytes.empty() &&
        curl_easy_getinfo(reply.Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
        announced > 0 && static_cast<std::size_t>(announced) <= reply.Limit)
        reply.Bytes.reserve(static_cast<std::size_t>(announced));
    reply.Bytes.append(data, size * count);
    return size * count;
}

int CheckCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return cancel != nullptr && static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// What a failed post tells the user; the library's own texts are English and technical.
std::string TransportErrorText(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Nie można odnaleźć serwera o podanej nazwie.";
    case CURLE_COULDNT_CONNECT:
        return "Nie można połączyć się z serwerem: serwer nie działa albo zapora sieciowa blokuje połączenie.";
    case CURLE_OPERATION_TIMEDOUT:
        return "Serwer nie odpowiedział w wyznaczonym czasie.";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return "Certyfikat serwera nie jest zaufany albo nie odpowiada jego adresowi.";
    case CURLE_SSL_CONNECT_ERROR:
        return "Nie można nawiązać szyfrowanego połączenia z serwerem.";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return "Połączenie z serwerem zostało przerwane.";
    case CURLE_ABORTED_BY_CALLBACK:
        return "Przerwano komunikację z serwerem.";
    // Bytes that are no HTTP reply are taken for another protocol's.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
        return "Serwer odpowiedział w nieznanej postaci albo jego adres nie zaczyna się od http:// ani "
               "https://.";
    default:
        return "Błąd komunikacji z serwerem (kod " + std::to_string(static_cast<int>(code)) + ").";
    }
}

std::string ReadTrustedCertificates(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string pem((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (!stream.good() && !stream.eof())
        pem.clear();
    if (AddCertificates(pem, nullptr) == 0)
        throw EConnectError("The trusted certificate file holds no readable certificate: " + file.string());
    return pem;
}

} // namespace

// One easy handle per transport: libcurl keeps its connections open for the next post. A change of
// the trusted certificates starts a new handle, so that no connection verified under the old ones
// is reused.
struct THttpTransport::TCurl
{
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    std::filesystem::path trustFile;
    std::string trustPem;
    char error[CURL_ERROR_SIZE] = {};

    TCurl()
    {
        InitializeCurl();
        headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        // The server reads the whole body at once; a 100-continue round trip only slows a post.
        headers = curl_slist_append(headers, "Expect:");
        Open();
    }
    ~TCurl()
    {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }
    TCurl(const TCurl&) = delete;
    TCurl& operator=(const TCurl&) = delete;

    void Open()
    {
        curl_easy_cleanup(handle);
        handle = curl_easy_init();
        if (handle == nullptr)
            throw EConnectError("The HTTP client could not be created.");
    }

    void Trust(const std::filesystem::path& file)
    {
        if (file == trustFile)
            return;
        trustPem = file.empty() ? std::string() : ReadTrustedCertificates(file);
        trustFile = file;
        Open();
    }

    void Set(CURLoption option, auto value)
    {
        if (curl_easy_setopt(handle, option, value) != CURLE_OK)
            throw EConnectError("The HTTP client does not support a required option.");
    }
};

THttpTransport::THttpTransport() : m_curl(std::make_unique<TCurl>()) {}

THttpTransport::~THttpTransport() = default;

std::string THttpTransport::PostForm(const std::string& url, std::string_view body,
                                     const TTransportOptions& options, const std::atomic<bool>* cancel)
{
    TCurl& curl = *m_curl;
    curl.Trust(options.TrustedCertificateFile);
    const long timeoutMs = static_cast<long>(options.Timeout.count());
    TReplySink reply;
    reply.Limit = options.MaxReplyBytes;
    reply.Handle = curl.handle;
    curl.error[0] = '\0';
    curl.Set(CURLOPT_URL, url.c_str());
    curl.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    curl.Set(CURLOPT_PROXY, "");
    curl.Set(CURLOPT_FOLLOWLOCATION, 0L);
    curl.Set(CURLOPT_NOSIGNAL, 1L);
    curl.Set(CURLOPT_TCP_KEEPALIVE, 1L);
    curl.Set(CURLOPT_HTTPHEADER, curl.headers);
    curl.Set(CURLOPT_POST, 1L);
    curl.Set(CURLOPT_POSTFIELDS, body.data());
    curl.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl.Set(CURLOPT_WRITEFUNCTION, &AppendReply);
    curl.Set(CURLOPT_WRITEDATA, &reply);
    curl.Set(CURLOPT_ERRORBUFFER, curl.error);
    curl.Set(CURLOPT_NOPROGRESS, 0L);
    curl.Set(CURLOPT_XFERINFOFUNCTION, &CheckCancel);
    curl.Set(CURLOPT_XFERINFODATA, static_cast<const void*>(cancel));
    curl.Set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.TotalTimeout.count()));
    // A reply that stops flowing for the time-out fails; a long reply that keeps flowing does not.
    curl.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.Set(CURLOPT_LOW_SPEED_TIME, std::max(1L, (timeoutMs + 999) / 1000));
    curl.Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    curl.Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (curl.trustPem.empty()) {
        curl.Set(CURLOPT_SSL_CTX_FUNCTION, static_cast<curl_ssl_ctx_callback>(nullptr));
    } else {
        curl.Set(CURLOPT_SSL_CTX_FUNCTION, &TrustCertificates);
        curl.Set(CURLOPT_SSL_CTX_DATA, &curl.trustPem);
    }

    const CURLcode result = curl_easy_perform(curl.handle);
    if (reply.TooLarge)
        throw EConnectError("Odpowiedź serwera przekracza " + std::to_string(reply.Limit / (1024 * 1024)) +
                            " MB; przerwano ją.");
    if (result != CURLE_OK)
        throw EConnectError(TransportErrorText(result));
    long status = 0;
    curl_easy_getinfo(curl.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw EConnectError("Serwer odpowiedział kodem HTTP " + std::to_string(status) + ".");
    return std::move(reply.Bytes);
}

} // namespace Network
