#pragma once

// An independent check of the XAdES-signed authentication request, without xmlsec: the two
// references' digests over libxml2's exclusive C14N (the document without its signature, and the
// signed properties), the signature value over the canonical SignedInfo with the certificate of
// KeyInfo (RSA or ECDSA), and the qualifying properties (certificate digest, issuer, serial,
// signing time).

#include <string>
#include <vector>

namespace KsefTest {

struct TXadesFindings
{
    // What does not hold; empty: the signature verifies.
    std::vector<std::string> Complaints;
    std::string SignatureMethod;
    std::string SigningTime;
    std::string SignerCommonName;
};

TXadesFindings CheckXades(const std::string& signedXml);

} // namespace KsefTest
