#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <string>
#include <utility>

namespace Network {

// A request that failed on its way: name resolution, a refused or broken connection, a time-out, a
// certificate that is not trusted, an HTTP status other than success, or a password that must not
// travel unencrypted. The message says which; it never holds request or reply data.
class EConnectError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// The server's certificate is vouched for by no authority the connection trusts (nor by the trusted
// certificate file) and no fingerprint is kept for the server: the user may trust it on first use.
class EUntrustedCertificate : public EConnectError
{
public:
    EUntrustedCertificate(const std::string& message, std::string fingerprint)
        : EConnectError(message), FFingerprint(std::move(fingerprint))
    {
    }
    // The SHA-256 fingerprint of the certificate the server presented.
    const std::string& Fingerprint() const { return FFingerprint; }

private:
    std::string FFingerprint;
};

} // namespace Network
