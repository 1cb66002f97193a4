#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/vatentities/VatRegisterEntitiesList.h"

#include <cstdint>
#include <string>

namespace Vatentities {

// One VAT payer register search: what is asked (the kind, the number or comma-separated numbers of
// that kind, the date) and what the register answered.
struct TVatRegisterReport
{
    // 1 NIP, 2 REGON, 3 bank account.
    std::int32_t SearchValueType = 0;
    std::string Nip;
    std::string Regon;
    std::string BankAccount;
    Velmocommons::TDateTime ReportingDate = 0;
    Velmocommons::TDateTime RequestDateTime = 0;
    std::string RequestId;
    TVatRegisterEntitiesList Entities;
};

} // namespace Vatentities
