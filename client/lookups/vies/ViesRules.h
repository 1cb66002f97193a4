#pragma once

#include "client/lookups/reports/ViesReport.h"
#include "shared/datacore/requests/DatabaseClient.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The VIES check without Qt: the member states the service knows, the split of a customer's tax
// number into state and number, the request (extended action 65), the server's report and what a
// valid check gives the customer. Texts are UTF-8.
namespace Clientlookups {

// Values 1 to 28 of the state list stand for these codes in this order; 0 is no state.
inline constexpr std::array<std::string_view, 28> ViesCountryCodes = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "HR", "HU",
    "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"};

// Upper-cased, one of the codes.
bool IsViesCountryCode(std::string_view code);
// The code compared exactly (upper case only) to its value; 0 for any other.
int ViesCodeToValue(std::string_view code);
// "" for a value outside 1..28.
std::string ViesValueToCode(int value);

struct TViesNumber
{
    std::string countrycode;
    std::string vatnumber;
    bool operator==(const TViesNumber&) const = default;
};
// A trimmed tax number whose first two characters are a state code (any case) and something
// follows them: the two characters as typed and the rest. Nothing otherwise.
std::optional<TViesNumber> SplitViesNumber(std::string_view taxNumber);

// What the request window sends.
struct TViesRequestInput
{
    std::string countrycode;
    std::string vatnumber;
    bool approxmode = false;
    std::string requestercountrycode;
    std::string requestervatnumber;
};
// The requester's fields go only with the approximate check.
Datacore::TRequest ViesCheckRequest(const TViesRequestInput& input);

// The first thing wrong with the input, in the order the window asks; nothing when it can go.
enum class TViesInputError { NoCountryCode, NoVatNumber, NoRequesterCountryCode, NoRequesterVatNumber };
std::optional<TViesInputError> CheckViesInput(const TViesRequestInput& input);

// A number whose first two characters are an EU state prefix (any case): the window offers to
// drop them, as the state is chosen apart.
bool StartsWithStateCode(std::string_view number);

// The report document (root "viesreport") as a new report, so that nothing of an earlier check
// remains. Datacore::EInvalidResponse for an empty or malformed content, another root, or a report
// without approxmode, countrycode, requestdate, valid, one of vatnumber and requestervatnumber, and
// (approximate) requestidentifier.
TViesReport ReadViesReport(std::string_view content);

// A name or address the service left unknown ("---" or blank) says nothing of the trader.
bool IsKnownTraderValue(std::string_view value);

// A valid check's name and address (kept when unknown), the state code with the number as the
// NIP, and the NIP's kind: 1 Polish for PL, else 2 EU.
void FillCustomerFromVies(const TViesReport& report, Gxdataspace::TCustomer& customer);

} // namespace Clientlookups
