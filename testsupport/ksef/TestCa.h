#pragma once

// A certificate authority made for one test process: it issues the TLS certificate of the fake
// servers on 127.0.0.1 and the authentication certificates (RSA 2048 or EC P-256) that the client
// signs with. Everything is made in memory at fixture time; nothing is read from outside.

#include <openssl/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace KsefTest {

struct TPkeyFree
{
    void operator()(EVP_PKEY* key) const;
};
struct TX509Free
{
    void operator()(X509* certificate) const;
};
using TPkey = std::unique_ptr<EVP_PKEY, TPkeyFree>;
using TX509 = std::unique_ptr<X509, TX509Free>;

enum class TKeyKind
{
    Rsa2048,
    EcP256,
};

TPkey MakeKey(TKeyKind kind);

// A certificate and its private key.
struct TIssued
{
    TPkey Key;
    TX509 Certificate;

    std::string CertificatePem() const;
    std::string CertificateDer() const;
    // Unencrypted PKCS#8 PEM, or encrypted with the password (AES-256-CBC) when one is given.
    std::string KeyPem(const std::string& password = {}) const;
    std::string KeyDer() const;
};

class TTestCa
{
public:
    TTestCa();

    // The server certificate for 127.0.0.1 (subject and alternative name).
    TIssued IssueServer() const;
    // An end-entity certificate with the subject's common name and the serial number given.
    TIssued IssueClient(TKeyKind kind, const std::string& commonName, long serial) const;

    const TIssued& Root() const { return FRoot; }
    // The CA's certificate as PEM in the file, for the client's trusted certificates setting.
    void WriteRootPem(const std::filesystem::path& file) const;

private:
    TIssued FRoot;
};

// One process-wide CA, made on first use.
const TTestCa& SharedTestCa();

} // namespace KsefTest
