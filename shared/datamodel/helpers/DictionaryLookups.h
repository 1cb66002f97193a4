#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Gxdataspace {

// Small look-ups that windows, layout scripts and documents share.

// A two-letter code of the cached countries dictionary, letter case ignored.
bool IsKnownCountry(std::string_view code);
// A row of the countries dictionary that is an EU member (with Northern Ireland, 242).
bool IsEuCountryId(std::uint32_t countryId);
// The role's text from the shell's "DBALIASES"; empty for a role outside 1..12.
std::string ThirdPartyRoleName(std::uint32_t role);
// The payment form that a payment recorded against a document of that form gets.
std::uint32_t PaymentFormOfPayment(std::uint32_t documentPaymentForm);
// The default contribution of an agricultural promotion fund: a fraction of the net value, and
// an amount per unit (only the milk fund 0 is charged per unit).
double DefaultFundRate(std::uint32_t fund);
Velmocommons::Currency DefaultFundRateAmount(std::uint32_t fund);
// a - b, for sorting.
std::int64_t CompareIds(std::int64_t a, std::int64_t b);
// The computed progress column of the orders list.
bool IsOrderProgressColumn(std::uint32_t column);
// JPK_V7 scopes: 1 monthly, 2-4 the months of a quarter.
bool IsMonthlyJpkV7Scope(std::uint32_t scope);
bool IsQuarterlyJpkV7Scope(std::uint32_t scope);

} // namespace Gxdataspace
