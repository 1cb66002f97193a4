#pragma once

#include "client/connection/session/CertificatePins.h"
#include "client/connection/transport/HttpTransport.h"

#include <cstdint>
#include <string>

namespace Network {

// Where the connection's server is and how it may be reached. The client's start-up fills the
// address from the local INI file; a login may change address, port and TLS switch.
struct TConnectionSettings
{
    // A host name or IP address as people enter it, optionally with "http://" or "https://" in front
    // and a path behind, never with a port.
    std::string Host = "localhost";
    std::int32_t Port = 80;
    bool UseSSL = false;
    // Whether the login prompt lets the user switch TLS. When it does not, the switch stays as the
    // local settings gave it.
    bool TlsOptionEnabled = true;
    bool ResetPasswordVisible = false;
    bool CheckReplyDigest = true;
    // Lets the password travel over plain HTTP to a server on another machine; a server on this
    // machine needs no permission.
    bool AllowPlainTextPassword = false;
    // Without a trusted-certificate file, a server certificate that no authority vouches for is
    // shown by its fingerprint at the first connection and, once the user trusts it, kept here;
    // the transport's PinnedFingerprint is then the server's.
    TCertificatePins CertificatePins;
    TTransportOptions Transport;
};

} // namespace Network
