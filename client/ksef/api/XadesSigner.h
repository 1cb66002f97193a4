#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <openssl/types.h>

#include <string>

// The enveloped XAdES signature of the authentication token request, made with xmlsec over
// libxml2 and OpenSSL: exclusive C14N, rsa-sha256 or ecdsa-sha256 by the key's type, the whole
// document (enveloped, exclusive C14N) and the signed properties (signing time, the signing
// certificate's SHA-256 digest, issuer and serial) as references, the certificate in KeyInfo.
namespace Ksef2client {

inline constexpr const char* XmlDsigNamespace = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* XadesNamespace = "http://uri.etsi.org/01903/v1.3.2#";
inline constexpr const char* XadesSignedPropertiesType = "http://uri.etsi.org/01903#SignedProperties";
inline constexpr const char* XmlEncSha256 = "http://www.w3.org/2001/04/xmlenc#sha256";

// Starts libxml2 and xmlsec once for the process; the program calls it at start-up, and the signer
// calls it on first use as well.
void InitXmlSecurity();

// The signed document as UTF-8 bytes; ECryptoStepFailed with xmlsec's or OpenSSL's text.
std::string SignXades(const std::string& unsignedXml, X509* certificate, EVP_PKEY* key,
                      Velmocommons::TDateTime signingTimeUtc);

} // namespace Ksef2client
