#pragma once

#include <filesystem>
#include <string>

namespace Velmoserver {

// The server's own TLS certificate, for an office without a certificate of its authority: self-signed
// for the machine's name (and localhost, 127.0.0.1), valid ten years, over a new P-256 key. The
// clients trust it on first use by its fingerprint, which the server logs.

// Writes the key (owner-only) and then the certificate, each replaced whole. Velmocommons::Exception
// when OpenSSL cannot make them, EFileError when a file cannot be written.
void MakeSelfSignedCertificate(const std::filesystem::path& certificateFile,
                               const std::filesystem::path& privateKeyFile);

// The SHA-256 fingerprint (Sha256Fingerprint) of the first certificate of the PEM file, over its DER
// form; empty when there is none to read.
std::string CertificateFileFingerprint(const std::filesystem::path& certificateFile);

} // namespace Velmoserver
