#pragma once

#include "shared/restclient/RestParams.h"
#include "shared/restclient/RestResponse.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Restclient {

class TCancelFlag;
class TCurlHandle;

// Where requests go and how the transport may take them. Owned by the caller; it outlives Execute.
struct TRestClient
{
    // Prefix of every URL; the request's resource is appended with no separator. Empty: the
    // resource is the whole URL.
    std::string BaseUrl;
    // For the Authorization header of a request without a token of its own.
    std::string BearerToken;
    // A PEM file of certificates to trust; empty: the system's store.
    std::string TrustedCertificatesFile;
    long ConnectTimeoutMs = 30000;
    // A reply that sends no byte for this long ends the call.
    long LowSpeedSeconds = 30;
    // Every call ends after this long, so that a reply dripping in slower than any rule notices
    // never holds the caller for good.
    long TotalTimeoutMs = 10 * 60 * 1000;
    // A longer reply body raises ETransportError rather than filling memory.
    std::size_t MaxContentBytes = 256 * 1024 * 1024;
    // Set from another thread, it ends a call in flight with ECallAborted.
    const TCancelFlag* CancelFlag = nullptr;
    // Not owned; when set, calls on one thread reuse its connection (a chunked upload's many
    // requests then pay one TLS handshake). Null: every call has a handle of its own.
    TCurlHandle* Connection = nullptr;
};

enum class TRestMethod
{
    Get = 0,
    Post = 1,
    Put = 2,
    Delete = 4,
    Patch = 5,
};

// One HTTP call: made, filled, executed once, read. An HTTP error status raises nothing: the
// caller reads the response's code; failures of the exchange raise ETransportError.
class TRestRequest
{
public:
    const TRestClient* Client = nullptr;
    TRestResponse Response;
    std::string Resource;
    // Only the first body is sent, and only by POST, PUT and PATCH.
    TRestBodyList Bodies;
    TRestParamsList Headers;
    TRestParamsList QueryParams;
    // The form fields of a POST without a body.
    TRestParamsList FormParams;
    TRestMethod Method = TRestMethod::Get;
    // Empty or -1: not sent.
    std::string Accept;
    std::string AcceptEncoding;
    std::string AcceptCharSet;
    std::string ContentEncoding;
    std::string ContentType;
    std::string CharSet;
    std::int64_t ContentLength = -1;
    std::int64_t ContentRangeStart = -1;
    std::int64_t ContentRangeEnd = -1;
    std::int64_t ContentRangeInstanceLength = -1;
    std::string Range;
    std::string UserAgent;
    // The request's own token; empty: the client's.
    std::string BearerToken;

    // Written by Execute: the URL without and with the query, and the text body a POST sent.
    std::string Url;
    std::string FullUrl;
    std::string SentBody;

    void Execute();

};

} // namespace Restclient
