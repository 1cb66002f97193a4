#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/vatentities/VatRegisterAccountNumbersList.h"
#include "shared/vatentities/VatRegisterEntityPersonsList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct json_t;

namespace Vatentities {

// One subject of the VAT payer register as the register reports it, read from and written back as
// the register's JSON object (the server hands the same JSON to the desktop client). Dates are 0
// when the register gives none.
class TVatRegisterEntity
{
public:
    TVatRegisterEntity() = default;
    TVatRegisterEntity(const TVatRegisterEntity&) = delete;
    TVatRegisterEntity& operator=(const TVatRegisterEntity&) = delete;
    virtual ~TVatRegisterEntity() = default;

    // "czynny" 0, "zwolniony" 1 (letter case ignored); anything else 2.
    virtual std::int32_t StatusFromText(std::string_view text) const;
    // "czynny", "zwolniony" or "niezarejestrowany".
    virtual std::string StatusToText() const;
    // Overwrites every field but Selected; a null object or a missing member gives the empty value.
    virtual void ReadJson(const json_t* object);
    // Appends the object's lines, "{" to "}".
    virtual void WriteJson(std::vector<std::string>& lines) const;

    std::string Name;
    std::string Nip;
    // 0 active VAT payer, 1 exempt, 2 not registered.
    std::int32_t StatusVat = 2;
    std::string Regon;
    std::string Pesel;
    std::string Krs;
    std::string ResidenceAddress;
    std::string WorkingAddress;
    TVatRegisterEntityPersonsList Representatives;
    TVatRegisterEntityPersonsList AuthorizedClerks;
    TVatRegisterEntityPersonsList Partners;
    Velmocommons::TDateTime RegistrationLegalDate = 0;
    Velmocommons::TDateTime RegistrationDenialDate = 0;
    std::string RegistrationDenialBasis;
    Velmocommons::TDateTime RestorationDate = 0;
    std::string RestorationBasis;
    Velmocommons::TDateTime RemovalDate = 0;
    std::string RemovalBasis;
    TVatRegisterAccountNumbersList AccountNumbers;
    bool HasVirtualAccounts = false;
    // The entity the user picked in a report window; never read or written as JSON.
    bool Selected = false;
};

} // namespace Vatentities
