/*
 * Carries out GET and POST requests on one libcurl handle that lives as long as the client. Both
 * methods clear the handle and pick the request kind, then leave the rest to Perform, which sets
 * limits, headers and body sink anew, runs the transfer and turns its failures into EConnectError.
 */
#include "server/registers/transport/HttpsClient.h"

#include "server/registers/transport/ConnectError.h"
#include "shared/restclient/CurlTransfer.h"

#include <curl/curl.h>

namespace Registers {

using Restclient::TCurlHandle;

THttpsClient::THttpsClient(const TRegisterSettings& settings)
    : FCurl(std::make_unique<TCurlHandle>()), FTrustedCertificatesFile(settings.TrustedCertificatesFile),
      FTimeoutMs(settings.TimeoutMs)
{
}

// Defined here because the header only declares TCurlHandle, and unique_ptr needs the complete
// type to delete it.
THttpsClient::~THttpsClient() = default;

THttpReply THttpsClient::Get(const std::string& url)
{
    CURL* curl = FCurl->Get();
    // Drops the options of the previous request, such as a POST body, but keeps open connections
    // for reuse.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    return Perform(url, FHeaders);
}

THttpReply THttpsClient::Post(const std::string& url, std::string_view body, std::string_view contentType)
{
    CURL* curl = FCurl->Get();
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // The size must be set before the body: libcurl copies that many bytes, and a string_view need
    // not end in a zero.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.data());
    std::vector<std::string> headers = FHeaders;
    headers.push_back("Content-Type: " + std::string(contentType));
    // libcurl would otherwise wait for a "100 Continue" on larger bodies.
    headers.emplace_back("Expect:");
    return Perform(url, headers);
}

THttpReply THttpsClient::Perform(const std::string& url, const std::vector<std::string>& headers)
{
    CURL* curl = FCurl->Get();
    THttpReply reply;
    Restclient::TBodySink sink{&reply.Body, MaxBodySize};
    char errorText[CURL_ERROR_SIZE] = {};

    Restclient::TCurlHeaderList headerList;
    for (const std::string& header : headers) {
        headerList.Append(header);
    }

    Restclient::TTransferLimits limits;
    limits.TrustedCertificatesFile = FTrustedCertificatesFile;
    limits.ConnectTimeoutMs = FTimeoutMs;
    limits.TotalTimeoutMs = FTimeoutMs;
    Restclient::ConfigureSecureTransfer(curl, limits);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (!FUserAgent.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERAGENT, FUserAgent.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.Get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Restclient::AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(curl);
    // The handle must not keep pointers to this frame's header list and buffers.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    // Tested before the result code, so that an oversized body gets this message whatever code the
    // transfer ended with.
    if (sink.Overflow) {
        throw EConnectError("The reply is too large.");
    }
    if (result != CURLE_OK) {
        // libcurl may leave the buffer empty; the code's general text then serves.
        throw EConnectError(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.Status);
    return reply;
}

} // namespace Registers
