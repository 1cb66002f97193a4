#pragma once

// Certificates for TLS tests on 127.0.0.1.

#include <filesystem>
#include <string>

namespace TestSupport {

// A self-signed certificate for 127.0.0.1 (subject and alternative name; EC P-256 or RSA 2048,
// valid for a day, or expired yesterday) and its private key, written as PEM files, the key
// owner-only.
void MakeSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                               bool rsa = false, bool expired = false);

// A server fixture (ServerTestSupport.h) whose server serves only HTTPS, with a fresh self-signed
// certificate for 127.0.0.1 in its data folder: tls/cert.pem and tls/key.pem (relative paths of the
// settings are taken from the settings file's folder).
template <class ServerFixture> class TTlsServer : public ServerFixture
{
protected:
    std::string ExtraSettings() const override
    {
        return "UseSSL=1\r\nSSLCertificateFile=tls/cert.pem\r\nSSLPrivateKeyFile=tls/key.pem\r\n";
    }
    void PrepareFolder() override
    {
        std::filesystem::create_directory(this->FFolder / "tls");
        MakeSelfSignedCertificate(this->FFolder / "tls" / "cert.pem", this->FFolder / "tls" / "key.pem");
    }
};

} // namespace TestSupport
