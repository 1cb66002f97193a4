/*
 * Parses a signed XML document with libxml2, recomputes its digests and signature with OpenSSL,
 * and notes each mismatch as a sentence. The small helpers look up nodes by namespace and return
 * null or an empty string for what is absent, so lookups can be chained without checks in between.
 * CheckXades goes from the signature's place in the document to the certificate, the references,
 * the signature value and the qualifying properties. It stops early just where the later steps
 * would have nothing to work on; otherwise it goes on, so one run can report several complaints.
 */
#include "testsupport/ksef/XadesCheck.h"

#include "testsupport/ksef/TestCrypto.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace KsefTest {

namespace {

constexpr const char* DsigNs = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* XadesNs = "http://uri.etsi.org/01903/v1.3.2#";
constexpr const char* ExcC14n = "http://www.w3.org/2001/10/xml-exc-c14n#";
constexpr const char* Enveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
constexpr const char* Sha256Uri = "http://www.w3.org/2001/04/xmlenc#sha256";
constexpr const char* RsaSha256 = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
constexpr const char* EcdsaSha256 = "http://www.w3.org/2001/04/xmldsig-more#ecdsa-sha256";
constexpr const char* SignedPropertiesType = "http://uri.etsi.org/01903#SignedProperties";

struct TDocFree
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using TDoc = std::unique_ptr<xmlDoc, TDocFree>;

// Compares the namespace by its URI and not by prefix, so ds:Signature and a Signature under a
// default namespace both match. An element without a namespace does not.
bool Is(const xmlNode* node, const char* ns, const char* name)
{
    return node != nullptr && node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
           xmlStrEqual(node->ns->href, reinterpret_cast<const xmlChar*>(ns)) &&
           xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

xmlNode* ChildOf(const xmlNode* parent, const char* ns, const char* name)
{
    for (xmlNode* child = parent != nullptr ? parent->children : nullptr; child != nullptr; child = child->next) {
        if (Is(child, ns, name)) {
            return child;
        }
    }
    return nullptr;
}

// Keeps document order, which CheckXades relies on when it compares the list of transforms.
std::vector<xmlNode*> ChildrenOf(const xmlNode* parent, const char* ns, const char* name)
{
    std::vector<xmlNode*> found;
    for (xmlNode* child = parent != nullptr ? parent->children : nullptr; child != nullptr; child = child->next) {
        if (Is(child, ns, name)) {
            found.push_back(child);
        }
    }
    return found;
}

// Takes one child per step. Once a step finds nothing, node is null and ChildOf passes null
// through the remaining steps.
xmlNode* Path(xmlNode* node, std::initializer_list<std::pair<const char*, const char*>> steps)
{
    for (const auto& [ns, name] : steps) {
        node = ChildOf(node, ns, name);
    }
    return node;
}

// A missing node, a missing attribute and an empty one all give an empty string. libxml2 allocates
// the value, hence the copy and xmlFree.
std::string Attribute(const xmlNode* node, const char* name)
{
    if (node == nullptr) {
        return {};
    }
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

std::string Content(const xmlNode* node)
{
    if (node == nullptr) {
        return {};
    }
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Searches depth first in document order, through node, its following siblings and what lies below
// them. The first match wins, and null means that no element has the id.
xmlNode* FindById(xmlNode* node, const std::string& id)
{
    for (; node != nullptr; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) {
            if (Attribute(node, "Id") == id) {
                return node;
            }
            if (xmlNode* found = FindById(node->children, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

int InsideSubtree(void* root, xmlNode* node, xmlNode* parent)
{
    // libxml2 passes a namespace declaration as an xmlNs cast to xmlNode, which has no parent link
    // to follow. The walk for it starts at the element that carries it; elements, attributes and
    // text start at themselves.
    const xmlNode* current = node != nullptr && node->type == XML_NAMESPACE_DECL ? parent : node;
    for (; current != nullptr; current = current->parent) {
        if (current == root) {
            return 1;
        }
    }
    return 0;
}

// A null subtree means the whole document. A subtree is canonicalised in place and not cut out
// first, so that prefixes declared on its ancestors but used inside it are still written. Comments
// are left out, and a failure gives an empty string.
std::string Canonical(xmlDoc* doc, xmlNode* subtree)
{
    xmlOutputBuffer* buffer = xmlAllocOutputBuffer(nullptr);
    const int written = subtree != nullptr
                            ? xmlC14NExecute(doc, InsideSubtree, subtree, XML_C14N_EXCLUSIVE_1_0, nullptr, 0, buffer)
                            : xmlC14NExecute(doc, nullptr, nullptr, XML_C14N_EXCLUSIVE_1_0, nullptr, 0, buffer);
    std::string text;
    if (written >= 0) {
        // The content belongs to the buffer, so it is copied before xmlOutputBufferClose frees it.
        text.assign(reinterpret_cast<const char*>(xmlOutputBufferGetContent(buffer)), xmlOutputBufferGetSize(buffer));
    }
    xmlOutputBufferClose(buffer);
    return text;
}

// XML signatures carry ECDSA as r and s side by side; OpenSSL verifies the DER form.
std::string EcdsaDer(const std::string& raw)
{
    ECDSA_SIG* signature = ECDSA_SIG_new();
    // Both numbers have the same width: a 64-byte P-256 signature splits into 32 bytes of r and 32
    // of s.
    const std::size_t half = raw.size() / 2;
    // ECDSA_SIG_set0 takes ownership of both numbers, so ECDSA_SIG_free releases them as well.
    ECDSA_SIG_set0(signature, BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()), static_cast<int>(half), nullptr),
                   BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()) + half, static_cast<int>(half), nullptr));
    unsigned char* der = nullptr;
    const int size = i2d_ECDSA_SIG(signature, &der);
    std::string bytes(reinterpret_cast<char*>(der), static_cast<std::size_t>(size > 0 ? size : 0));
    OPENSSL_free(der);
    ECDSA_SIG_free(signature);
    return bytes;
}

std::string NameText(const X509_NAME* name)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // RFC 2253 puts the last name part first and separates the parts by commas. Taking out ESC_MSB
    // keeps letters beyond ASCII as they are: "Ł" stays two UTF-8 bytes and does not turn into
    // \C5\81.
    X509_NAME_print_ex(bio, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer looks into the BIO's own memory, so the text is copied before BIO_free.
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

std::string CommonName(const X509_NAME* name)
{
    // Zeroed, so a name without a common name gives an empty string. A longer one is cut to 255
    // bytes and the NUL.
    char text[256] = {};
    X509_NAME_get_text_by_NID(const_cast<X509_NAME*>(name), NID_commonName, text, sizeof text);
    return text;
}

std::string DecimalSerial(X509* certificate)
{
    // A serial number can have up to 20 bytes, too many for a built-in integer, so it goes through
    // a BIGNUM. The bytes 01 00 give "256".
    BIGNUM* number = ASN1_INTEGER_to_BN(X509_get0_serialNumber(certificate), nullptr);
    char* text = BN_bn2dec(number);
    std::string serial = text;
    OPENSSL_free(text);
    BN_free(number);
    return serial;
}

} // namespace

TXadesFindings CheckXades(const std::string& signedXml)
{
    TXadesFindings findings;
    auto& complaints = findings.Complaints;
    // No option to drop blanks is set, because white space between elements is part of the bytes
    // that were digested. XML_PARSE_NONET keeps the parser from fetching anything over the
    // network.
    const TDoc doc(xmlReadMemory(signedXml.data(), static_cast<int>(signedXml.size()), nullptr, nullptr, XML_PARSE_NONET));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (root == nullptr) {
        complaints.push_back("the request is no XML document");
        return findings;
    }
    xmlNode* signature = ChildOf(root, DsigNs, "Signature");
    // Text and comments may follow the signature, as xmlNextElementSibling skips them. A second
    // ds:Signature is refused here, since ChildOf returns the first.
    if (signature == nullptr || xmlNextElementSibling(signature) != nullptr) {
        complaints.push_back("no ds:Signature as the root's last child");
        return findings;
    }
    xmlNode* signedInfo = ChildOf(signature, DsigNs, "SignedInfo");
    if (Attribute(ChildOf(signedInfo, DsigNs, "CanonicalizationMethod"), "Algorithm") != ExcC14n) {
        complaints.push_back("SignedInfo is not canonicalised by exclusive C14N");
    }
    findings.SignatureMethod = Attribute(ChildOf(signedInfo, DsigNs, "SignatureMethod"), "Algorithm");

    const std::string certificateDer =
        Unbase64(Content(Path(signature, {{DsigNs, "KeyInfo"}, {DsigNs, "X509Data"}, {DsigNs, "X509Certificate"}})));
    // d2i_X509 moves the pointer it is given, hence a separate one. certificateDer itself stays
    // whole for the certificate digest further down.
    const unsigned char* der = reinterpret_cast<const unsigned char*>(certificateDer.data());
    std::unique_ptr<X509, decltype(&X509_free)> certificate(
        d2i_X509(nullptr, &der, static_cast<long>(certificateDer.size())), X509_free);
    if (!certificate) {
        complaints.push_back("no certificate in KeyInfo");
        return findings;
    }
    findings.SignerCommonName = CommonName(X509_get_subject_name(certificate.get()));

    // The two flags record which kinds of reference were seen; the count after the loop catches
    // repeated ones.
    const std::vector<xmlNode*> references = ChildrenOf(signedInfo, DsigNs, "Reference");
    bool wholeDocument = false;
    bool signedProperties = false;
    for (xmlNode* reference : references) {
        const std::string uri = Attribute(reference, "URI");
        std::vector<std::string> transforms;
        for (xmlNode* transform : ChildrenOf(ChildOf(reference, DsigNs, "Transforms"), DsigNs, "Transform")) {
            transforms.push_back(Attribute(transform, "Algorithm"));
        }
        if (Attribute(ChildOf(reference, DsigNs, "DigestMethod"), "Algorithm") != Sha256Uri) {
            complaints.push_back("reference \"" + uri + "\" is not digested by SHA-256");
        }
        const std::string digest = Content(ChildOf(reference, DsigNs, "DigestValue"));
        std::string canonical;
        if (uri.empty()) {
            wholeDocument = true;
            // The order counts: the signature has to be taken out before the rest is
            // canonicalised, so the same two transforms swapped are a complaint too.
            if (transforms != std::vector<std::string>{Enveloped, ExcC14n}) {
                complaints.push_back("the document's reference lacks the enveloped and exclusive C14N transforms");
            }
            // Carries out the enveloped-signature transform on a deep copy, because the original
            // still needs its signature for the steps after this one. White space around the
            // signature stays in the copy and counts towards the digest.
            const TDoc copy(xmlCopyDoc(doc.get(), 1));
            xmlNode* copiedSignature = ChildOf(xmlDocGetRootElement(copy.get()), DsigNs, "Signature");
            xmlUnlinkNode(copiedSignature);
            // An unlinked node no longer belongs to the document, so xmlDocFree would not release
            // it.
            xmlFreeNode(copiedSignature);
            canonical = Canonical(copy.get(), nullptr);
        } else if (uri == "#SignedProperties") {
            signedProperties = true;
            if (Attribute(reference, "Type") != SignedPropertiesType) {
                complaints.push_back("the signed properties' reference lacks the XAdES type");
            }
            if (transforms != std::vector<std::string>{ExcC14n}) {
                complaints.push_back("the signed properties' reference lacks the exclusive C14N transform");
            }
            // The search goes by Id alone, so the element found must still be checked for its name
            // and namespace. Is also covers a null result.
            xmlNode* target = FindById(root, "SignedProperties");
            if (!Is(target, XadesNs, "SignedProperties")) {
                complaints.push_back("no xades:SignedProperties with Id SignedProperties");
                // Without a target there is nothing to digest. The flag is already set, so the
                // check after the loop does not report this reference a second time.
                continue;
            }
            canonical = Canonical(doc.get(), target);
        } else {
            complaints.push_back("unexpected reference \"" + uri + "\"");
            continue;
        }
        // Compares base64 text, 44 characters for the 32 bytes of a digest. A line break inside
        // DigestValue therefore counts as a mismatch.
        if (Base64(Sha256(canonical)) != digest) {
            complaints.push_back("the digest of reference \"" + uri + "\" does not match");
        }
    }
    // Both flags and a count of 2 together mean one reference of each kind. The document
    // referenced twice beside the properties would set both flags but count 3.
    if (!wholeDocument || !signedProperties || references.size() != 2) {
        complaints.push_back("the signature does not reference exactly the document and the signed properties");
    }

    // The key is borrowed from the certificate: it must not be freed here, and certificate has to
    // outlive its use.
    EVP_PKEY* key = X509_get0_pubkey(certificate.get());
    const bool ec = EVP_PKEY_get_base_id(key) == EVP_PKEY_EC;
    if (findings.SignatureMethod != (ec ? EcdsaSha256 : RsaSha256)) {
        complaints.push_back("signature method " + findings.SignatureMethod + " does not suit the key");
    }
    std::string value = Unbase64(Content(ChildOf(signature, DsigNs, "SignatureValue")));
    // An RSA signature value goes to OpenSSL as it is; just the EC one needs another form.
    if (ec) {
        value = EcdsaDer(value);
    }
    // What is signed is the canonical SignedInfo, not the document itself. The document is covered
    // through the digests in it, so the reference checks above and this one are needed together.
    const std::string canonicalInfo = Canonical(doc.get(), signedInfo);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // EVP_DigestVerify returns 0 for a wrong signature and may return a negative number for an
    // error, so just 1 counts as success.
    const bool verified =
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(value.data()), value.size(),
                         reinterpret_cast<const unsigned char*>(canonicalInfo.data()), canonicalInfo.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!verified) {
        complaints.push_back("the signature value does not verify");
    }

    xmlNode* qualifying = Path(signature, {{DsigNs, "Object"}, {XadesNs, "QualifyingProperties"}});
    // The second test is for a signature without an Id: a Target of "#" would then equal "#" plus
    // nothing and pass the first.
    if (Attribute(qualifying, "Target") != "#" + Attribute(signature, "Id") || Attribute(signature, "Id").empty()) {
        complaints.push_back("the qualifying properties do not target the signature");
    }
    xmlNode* properties = Path(qualifying, {{XadesNs, "SignedProperties"}, {XadesNs, "SignedSignatureProperties"}});
    findings.SigningTime = Content(ChildOf(properties, XadesNs, "SigningTime"));
    // Looks at the last character alone: 2025-01-01T00:00:00Z passes, the same time ending in
    // +01:00 does not.
    if (findings.SigningTime.empty() || findings.SigningTime.back() != 'Z') {
        complaints.push_back("no signing time in UTC");
    }
    xmlNode* cert = Path(properties, {{XadesNs, "SigningCertificate"}, {XadesNs, "Cert"}});
    // Digests the DER bytes decoded from KeyInfo, which ties the signed properties to the
    // certificate whose key verified the signature.
    if (Content(Path(cert, {{XadesNs, "CertDigest"}, {DsigNs, "DigestValue"}})) != Base64(Sha256(certificateDer)) ||
        Attribute(Path(cert, {{XadesNs, "CertDigest"}, {DsigNs, "DigestMethod"}}), "Algorithm") != Sha256Uri) {
        complaints.push_back("the certificate digest is not the SHA-256 of the signing certificate");
    }
    // Compared as text, so the order of the name parts and their escaping must be those that
    // NameText produces.
    if (Content(Path(cert, {{XadesNs, "IssuerSerial"}, {DsigNs, "X509IssuerName"}})) !=
        NameText(X509_get_issuer_name(certificate.get()))) {
        complaints.push_back("the issuer name is not the signing certificate's");
    }
    if (Content(Path(cert, {{XadesNs, "IssuerSerial"}, {DsigNs, "X509SerialNumber"}})) !=
        DecimalSerial(certificate.get())) {
        complaints.push_back("the serial number is not the signing certificate's");
    }
    return findings;
}

} // namespace KsefTest
