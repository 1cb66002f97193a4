/*
 * Answers small questions about ids and codes from constant tables and fixed ranges. Only the
 * country code check reads a cached dictionary, and only the role name reads the shell; the other
 * results depend on the argument alone.
 */
#include "shared/datamodel/helpers/DictionaryLookups.h"

#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <algorithm>
#include <array>

namespace Gxdataspace {

namespace {

// Ids of rows in the countries dictionary, so the table holds only as long as those ids do. The
// search is linear and does not rely on the ascending order.
constexpr std::uint32_t EuCountryIds[] = {14,  20,  33,  40,  41,  44,  45,  52,  57,  59,
                                          64,  75,  82,  113, 114, 115, 124, 141, 142, 161,
                                          164, 171, 182, 183, 196, 219, 222, 242};

// The position is the meaning: role n has its key at index n - 1. A new role goes at the end, with
// the array size raised, because the range check uses that size.
constexpr std::array<std::string_view, 12> ThirdPartyRoleKeys = {
    "THIRDPARTYROLE_FACTOR",          "THIRDPARTYROLE_RECEIVER",
    "THIRDPARTYROLE_ORIGINAL_ENTITY", "THIRDPARTYROLE_ADDITIONAL_PURCHASER",
    "THIRDPARTYROLE_ISSUER",          "THIRDPARTYROLE_PAYER",
    "THIRDPARTYROLE_LGU_ISSUER",      "THIRDPARTYROLE_LGU_RECEIVER",
    "THIRDPARTYROLE_VGM_ISSUER",      "THIRDPARTYROLE_VGM_RECEIVER",
    "THIRDPARTYROLE_EMPLOYEE",        "THIRDPARTYROLE_OTHER",
};

constexpr std::uint32_t MilkFund = 0;
constexpr std::uint32_t OilPlantsFund = 9;

} // namespace

bool IsKnownCountry(std::string_view code)
{
    // An id of 0 stands for "not found".
    return CountriesDictionary()->FindId(code, false, 0) != 0;
}

bool IsEuCountryId(std::uint32_t countryId)
{
    return std::find(std::begin(EuCountryIds), std::end(EuCountryIds), countryId) != std::end(EuCountryIds);
}

std::string ThirdPartyRoleName(std::uint32_t role)
{
    // Role 0 must be turned away here, since role - 1 would wrap around for an unsigned value.
    if (role < 1 || role > ThirdPartyRoleKeys.size())
        return {};
    return Velmocommons::GTL_LngStrW("DBALIASES", ThirdPartyRoleKeys[role - 1]);
}

std::uint32_t PaymentFormOfPayment(std::uint32_t documentPaymentForm)
{
    constexpr std::uint32_t Cash = 0, Transfer = 1, PaidInCash = 2, PaidByTransfer = 3, Skip = 7;
    switch (documentPaymentForm) {
    case Cash:
    case PaidInCash:
        return Cash;
    case Transfer:
    case PaidByTransfer:
        return Transfer;
    default:
        // Forms 4 to 6 and 8 to 12 pass through unchanged; 13 and above become 7.
        return documentPaymentForm == Skip || documentPaymentForm > 12 ? Skip : documentPaymentForm;
    }
}

double DefaultFundRate(std::uint32_t fund)
{
    // The milk fund has no share of the value because it is charged per unit. A fund number
    // without a case of its own gets 0.001, that is 0.1 %.
    return fund == MilkFund ? 0.0 : fund == OilPlantsFund ? 0.002 : 0.001;
}

Velmocommons::Currency DefaultFundRateAmount(std::uint32_t fund)
{
    // The scaled value counts ten-thousandths, so 10 is 0.0010 per unit.
    return fund == MilkFund ? Velmocommons::Currency::FromScaled(10) : Velmocommons::Currency{};
}

std::int64_t CompareIds(std::int64_t a, std::int64_t b)
{
    return a - b;
}

bool IsOrderProgressColumn(std::uint32_t column)
{
    return column == 2199;
}

bool IsMonthlyJpkV7Scope(std::uint32_t scope)
{
    return scope == 1;
}

bool IsQuarterlyJpkV7Scope(std::uint32_t scope)
{
    return scope >= 2 && scope <= 4;
}

} // namespace Gxdataspace
