#pragma once

#include <openssl/types.h>

#include <string>
#include <string_view>

// The certificate link of an offline invoice and its signature by the offline certificate's key,
// as KSeF verifies it: RSA-PSS with SHA-256, MGF1-SHA-256 and a salt of 32 bytes, or ECDSA P-256
// with SHA-256 as the fixed-length pair r‖s. Failures raise Ksef2client::ECryptoStepFailed with
// OpenSSL's text.
namespace Ksef2operations {

// The certificate's serial number as upper-case hex of its whole bytes.
std::string CertificateSerialHex(X509* certificate);

// "rsa", "ecc", or empty for another kind of key.
std::string KeyTypeName(EVP_PKEY* key);

// The link without scheme and signature: host/certificate/{type}/{context}/{nip}/{serial}/{hash}
// with the hash in URL-safe Base64; contextType 0 NIP, 1 NIP-VAT-UE, 2 internal identifier.
std::string CertificateLinkText(std::string_view host, int contextType, std::string_view contextIdentifier,
                                std::string_view sellerNip, std::string_view serial, std::string_view invoiceHash);

// The signature of the text's bytes (raw, not Base64) by an RSA or P-256 key.
std::string SignLinkText(std::string_view text, EVP_PKEY* key);

} // namespace Ksef2operations
