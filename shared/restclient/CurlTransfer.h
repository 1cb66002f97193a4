#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The libcurl set-up that every HTTPS client of this system shares: one easy handle per owner,
// TLS 1.2 or newer with the peer's certificate and host name verified, only http and https, no
// redirects, no signals, and limits on the connection and the transfer.
typedef void CURL;
struct curl_slist;

namespace Restclient {

struct TTransferLimits
{
    // A PEM file of certificates to trust; empty: the system's store.
    std::string TrustedCertificatesFile;
    long ConnectTimeoutMs = 30000;
    // The whole exchange, connection included; 0: no limit.
    long TotalTimeoutMs = 0;
    // An exchange that moves no byte for this long ends; 0: no limit.
    long LowSpeedSeconds = 0;
};

// An easy handle, made after libcurl's one global start-up; throws ETransportError when libcurl
// cannot make one.
class TCurlHandle
{
public:
    TCurlHandle();
    ~TCurlHandle();
    TCurlHandle(const TCurlHandle&) = delete;
    TCurlHandle& operator=(const TCurlHandle&) = delete;

    CURL* Get() const { return FCurl; }

private:
    CURL* FCurl = nullptr;
};

// Request header lines ("Name: value") for CURLOPT_HTTPHEADER.
class TCurlHeaderList
{
public:
    TCurlHeaderList() = default;
    ~TCurlHeaderList();
    TCurlHeaderList(const TCurlHeaderList&) = delete;
    TCurlHeaderList& operator=(const TCurlHeaderList&) = delete;

    void Append(const std::string& line);
    curl_slist* Get() const { return FList; }

private:
    curl_slist* FList = nullptr;
};

// Collects a reply body up to a limit; past it the transfer ends and Overflow tells why. The body
// never takes a block larger than the limit.
struct TBodySink
{
    std::string* Body = nullptr;
    std::size_t Limit = 0;
    bool Overflow = false;
};

// For CURLOPT_WRITEFUNCTION with a TBodySink as CURLOPT_WRITEDATA.
std::size_t AppendToBody(char* data, std::size_t size, std::size_t count, void* sink);

// Puts the shared security options and the limits on the handle.
void ConfigureSecureTransfer(CURL* curl, const TTransferLimits& limits);

// The lowest TLS version offered as the FTP and mailbox accounts number it: 1 TLS 1.0, 2 TLS 1.1,
// any other TLS 1.2. The older two work only where OpenSSL's security level allows them.
void SetMinimumTlsVersion(CURL* curl, int accountVersion);

} // namespace Restclient
