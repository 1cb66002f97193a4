#pragma once

#include "client/settings/lists/TemplateField.h"

#include "foundation/DBSafeIniFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Clientsettings {

// An authorised party of the seller's invoices (the roles of the KSeF invoice schema).
class TAuthorizedPartyTemplate
{
public:
    static constexpr std::string_view PresenceKey = "Name";

    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const;
    // Reads every key with the current value as default, then applies the load rules.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix);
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

} // namespace Clientsettings
