#pragma once

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The client of the remote-storage service that hands out an OAuth client identity for Google
// Drive and keeps the terms of use accepted before the first use: form fields with an action
// number posted over HTTPS, short XML replies or a three-line failure reply. GUI thread only.
namespace Remotestorageclient {

// The service could not be reached or its exchange broke; LastErrorCode 14.
class EConnectError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// An empty or unreadable reply; LastErrorCode 15.
class EInvalidResponse : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// The service's failure reply; its code is left in LastErrorCode.
class EProtocolError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

inline constexpr int ConnectErrorCode = 14;
inline constexpr int InvalidResponseCode = 15;
// The failure code that says the terms of use are not accepted yet.
inline constexpr int TermsNotAcceptedCode = 2;

struct TGoogleDriveServiceStatus
{
    std::int32_t Status = 0;
    bool Agreement = false;
    Velmocommons::TDateTime AgreementTime = 0;
};

struct TGoogleDriveTerms
{
    std::string Title;
    std::string Notice;
    std::string Acceptance;
    // One entry: the terms as HTML.
    std::vector<std::string> Content;
};

class TRemoteStorageClient
{
public:
    // Posts the current request with the identity fields after its own and answers the reply's
    // lines joined by CR LF; raises as the classes above say.
    std::string Execute();

    void GetGoogleDriveCredentials(std::string& clientId, std::string& clientSecret);
    void GetGoogleDriveTerms(TGoogleDriveTerms& terms);
    void AcceptGoogleDriveTerms();
    void GetGoogleDriveServiceStatus(TGoogleDriveServiceStatus& status);

    // Empty: the service is not used.
    std::string ServiceUrl;
    std::string ClientVersion;
    std::string UserLogin;
    std::int32_t ClientLanguage = -1;
    std::uint32_t Service = 0;
    // Empty: libcurl's own.
    std::string UserAgent;
    // A PEM file of certificates to trust; empty: the system's store.
    std::string TrustedCertificatesFile;
    // Called first by every request, so that the owner fills the identity fields.
    std::function<void(TRemoteStorageClient& sender)> OnBeforeRequest;
    int LastErrorCode = 0;
    // The fields of the request being made, in their order.
    std::vector<std::pair<std::string, std::string>> Request;

private:
    // A fresh request for the action, sent; the reply's text.
    std::string SendAction(int action);
};

TRemoteStorageClient& GetRemoteStorageClient();

} // namespace Remotestorageclient
