#pragma once

#include "client/connection/session/ConnectionSettings.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

namespace Network {

// Reads the administrator's security settings of a client machine from the local INI file's
// section "SERVER", beside the server's address: "TrustedCertificate", a PEM file of certificates
// trusted beside the system's (a server's self-signed certificate; a relative path is taken from
// the INI file's folder), and "AllowPlainTextPassword", which lets the password travel over plain
// HTTP to a server on another machine. Missing keys give the safe defaults (the system's
// authorities only, no plain-text password). Nothing here is ever written back; the certificates
// trusted on first use are kept in the same file (CertificatePins.h).
void ReadConnectionSecurity(const Velmocommons::TDBSafeMemIniFile& ini, TConnectionSettings& settings);

} // namespace Network
