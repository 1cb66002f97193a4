#include "client/connection/transport/HttpTransport.h"

#include "client/connection/requests/ConnectError.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/Fingerprint.h"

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

// What one handshake's check of the server's certificate saw.
struct TCertificateCheck
{
    // In: the trusted-certificate file's PEM text, and the pinned fingerprint.
    const std::string* TrustPem = nullptr;
    std::string Pinned;
    // Out: the fingerprint of the certificate the server presented, empty before a handshake.
    std::string Presented;
};

std::string FingerprintOf(X509* certificate)
{
    unsigned char* der = nullptr;
    const int size = certificate == nullptr ? -1 : i2d_X509(certificate, &der);
    if (size <= 0)
        return {};
    std::string fingerprint =
        Velmocommons::Sha256Fingerprint(std::string_view(reinterpret_cast<const char*>(der), static_cast<std::size_t>(size)));
    OPENSSL_free(der);
    return fingerprint;
}

// A pinned certificate passes by its fingerprint alone; any other goes through the authorities'
// check. The presented fingerprint is kept either way, for the refusal's text.
int VerifyServerCertificate(X509_STORE_CTX* store, void* data)
{
    auto& check = *static_cast<TCertificateCheck*>(data);
    check.Presented = FingerprintOf(X509_STORE_CTX_get0_cert(store));
    if (!check.Pinned.empty()) {
        if (!check.Presented.empty() && check.Presented == check.Pinned)
            return 1;
        X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
        return 0;
    }
    return X509_verify_cert(store);
}

CURLcode PrepareTlsContext(CURL*, void* sslContext, void* data)
{
    auto* context = static_cast<SSL_CTX*>(sslContext);
    auto& check = *static_cast<TCertificateCheck*>(data);
    if (!check.TrustPem->empty() && AddCertificates(*check.TrustPem, SSL_CTX_get_cert_store(context)) == 0)
        return CURLE_SSL_CERTPROBLEM;
    SSL_CTX_set_cert_verify_callback(context, &VerifyServerCertificate, &check);
    return CURLE_OK;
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

[[noreturn]] void ThrowUntrusted(const TTransportOptions& options, const std::string& presented)
{
    if (!options.PinnedFingerprint.empty())
        throw EConnectError("Certyfikat serwera zmienił się od pierwszego połączenia i został odrzucony. Zaufany "
                            "odcisk SHA-256: " + options.PinnedFingerprint + "; przedstawiony: " + presented +
                            ". Jeśli administrator wymienił certyfikat, usuń zaufany odcisk z ustawień klienta.");
    if (!options.TrustedCertificateFile.empty())
        throw EConnectError(TransportErrorText(CURLE_PEER_FAILED_VERIFICATION));
    throw EUntrustedCertificate(TransportErrorText(CURLE_PEER_FAILED_VERIFICATION), presented);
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
    TCertificateCheck check{&trustPem, {}, {}};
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

    // A resumed TLS session skips the certificate's check: a change of trust starts a new handle.
    void Trust(const std::filesystem::path& file, const std::string& pinned)
    {
        if (file == trustFile && pinned == check.Pinned)
            return;
        trustPem = file.empty() ? std::string() : ReadTrustedCertificates(file);
        trustFile = file;
        check.Pinned = pinned;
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
    curl.Trust(options.TrustedCertificateFile, options.PinnedFingerprint);
    curl.check.Presented.clear();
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
    // The pinned fingerprint names the server's certificate, whatever name it bears.
    curl.Set(CURLOPT_SSL_VERIFYHOST, options.PinnedFingerprint.empty() ? 2L : 0L);
    curl.Set(CURLOPT_SSL_CTX_FUNCTION, &PrepareTlsContext);
    curl.Set(CURLOPT_SSL_CTX_DATA, &curl.check);

    const CURLcode result = curl_easy_perform(curl.handle);
    if (reply.TooLarge)
        throw EConnectError("Odpowiedź serwera przekracza " + std::to_string(reply.Limit / (1024 * 1024)) +
                            " MB; przerwano ją.");
    if (result == CURLE_PEER_FAILED_VERIFICATION && !curl.check.Presented.empty())
        ThrowUntrusted(options, curl.check.Presented);
    if (result != CURLE_OK)
        throw EConnectError(TransportErrorText(result));
    long status = 0;
    curl_easy_getinfo(curl.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw EConnectError("Serwer odpowiedział kodem HTTP " + std::to_string(status) + ".");
    return std::move(reply.Bytes);
}

} // namespace Network
