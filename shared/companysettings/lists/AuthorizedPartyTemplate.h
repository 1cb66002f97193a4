#pragma once

#include "shared/companysettings/lists/TemplateField.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Companysettings {

// An authorised party of the seller's invoices (the roles of the KSeF invoice schema).
class TAuthorizedPartyTemplate : public TTemplateItem<TAuthorizedPartyTemplate>
{
public:
    static constexpr std::string_view PresenceKey = "Name";

    static std::span<const TTemplateField<TAuthorizedPartyTemplate>> Fields();
    void ApplyLoadRules();
    bool operator==(const TAuthorizedPartyTemplate&) const = default;

    // 1 enforcement authority, 2 judicial enforcement officer, 3 tax agent, 0 none (other values load
    // as 0).
    std::int32_t Role = 0;
    std::string Name;
    std::string Address;
    // Country dictionary ids 1-243, 0 for none (other values load as 0).
    std::int32_t Country = 0;
    std::string Gln;
    std::string Nip;
    std::string Eori;
    std::string CorrespondenceAddress;
    std::int32_t CorrespondenceCountry = 0;
    std::string Phone;
    std::string Email;
    bool Print = false;
};

} // namespace Companysettings
