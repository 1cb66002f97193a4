#pragma once

#include <cstdint>
#include <string>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The seller's own data as the seller frame shows them, and their transfer to and from the two
// places a seller lives: a document's issuer record and the company settings' default seller.
// Texts are UTF-8 and stored trimmed (spaces and control characters at both ends); countries are
// country ids (0 none) and the taxpayer status a code 0-4. The other columns of the record and the
// other seller settings (PESEL, identity document, accounts) are left as they are. Qt-free.
namespace Clientdictionaries {

struct TSellerData
{
    std::string name;
    std::string address;
    std::int32_t country = 0;
    std::string correspondenceAddress;
    std::int32_t correspondenceCountry = 0;
    std::string nip;
    std::string eori;
    std::string krs;
    std::string regon;
    std::string bdo;
    std::string phone;
    std::string fax;
    std::string email;
    std::string website;
    std::int32_t taxpayerStatus = 0;
    std::string gln;

    bool operator==(const TSellerData&) const = default;
};

TSellerData SellerDataOf(const Gxdataspace::TCustomer& customer);
TSellerData SellerDataOf(const Companysettings::TMySettings& settings);
// Varchar columns cut longer texts to their room, as their setters do.
void ApplySellerData(const TSellerData& data, Gxdataspace::TCustomer& customer);
void ApplySellerData(const TSellerData& data, Companysettings::TMySettings& settings);

} // namespace Clientdictionaries
