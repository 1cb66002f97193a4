/*
 * Builds the text of the certificate link and signs it with OpenSSL. The caller takes the serial
 * from the certificate, puts it into the link and passes that link to the signing function, which
 * sets its padding by the key's type and brings an ECDSA result into fixed length. Failed OpenSSL
 * steps end in Fail; the objects owned here sit in smart pointers, so its exception does not leak
 * them.
 */
#include "client/ksef/operations/OfflineSignature.h"

#include "client/ksef/api/PayloadCrypto.h"
#include "shared/foundation/text/StrUtils.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace Ksef2operations {

using Ksef2client::ECryptoStepFailed;
using Ksef2client::TakeOpenSslErrors;

namespace {

constexpr int SaltLength = 32;
// 256 bits are 32 bytes, enough for r and for s of a P-256 signature.
constexpr int P256CoordinateBytes = 32;

// Takes OpenSSL's pending errors into the message: "signature: " and their text, or just
// "signature" when there are none.
[[noreturn]] void Fail(const char* step)
{
    const std::string openSsl = TakeOpenSslErrors();
    throw ECryptoStepFailed(openSsl.empty() ? std::string(step) : std::string(step) + ": " + openSsl);
}

// Each byte gives two digits, high half first, so leading zeros stay: 0x0A becomes "0A".
std::string UpperHex(const unsigned char* bytes, std::size_t count)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t i = 0; i < count; ++i) {
        hex += Digits[bytes[i] >> 4];
        hex += Digits[bytes[i] & 0x0F];
    }
    return hex;
}

// A DER ECDSA signature as r and s, each left-padded to the curve's size.
std::string P1363OfDer(const std::string& der)
{
    // d2i_ECDSA_SIG advances the pointer it is given, hence a separate cursor.
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.data());
    const std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)> signature(
        d2i_ECDSA_SIG(nullptr, &cursor, static_cast<long>(der.size())), ECDSA_SIG_free);
    if (!signature) {
        Fail("ECDSA signature");
    }
    // DER integers vary in length, as leading zeros are dropped and a zero byte is added before a
    // set top bit. Padding each number to 32 bytes gives 64 in all; a number that needs more makes
    // BN_bn2binpad fail.
    std::string pair(2 * P256CoordinateBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(pair.data());
    if (BN_bn2binpad(ECDSA_SIG_get0_r(signature.get()), out, P256CoordinateBytes) != P256CoordinateBytes ||
        BN_bn2binpad(ECDSA_SIG_get0_s(signature.get()), out + P256CoordinateBytes, P256CoordinateBytes) !=
            P256CoordinateBytes) {
        Fail("ECDSA signature");
    }
    return pair;
}

} // namespace

std::string CertificateSerialHex(X509* certificate)
{
    // The serial is borrowed from the certificate and must not be freed; the BIGNUM made from it
    // is owned here.
    const ASN1_INTEGER* serial = X509_get0_serialNumber(certificate);
    const std::unique_ptr<BIGNUM, decltype(&BN_free)> number(ASN1_INTEGER_to_BN(serial, nullptr), BN_free);
    if (!number) {
        Fail("certificate serial number");
    }
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(number.get())), '\0');
    BN_bn2bin(number.get(), reinterpret_cast<unsigned char*>(bytes.data()));
    // Zero has no bytes in a BIGNUM, so a serial of 0 is given one and reads "00" instead of
    // leaving its place in the link empty.
    if (bytes.empty()) {
        bytes.assign(1, '\0');
    }
    return UpperHex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string KeyTypeName(EVP_PKEY* key)
{
    switch (EVP_PKEY_get_base_id(key)) {
    case EVP_PKEY_RSA:
        return "rsa";
    case EVP_PKEY_EC:
        return "ecc";
    default:
        return {};
    }
}

std::string CertificateLinkText(std::string_view host, int contextType, std::string_view contextIdentifier,
                                std::string_view sellerNip, std::string_view serial, std::string_view invoiceHash)
{
    static constexpr const char* ContextNames[] = {"Nip", "NipVatUe", "InternalId"};
    // A type outside the table leaves its part of the link empty instead of reading past the
    // array.
    const std::string contextName = contextType >= 0 && contextType <= 2 ? ContextNames[contextType] : "";
    return std::string(host) + "/certificate/" + contextName + "/" + std::string(contextIdentifier) + "/" +
           std::string(sellerNip) + "/" + std::string(serial) + "/" + Velmocommons::ToBase64Url(invoiceHash);
}

std::string SignLinkText(std::string_view text, EVP_PKEY* key)
{
    const std::string type = KeyTypeName(key);
    if (type.empty()) {
        throw ECryptoStepFailed("Unsupported private key type.");
    }
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Set by EVP_DigestSignInit and owned by the digest context, so it is not freed here.
    EVP_PKEY_CTX* keyContext = nullptr;
    if (!context || EVP_DigestSignInit(context.get(), &keyContext, EVP_sha256(), nullptr, key) != 1) {
        Fail("signature set-up");
    }
    // OpenSSL's default for a plain RSA key is PKCS #1 v1.5 padding, so PSS must be set after the
    // initialisation and before signing.
    if (type == "rsa" && (EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PSS_PADDING) != 1 ||
                          EVP_PKEY_CTX_set_rsa_mgf1_md(keyContext, EVP_sha256()) != 1 ||
                          EVP_PKEY_CTX_set_rsa_pss_saltlen(keyContext, SaltLength) != 1)) {
        Fail("RSA-PSS set-up");
    }
    std::size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // Without a buffer this call only reports the largest size the signature can have.
    if (EVP_DigestSign(context.get(), nullptr, &size, bytes, text.size()) != 1) {
        Fail("signature");
    }
    std::string signature(size, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, bytes, text.size()) !=
        1) {
        Fail("signature");
    }
    // A DER signature is often shorter than that upper bound; the unused tail must go before it is
    // parsed or returned.
    signature.resize(size);
    return type == "ecc" ? P1363OfDer(signature) : signature;
}

} // namespace Ksef2operations
