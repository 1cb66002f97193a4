#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The payload cryptography of KSeF sessions on OpenSSL's EVP: random key material, the key wrapped
// with RSA-OAEP (SHA-256, MGF1-SHA-256) under the ministry's certificate, AES-256-CBC with PKCS#7
// padding, SHA-256 and one-line Base64.
namespace Ksef2client {

// A step of the cryptography failed; the message is OpenSSL's own text.
class ECryptoStepFailed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Bytes from the cryptographic generator; ECryptoStepFailed when it cannot give them (a predictable
// key is never handed out).
std::string RandomBytes(std::size_t count);

// The bytes overwritten before they are freed.
void Wipe(std::string& bytes);

std::string Sha256(std::string_view bytes);
std::string Base64Encode(std::string_view bytes);
std::string Sha256Base64(std::string_view bytes);

// key of 32 bytes, iv of 16.
std::string Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Aes256CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The bytes encrypted under the public key of a DER certificate.
std::string RsaOaepEncrypt(std::string_view bytes, std::string_view certificateDer);

// An invoice as a session sends it: the hash and size of its bytes, and of their cipher text under
// the session's key, with the cipher text in Base64.
struct TEncryptedInvoice
{
    std::string InvoiceHash;
    std::size_t InvoiceSize = 0;
    std::string EncryptedHash;
    std::size_t EncryptedSize = 0;
    std::string EncryptedContent;
};

TEncryptedInvoice EncryptInvoice(std::string_view invoice, std::string_view key, std::string_view iv);

// OpenSSL's queued error texts, emptied; "" when there are none.
std::string TakeOpenSslErrors();

} // namespace Ksef2client
