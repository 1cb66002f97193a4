#pragma once

// PKCS#12 files (.p12, .pfx) of certificates that the test CA issued, as users bring them to sign
// PDF files: protected the current way (AES-256, PBKDF2) or the old way (3DES key, RC2-40
// certificates, SHA-1 MAC) that older tools still write, with the CA's certificate in the chain,
// and one without the private key.

#include "testsupport/ksef/TestCa.h"

#include <string>

namespace KsefTest {

enum class TPkcs12Protection
{
    Current,
    Legacy,
};

// The DER bytes of the file. Without the key the file holds the certificates only.
std::string MakePkcs12(const TIssued& issued, const std::string& password,
                       TPkcs12Protection protection = TPkcs12Protection::Current, bool withKey = true);

} // namespace KsefTest
