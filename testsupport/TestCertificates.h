#pragma once

// Certificates for TLS tests on 127.0.0.1.

#include <filesystem>

namespace TestSupport {

// A self-signed certificate for 127.0.0.1 (subject and alternative name; EC P-256 or RSA 2048,
// valid for a day) and its private key, written as PEM files.
void MakeSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                               bool rsa = false);

} // namespace TestSupport
