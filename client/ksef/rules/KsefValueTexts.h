#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>
#include <string_view>

// How the KSeF windows write an invoice's and a receipt's values, without Qt: moments as KSeF
// writes them whatever the user's regional settings, a moment not set (0) as nothing, and the
// receipt's authentication context.
namespace Ksefrules {

// "yyyy-mm-dd hh:nn:ss UTC".
std::string KsefDateTimeText(Velmocommons::TDateTime utc);
// "yyyy-mm-dd".
std::string KsefDateText(Velmocommons::TDateTime date);

struct TUpoContext
{
    std::string Type;
    std::string Id;

    bool operator==(const TUpoContext&) const = default;
};

// The first identifier the receipt gives, with its type ("NIP", "NIP-VATUE", "wewnętrzny", the
// same in every language); both empty without one.
TUpoContext UpoContextOf(std::string_view nip, std::string_view vatUe, std::string_view internal);

} // namespace Ksefrules
