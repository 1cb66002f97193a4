#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstddef>
#include <string>
#include <vector>

struct json_t;

namespace Ksef2client {

// One of the ministry's public-key certificates.
struct TPublicKeyCertificate
{
    // DER in Base64, as KSeF gives it.
    std::string Certificate;
    std::string CertificateId;
    std::string PublicKeyId;
    Velmocommons::TDateTime ValidFrom = 0;
    Velmocommons::TDateTime ValidTo = 0;
    bool KsefTokenEncryption = false;
    bool SymmetricKeyEncryption = false;

    // One object of the reply; usages are matched exactly (letter case too).
    bool LoadFromJson(const json_t* object);
};

class TPublicKeyCertificatesList
{
public:
    const TPublicKeyCertificate& GetItem(std::size_t index) const { return FItems[index]; }
    std::size_t GetCount() const { return FItems.size(); }

    // The reply's value; anything but an array leaves the list empty.
    bool LoadFromJson(const json_t* value);
    // The first certificate that protects symmetric keys, or none; validity is not consulted.
    const TPublicKeyCertificate* FindSymmetricKeyCertificate() const;

private:
    std::vector<TPublicKeyCertificate> FItems;
};

} // namespace Ksef2client
