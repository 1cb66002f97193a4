#pragma once

#include "server/registers/transport/RegisterSettings.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Restclient {
class TCurlHandle;
}

namespace Registers {

struct THttpReply
{
    long Status = 0;
    std::string Body;
};

// One libcurl easy handle for the HTTP(S) exchanges of one register client on one thread, on the
// system's shared secure set-up (Restclient::ConfigureSecureTransfer); no cookies. An HTTP
// error status is no failure: the reply carries it with its body. Failures of the exchange raise
// EConnectError. Not for use from two threads at once.
class THttpsClient
{
public:
    explicit THttpsClient(const TRegisterSettings& settings);
    THttpsClient(const THttpsClient&) = delete;
    THttpsClient& operator=(const THttpsClient&) = delete;
    ~THttpsClient();

    // Sent as it is; empty sends no User-Agent header.
    void SetUserAgent(std::string userAgent) { FUserAgent = std::move(userAgent); }
    // "Name: value" lines added to every request.
    void SetHeaders(std::vector<std::string> headers) { FHeaders = std::move(headers); }

    THttpReply Get(const std::string& url);
    THttpReply Post(const std::string& url, std::string_view body, std::string_view contentType);

    // A body beyond this raises EConnectError rather than filling memory.
    static constexpr std::size_t MaxBodySize = 32 * 1024 * 1024;

private:
    THttpReply Perform(const std::string& url, const std::vector<std::string>& headers);

    std::unique_ptr<Restclient::TCurlHandle> FCurl;
    std::string FUserAgent;
    std::vector<std::string> FHeaders;
    std::string FTrustedCertificatesFile;
    long FTimeoutMs;
};

} // namespace Registers
