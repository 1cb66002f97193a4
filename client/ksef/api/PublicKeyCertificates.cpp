/*
 * Reads KSeF's list of public-key certificates from jansson values and finds the one meant for
 * encrypting symmetric keys. The list loader passes each array element to the certificate loader
 * and stores the results in reply order, which is the order the search follows.
 */
#include "client/ksef/api/PublicKeyCertificates.h"

#include "client/ksef/api/ReplyJson.h"
#include "shared/foundation/files/JsonRead.h"

#include <jansson.h>

namespace Ksef2client {

bool TPublicKeyCertificate::LoadFromJson(const json_t* object)
{
    using Velmocommons::JsonGetString;
    Certificate = JsonGetString(object, "certificate");
    CertificateId = JsonGetString(object, "certificateId");
    PublicKeyId = JsonGetString(object, "publicKeyId");
    ValidFrom = JsonDateOf(object, "validFrom");
    ValidTo = JsonDateOf(object, "validTo");
    const json_t* usage = json_is_object(object) ? json_object_get(object, "usage") : nullptr;
    // Each flag is OR-ed over the array, so a certificate listing both usages sets both and an
    // unknown text changes nothing.
    for (std::size_t i = 0; usage != nullptr && i < json_array_size(usage); ++i) {
        const std::string text = Velmocommons::JsonGetArrayString(usage, i);
        KsefTokenEncryption = KsefTokenEncryption || text == "KsefTokenEncryption";
        SymmetricKeyEncryption = SymmetricKeyEncryption || text == "SymmetricKeyEncryption";
    }
    return true;
}

bool TPublicKeyCertificatesList::LoadFromJson(const json_t* value)
{
    FItems.clear();
    for (std::size_t i = 0; json_is_array(value) && i < json_array_size(value); ++i) {
        TPublicKeyCertificate certificate;
        if (!certificate.LoadFromJson(json_array_get(value, i))) {
            return false;
        }
        FItems.push_back(std::move(certificate));
    }
    return true;
}

// The pointer leads into FItems, so the next LoadFromJson or the end of the list makes it dangle.
const TPublicKeyCertificate* TPublicKeyCertificatesList::FindSymmetricKeyCertificate() const
{
    for (const TPublicKeyCertificate& certificate : FItems) {
        if (certificate.SymmetricKeyEncryption) {
            return &certificate;
        }
    }
    return nullptr;
}

} // namespace Ksef2client
