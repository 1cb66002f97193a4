#pragma once

#include "shared/companysettings/lists/TemplateField.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Companysettings {

// A third party of the seller's invoices (the roles of the KSeF invoice schema).
class TThirdPartyTemplate : public TTemplateItem<TThirdPartyTemplate>
{
public:
    static constexpr std::string_view PresenceKey = "Name";

    static std::span<const TTemplateField<TThirdPartyTemplate>> Fields();
    void ApplyLoadRules();
    bool operator==(const TThirdPartyTemplate&) const = default;

    // 1-12, 0 for none (other values load as 0); 12 is described by RoleDescription.
    std::int32_t Role = 0;
    std::string RoleDescription;
    std::string Name;
    std::string Address;
    // Country dictionary ids 1-243, 0 for none (other values load as 0).
    std::int32_t Country = 0;
    std::string Gln;
    std::string Nip;
    // 1 a Polish NIP, 0 none (other values load as 0).
    std::int32_t NipType = 1;
    std::string Eori;
    std::string CorrespondenceAddress;
    std::int32_t CorrespondenceCountry = 0;
    std::string Phone;
    std::string Email;
    std::string CustomerNo;
    // A fraction 0..1 (other values load as 1).
    double Share = 1.0;
    bool Use = true;
    bool Print = false;
};

} // namespace Companysettings
