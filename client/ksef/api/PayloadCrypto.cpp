/*
 * Wraps the OpenSSL steps behind the client's calls: random bytes, SHA-256, Base64, AES-256-CBC
 * and RSA-OAEP. EncryptInvoice chains hash, cipher and Base64 into one record ready to send, while
 * RsaOaepEncrypt protects a short secret with a certificate's public key. A failed OpenSSL step
 * throws ECryptoStepFailed with the text of OpenSSL's error queue.
 */
#include "client/ksef/api/PayloadCrypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace Ksef2client {

namespace {

// Makes a stateless unique_ptr deleter of an OpenSSL free function, so that contexts, keys and
// certificates are released also when Fail throws.
template <typename T, void (*Free)(T*)> struct TFree
{
    void operator()(T* p) const { Free(p); }
};
using TCipherContext = std::unique_ptr<EVP_CIPHER_CTX, TFree<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using TPkeyContext = std::unique_ptr<EVP_PKEY_CTX, TFree<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using TPkey = std::unique_ptr<EVP_PKEY, TFree<EVP_PKEY, EVP_PKEY_free>>;
using TX509 = std::unique_ptr<X509, TFree<X509, X509_free>>;

[[noreturn]] void Fail(const char* step)
{
    const std::string errors = TakeOpenSslErrors();
    throw ECryptoStepFailed(errors.empty() ? std::string(step) : std::string(step) + ": " + errors);
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string AesCbc(std::string_view input, std::string_view key, std::string_view iv, bool encrypt)
{
    // OpenSSL takes both lengths from the cipher, not from the caller; a shorter key or IV would
    // be read past its end.
    if (key.size() != 32 || iv.size() != 16) {
        throw ECryptoStepFailed("AES-256-CBC needs a key of 32 bytes and an IV of 16.");
    }
    TCipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
        Fail("AES-256-CBC set-up");
    }
    // Padding adds 1 to 16 bytes, hence one block of room: 30 bytes encrypt to 32, and 32 bytes to
    // 48.
    std::string output(input.size() + 16, '\0');
    int written = 0;
    if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written, Bytes(input),
                         static_cast<int>(input.size())) != 1) {
        Fail("AES-256-CBC");
    }
    int last = 0;
    // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding,
    // and fails when the input is no whole number of blocks.
    if (EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &last) != 1) {
        Fail("AES-256-CBC padding");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::string TakeOpenSslErrors()
{
    std::string text;
    // ERR_get_error removes the entry it returns and gives 0 at the end, so the loop also empties
    // the queue and a later failure does not report these errors again.
    while (const unsigned long code = ERR_get_error()) {
        char line[256];
        ERR_error_string_n(code, line, sizeof line);
        if (!text.empty()) {
            text += "; ";
        }
        text += line;
    }
    return text;
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        Wipe(bytes);
        Fail("The random generator gave no bytes");
    }
    return bytes;
}

void Wipe(std::string& bytes)
{
    // Clearing alone would leave the bytes in memory, and a plain memset may be optimised away.
    // The order matters, as clear sets the size to 0.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    bytes.clear();
}

std::string Sha256(std::string_view bytes)
{
    std::string digest(32, '\0');
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &size, EVP_sha256(),
                   nullptr) != 1) {
        Fail("SHA-256");
    }
    return digest;
}

std::string Base64Encode(std::string_view bytes)
{
    // EVP_EncodeBlock adds a closing zero byte, hence the + 1; the size it returns leaves that
    // byte out. For 32 bytes the room is 4 * 11 + 1 = 45, and the text has 44 characters.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                     static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::string Sha256Base64(std::string_view bytes)
{
    return Base64Encode(Sha256(bytes));
}

std::string Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    return AesCbc(plain, key, iv, true);
}

std::string Aes256CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return AesCbc(cipher, key, iv, false);
}

// Hashes and sizes describe the raw bytes before and after encryption, not the Base64 text. An
// invoice of 1000 bytes gives the sizes 1000 and 1008, and a content of 1344 characters.
TEncryptedInvoice EncryptInvoice(std::string_view invoice, std::string_view key, std::string_view iv)
{
    TEncryptedInvoice encrypted;
    encrypted.InvoiceHash = Sha256Base64(invoice);
    encrypted.InvoiceSize = invoice.size();
    const std::string cipher = Aes256CbcEncrypt(invoice, key, iv);
    encrypted.EncryptedHash = Sha256Base64(cipher);
    encrypted.EncryptedSize = cipher.size();
    encrypted.EncryptedContent = Base64Encode(cipher);
    return encrypted;
}

std::string RsaOaepEncrypt(std::string_view bytes, std::string_view certificateDer)
{
    // d2i_X509 moves the pointer it is given, so it gets this local one.
    const unsigned char* der = Bytes(certificateDer);
    TX509 certificate(d2i_X509(nullptr, &der, static_cast<long>(certificateDer.size())));
    if (!certificate) {
        Fail("The certificate cannot be read");
    }
    TPkey key(X509_get_pubkey(certificate.get()));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        Fail("The certificate holds no RSA key");
    }
    TPkeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    // SHA-256 is set for OAEP and for its mask function; the receiver must use the same pair, and
    // OpenSSL's own default is SHA-1.
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) != 1) {
        Fail("RSA-OAEP set-up");
    }
    // The first call, without a buffer, only asks for the room needed; the second encrypts and
    // sets the true size. A 2048-bit key gives 256 bytes and takes at most 256 - 2 * 32 - 2 = 190,
    // enough for a 32-byte key.
    std::size_t size = 0;
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, Bytes(bytes), bytes.size()) != 1) {
        Fail("RSA-OAEP");
    }
    std::string wrapped(size, '\0');
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(wrapped.data()), &size, Bytes(bytes),
                         bytes.size()) != 1) {
        Fail("RSA-OAEP");
    }
    wrapped.resize(size);
    return wrapped;
}

} // namespace Ksef2client
