#include "server/registers/transport/HttpsClient.h"

#include "server/registers/transport/ConnectError.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Registers {

namespace {

CURL* Handle(void* curl)
{
    return static_cast<CURL*>(curl);
}

struct TBodySink
{
    std::string* Body;
    bool Overflow = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<TBodySink*>(user);
    const size_t bytes = size * count;
    if (sink->Body->size() + bytes > THttpsClient::MaxBodySize) {
        sink->Overflow = true;
        return 0;
    }
    sink->Body->append(data, bytes);
    return bytes;
}

struct TSlistFree
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

THttpsClient::THttpsClient(const TRegisterSettings& settings)
    : FTrustedCertificatesFile(settings.TrustedCertificatesFile), FTimeoutMs(settings.TimeoutMs)
{
    static std::once_flag initialized;
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    FCurl = curl_easy_init();
    if (FCurl == nullptr) {
        throw EConnectError("Cannot initialize the HTTP client.");
    }
}

THttpsClient::~THttpsClient()
{
    curl_easy_cleanup(Handle(FCurl));
}

THttpReply THttpsClient::Get(const std::string& url)
{
    curl_easy_reset(Handle(FCurl));
    curl_easy_setopt(Handle(FCurl), CURLOPT_HTTPGET, 1L);
    return Perform(url, FHeaders);
}

THttpReply THttpsClient::Post(const std::string& url, std::string_view body, std::string_view contentType)
{
    curl_easy_reset(Handle(FCurl));
    curl_easy_setopt(Handle(FCurl), CURLOPT_POST, 1L);
    curl_easy_setopt(Handle(FCurl), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(Handle(FCurl), CURLOPT_COPYPOSTFIELDS, body.data());
    std::vector<std::string> headers = FHeaders;
    headers.push_back("Content-Type: " + std::string(contentType));
    // libcurl would otherwise wait for a "100 Continue" on larger bodies.
    headers.emplace_back("Expect:");
    return Perform(url, headers);
}

THttpReply THttpsClient::Perform(const std::string& url, const std::vector<std::string>& headers)
{
    CURL* curl = Handle(FCurl);
    THttpReply reply;
    TBodySink sink{&reply.Body};
    char errorText[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, TSlistFree> headerList;
    for (const std::string& header : headers) {
        curl_slist* extended = curl_slist_append(headerList.get(), header.c_str());
        if (extended == nullptr) {
            throw EConnectError("Cannot initialize the HTTP client.");
        }
        headerList.release();
        headerList.reset(extended);
    }

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!FTrustedCertificatesFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, FTrustedCertificatesFile.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, FTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, FTimeoutMs);
    if (!FUserAgent.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERAGENT, FUserAgent.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(curl);
    // The handle must not keep pointers to this frame's header list and buffers.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (sink.Overflow) {
        throw EConnectError("The reply is too large.");
    }
    if (result != CURLE_OK) {
        throw EConnectError(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.Status);
    return reply;
}

} // namespace Registers
