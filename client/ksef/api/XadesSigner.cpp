/*
 * Signs an XML document with an enveloped XAdES signature. SignXades parses the text, builds an
 * empty ds:Signature template under the root, hangs the XAdES properties in its ds:Object and lets
 * xmlsec fill in the digests, the signature value and the certificate. Both references and the
 * signed properties must be in the tree, with their Ids registered, before xmlSecDSigCtxSign runs,
 * and the tree must not change between signing and the dump. Failed steps end in FailSigning,
 * which joins xmlsec's messages and OpenSSL's queue into one ECryptoStepFailed.
 */
#include "client/ksef/api/XadesSigner.h"

#include "client/ksef/api/PayloadCrypto.h"
#include "shared/foundation/dates/Iso8601.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

#include <memory>
#include <mutex>

namespace Ksef2client {

namespace {

// One text per thread, so signatures made at the same time do not mix their messages; SignXades
// clears it before it starts.
thread_local std::string xmlSecurityErrors;

// xmlsec reports one failure at several levels, so the entries are joined with "; ", each in the
// form "function: subject (reason) message". Any of the texts may be null.
void CollectXmlSecError(const char*, int, const char* func, const char*, const char* subject, int reason,
                        const char* message)
{
    if (!xmlSecurityErrors.empty()) {
        xmlSecurityErrors += "; ";
    }
    xmlSecurityErrors += std::string(func != nullptr ? func : "") + ": " + (subject != nullptr ? subject : "") + " (" +
                         std::to_string(reason) + ") " + (message != nullptr ? message : "");
}

// Both error sources are emptied before the throw, so the next failure does not repeat these
// texts. The message reads "step: xmlsec texts: OpenSSL texts", without the parts that are empty.
[[noreturn]] void FailSigning(const char* step)
{
    std::string text = step;
    const std::string openSsl = TakeOpenSslErrors();
    if (!xmlSecurityErrors.empty()) {
        text += ": " + xmlSecurityErrors;
    }
    if (!openSsl.empty()) {
        text += ": " + openSsl;
    }
    xmlSecurityErrors.clear();
    throw ECryptoStepFailed(text);
}

struct TDocFree
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct TKeyFree
{
    void operator()(xmlSecKey* key) const { xmlSecKeyDestroy(key); }
};
struct TDsigFree
{
    void operator()(xmlSecDSigCtx* context) const { xmlSecDSigCtxDestroy(context); }
};

const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

std::string IssuerName(X509* certificate)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // Dropping ASN1_STRFLGS_ESC_MSB leaves letters outside ASCII as UTF-8 instead of
    // backslash-escaped hex bytes.
    X509_NAME_print_ex(bio, X509_get_issuer_name(certificate), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string name(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return name;
}

// Goes through a BIGNUM because certificate serials may be longer than a 64-bit integer; the bytes
// 01 00 give "256".
std::string DecimalSerial(X509* certificate)
{
    BIGNUM* number = ASN1_INTEGER_to_BN(X509_get0_serialNumber(certificate), nullptr);
    char* text = BN_bn2dec(number);
    std::string serial = text != nullptr ? text : "";
    OPENSSL_free(text);
    BN_free(number);
    return serial;
}

std::string CertificateDigest(X509* certificate)
{
    unsigned char* der = nullptr;
    // With a null output pointer i2d_X509 allocates the buffer itself, which is why it is released
    // with OPENSSL_free below.
    const int size = i2d_X509(certificate, &der);
    if (size <= 0) {
        FailSigning("The certificate cannot be encoded");
    }
    const std::string digest = Sha256Base64(std::string_view(reinterpret_cast<char*>(der), static_cast<std::size_t>(size)));
    OPENSSL_free(der);
    return digest;
}

std::string UtcText(Velmocommons::TDateTime value)
{
    Velmocommons::Iso8601Parts parts;
    Velmocommons::DecodeDateTimeParts(value, parts);
    parts.Millisecond = 0;
    parts.IsUtc = true;
    std::string text = Velmocommons::DateTimeToIso8601(parts);
    // Whole seconds: "....T12:00:00Z".
    const std::size_t fraction = text.find('.');
    // Cuts from the dot up to the final "Z": in "2025-06-25T12:00:00.000Z" the dot is at 19 and
    // the size is 24, so 24 - 1 - 19 = 4 characters go.
    if (fraction != std::string::npos) {
        text.erase(fraction, text.size() - 1 - fraction);
    }
    return text;
}

// xmlNewTextChild escapes markup characters in the content, which xmlNewChild would not do for
// "&"; an issuer name such as "A & B" depends on it. Empty content makes an element without a text
// node.
xmlNode* Child(xmlNode* parent, xmlNs* ns, const char* name, const std::string& content = {})
{
    return xmlNewTextChild(parent, ns, X(name), content.empty() ? nullptr : X(content.c_str()));
}

// xades:QualifyingProperties inside the signature's ds:Object.
void AddQualifyingProperties(xmlDoc* doc, xmlNode* object, xmlNs* ds, X509* certificate,
                             Velmocommons::TDateTime signingTimeUtc)
{
    xmlNode* qualifying = xmlNewChild(object, nullptr, X("QualifyingProperties"), nullptr);
    // The namespace is declared on the element that uses it, so the element has to exist first.
    // Until xmlSetNs it carries the namespace inherited from ds:Object.
    xmlNs* xades = xmlNewNs(qualifying, X(XadesNamespace), X("xades"));
    xmlSetNs(qualifying, xades);
    xmlNewProp(qualifying, X("Target"), X("#Signature"));
    xmlNode* signedProperties = Child(qualifying, xades, "SignedProperties");
    xmlAttr* id = xmlNewProp(signedProperties, X("Id"), X("SignedProperties"));
    // No DTD tells libxml2 that this attribute is an ID, so it is registered by hand; without that
    // the reference to "#SignedProperties" finds nothing when signing.
    xmlAddID(nullptr, doc, X("SignedProperties"), id);
    xmlNode* signatureProperties = Child(signedProperties, xades, "SignedSignatureProperties");
    Child(signatureProperties, xades, "SigningTime", UtcText(signingTimeUtc));
    xmlNode* cert = Child(Child(signatureProperties, xades, "SigningCertificate"), xades, "Cert");
    xmlNode* certDigest = Child(cert, xades, "CertDigest");
    xmlNewProp(Child(certDigest, ds, "DigestMethod"), X("Algorithm"), X(XmlEncSha256));
    Child(certDigest, ds, "DigestValue", CertificateDigest(certificate));
    xmlNode* issuerSerial = Child(cert, xades, "IssuerSerial");
    Child(issuerSerial, ds, "X509IssuerName", IssuerName(certificate));
    Child(issuerSerial, ds, "X509SerialNumber", DecimalSerial(certificate));
}

} // namespace

void InitXmlSecurity()
{
    static std::once_flag started;
    static bool ready = false;
    // The start-up runs once even when several threads arrive together. Its outcome is kept, so
    // after a failed start each later call fails as well.
    std::call_once(started, [] {
        xmlInitParser();
        ready = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecOpenSSLAppInit(nullptr) >= 0 &&
                xmlSecOpenSSLInit() >= 0;
        xmlSecErrorsSetCallback(CollectXmlSecError);
    });
    if (!ready) {
        FailSigning("xmlsec cannot start");
    }
}

std::string SignXades(const std::string& unsignedXml, X509* certificate, EVP_PKEY* key,
                      Velmocommons::TDateTime signingTimeUtc)
{
    InitXmlSecurity();
    xmlSecurityErrors.clear();
    // XML_PARSE_NONET keeps the parser from fetching anything over the network. The document owns
    // the nodes added below and is freed on the throwing paths too.
    const std::unique_ptr<xmlDoc, TDocFree> doc(
        xmlReadMemory(unsignedXml.data(), static_cast<int>(unsignedXml.size()), nullptr, nullptr, XML_PARSE_NONET));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (root == nullptr) {
        FailSigning("The request is no XML document");
    }

    const int keyType = EVP_PKEY_get_base_id(key);
    // An EC key gives ECDSA with SHA-256; any other type gets the RSA method.
    const xmlSecTransformId signMethod = keyType == EVP_PKEY_EC ? xmlSecTransformEcdsaSha256Id : xmlSecTransformRsaSha256Id;
    xmlNode* signature = xmlSecTmplSignatureCreateNsPref(doc.get(), xmlSecTransformExclC14NId, signMethod,
                                                         X("Signature"), X("ds"));
    if (signature == nullptr) {
        FailSigning("The signature template cannot be made");
    }
    xmlAddChild(root, signature);
    xmlAddID(nullptr, doc.get(), X("Signature"), xmlHasProp(signature, X("Id")));

    // The empty URI means the whole document. Its enveloped transform leaves the signature itself
    // out of the digest, which could otherwise never match once the signature value is written in.
    xmlNode* whole = xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr, X(""), nullptr);
    xmlNode* properties = xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr,
                                                          X("#SignedProperties"), X(XadesSignedPropertiesType));
    if (whole == nullptr || properties == nullptr ||
        xmlSecTmplReferenceAddTransform(whole, xmlSecTransformEnvelopedId) == nullptr ||
        xmlSecTmplReferenceAddTransform(whole, xmlSecTransformExclC14NId) == nullptr ||
        xmlSecTmplReferenceAddTransform(properties, xmlSecTransformExclC14NId) == nullptr) {
        FailSigning("The signature's references cannot be made");
    }
    xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr);
    xmlNode* x509Data = keyInfo != nullptr ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    // Adds only an empty placeholder; xmlsec writes the certificate from the signing key's data
    // into it.
    if (x509Data == nullptr || xmlSecTmplX509DataAddCertificate(x509Data) == nullptr) {
        FailSigning("The signature's key info cannot be made");
    }
    xmlNode* object = xmlSecTmplSignatureAddObject(signature, nullptr, nullptr, nullptr);
    if (object == nullptr) {
        FailSigning("The signature's object cannot be made");
    }
    AddQualifyingProperties(doc.get(), object, signature->ns, certificate, signingTimeUtc);

    std::unique_ptr<xmlSecKey, TKeyFree> signingKey(xmlSecKeyCreate());
    // Adopting takes over one reference, so an extra one is made and the caller's key stays valid;
    // if adopting fails, that extra one is given back.
    EVP_PKEY_up_ref(key);
    xmlSecKeyDataPtr keyData = xmlSecOpenSSLEvpKeyAdopt(key);
    if (keyData == nullptr) {
        EVP_PKEY_free(key);
        FailSigning("The private key cannot be used");
    }
    if (!signingKey || xmlSecKeySetValue(signingKey.get(), keyData) < 0) {
        xmlSecKeyDataDestroy(keyData);
        FailSigning("The private key cannot be used");
    }
    xmlSecKeyDataPtr certificates = xmlSecKeyEnsureData(signingKey.get(), xmlSecOpenSSLKeyDataX509Id);
    // The key data takes ownership of the certificate it adopts, so it gets a copy and the caller
    // keeps the original.
    X509* certificateCopy = X509_dup(certificate);
    if (certificates == nullptr || xmlSecOpenSSLKeyDataX509AdoptCert(certificates, certificateCopy) < 0) {
        X509_free(certificateCopy);
        FailSigning("The certificate cannot be used");
    }

    const std::unique_ptr<xmlSecDSigCtx, TDsigFree> context(xmlSecDSigCtxCreate(nullptr));
    if (!context) {
        FailSigning("The signature cannot be made");
    }
    // The context destroys its signKey along with itself, so the unique_ptr has to let go or the
    // key would be freed twice.
    context->signKey = signingKey.release();
    if (xmlSecDSigCtxSign(context.get(), signature) < 0) {
        FailSigning("The signature cannot be made");
    }

    xmlChar* text = nullptr;
    int size = 0;
    // Writes the tree without reindenting; whitespace added after signing would change the
    // digested bytes.
    xmlDocDumpMemory(doc.get(), &text, &size);
    std::string signedXml(reinterpret_cast<char*>(text), static_cast<std::size_t>(size));
    xmlFree(text);
    return signedXml;
}

} // namespace Ksef2client
