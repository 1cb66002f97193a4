/*
 * Turns user input into a request and the server's reply into a typed report, and copies a report
 * into a customer. The functions keep no state between calls, so they can be used in any order.
 * ReadViesReport hands each child element to ReadElement, notes the names it met and afterwards
 * judges by them whether the report is complete. Country codes are compared through
 * ViesCodeToValue, whose numbering follows the order of ViesCountryCodes.
 */
#include "client/lookups/vies/ViesRules.h"

#include "client/lookups/regon/LookupRequests.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <set>

namespace Clientlookups {

namespace {

constexpr unsigned PolishNip = 1;
constexpr unsigned EuVatNumber = 2;

void ReadElement(TViesReport& report, const std::string& name, const std::string& value)
{
    // This table and textNames are matched by index: entry i of one must belong to entry i of the
    // other. A field added to just one of them, or at another place, would put texts into the
    // wrong members.
    std::string TViesReport::*const texts[] = {
        &TViesReport::countrycode,   &TViesReport::vatnumber,        &TViesReport::requestercountrycode,
        &TViesReport::requestervatnumber, &TViesReport::name,        &TViesReport::address,
        &TViesReport::tradername,    &TViesReport::tradercompanytype, &TViesReport::traderaddress,
        &TViesReport::traderstreet,  &TViesReport::traderpostcode,   &TViesReport::tradercity,
        &TViesReport::requestidentifier};
    static constexpr const char* textNames[] = {
        "countrycode", "vatnumber",         "requestercountrycode", "requestervatnumber", "name",
        "address",     "tradername",        "tradercompanytype",    "traderaddress",      "traderstreet",
        "traderpostcode", "tradercity",     "requestidentifier"};
    // A repeated element overwrites the earlier value, and a name found neither here nor below is
    // ignored, so additional elements do no harm.
    for (std::size_t i = 0; i < std::size(textNames); ++i) {
        if (name == textNames[i]) {
            report.*texts[i] = value;
            return;
        }
    }
    if (name == "approxmode") {
        // Only the exact text "1" counts as true; "true" or an empty element gives false.
        report.approxmode = value == "1";
    } else if (name == "valid") {
        report.valid = value == "1";
    } else if (name == "requestdate") {
        report.requestdate = Velmocommons::SqlTextToDateTime(value);
    } else if (name == "unparsedresponse") {
        report.unparsedresponse = Velmocommons::StrConv_Base64Decode(value);
    }
}

} // namespace

bool IsViesCountryCode(std::string_view code)
{
    // Upper-cased first because ViesCodeToValue compares exactly: "pl" becomes "PL" and gives 22,
    // where the raw text would give 0.
    return ViesCodeToValue(Velmocommons::AnsiUpperText(code)) != 0;
}

int ViesCodeToValue(std::string_view code)
{
    const auto found = std::find(ViesCountryCodes.begin(), ViesCountryCodes.end(), code);
    // The value is the position plus one, which leaves 0 free for no match: "AT" at position 0
    // gives 1, "XI" at position 27 gives 28. Reordering the codes would change the values.
    return found == ViesCountryCodes.end() ? 0 : static_cast<int>(found - ViesCountryCodes.begin()) + 1;
}

std::string ViesValueToCode(int value)
{
    // The range is tested before the cast, as 0 would otherwise wrap to a huge index. 28 gives
    // "XI", 29 an empty text.
    return value >= 1 && value <= static_cast<int>(ViesCountryCodes.size())
               ? std::string(ViesCountryCodes[static_cast<std::size_t>(value - 1)])
               : std::string();
}

std::optional<TViesNumber> SplitViesNumber(std::string_view taxNumber)
{
    const std::string trimmed = Velmocommons::AnsiTrimText(taxNumber);
    // Two characters alone are a state without a number and give nothing. " pl123 " splits into
    // "pl" and "123", while "1234567890" fails because "12" is no state code.
    if (trimmed.size() <= 2 || !IsViesCountryCode(trimmed.substr(0, 2))) {
        return std::nullopt;
    }
    return TViesNumber{trimmed.substr(0, 2), trimmed.substr(2)};
}

Datacore::TRequest ViesCheckRequest(const TViesRequestInput& input)
{
    std::vector<std::pair<std::string, std::string>> fields = {
        {"viesfld_countrycode", input.countrycode},
        {"viesfld_vatnumber", input.vatnumber},
        {"viesfld_approxmode", input.approxmode ? "1" : "0"}};
    if (input.approxmode) {
        fields.emplace_back("viesfld_requestercountrycode", input.requestercountrycode);
        fields.emplace_back("viesfld_requestervatnumber", input.requestervatnumber);
    }
    return ExtendedRequest(Protocol::TExtendedAction::CheckVies, fields);
}

// Tests for emptiness alone, so numbers must come in trimmed, as GetInput delivers them. Empty
// requester fields are an error only with approxmode.
std::optional<TViesInputError> CheckViesInput(const TViesRequestInput& input)
{
    if (input.countrycode.empty()) {
        return TViesInputError::NoCountryCode;
    }
    if (input.vatnumber.empty()) {
        return TViesInputError::NoVatNumber;
    }
    if (input.approxmode && input.requestercountrycode.empty()) {
        return TViesInputError::NoRequesterCountryCode;
    }
    if (input.approxmode && input.requestervatnumber.empty()) {
        return TViesInputError::NoRequesterVatNumber;
    }
    return std::nullopt;
}

bool StartsWithStateCode(std::string_view number)
{
    // The length is tested first so that a shorter text is never compared as a prefix. Unlike in
    // SplitViesNumber, two characters are enough: "PL" alone gives true.
    return number.size() >= 2 && Velmocommons::IsEuCountryCode(number.substr(0, 2));
}

TViesReport ReadViesReport(std::string_view content)
{
    TViesReport report;
    // Records that an element was present, not that it had content: an empty countrycode element
    // passes the checks below.
    std::set<std::string> met;
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(content);
        if (Velmocommons::GetXmlElementName(document.Root()) != "viesreport") {
            Datacore::RaiseInvalidResponse("no viesreport root");
        }
        for (const Velmocommons::XmlElement& child : document.Root().ChildElements()) {
            const std::string name = Velmocommons::GetXmlElementName(child);
            met.insert(name);
            ReadElement(report, name, Velmocommons::GetXmlContentText(child, 0));
        }
    } catch (const Datacore::EInvalidResponse&) {
        // Lets the root error raised inside this try leave with its own text.
        throw;
    } catch (const Velmocommons::Exception& error) {
        // Errors from parsing, and from the conversions in ReadElement, reach the caller as the
        // same kind of error as an incomplete report.
        Datacore::RaiseInvalidResponse(error.what());
    }
    for (const char* required : {"approxmode", "countrycode", "requestdate", "valid"}) {
        if (!met.contains(required)) {
            Datacore::RaiseInvalidResponse(std::string("viesreport without ") + required);
        }
    }
    if (!met.contains("vatnumber") && !met.contains("requestervatnumber")) {
        Datacore::RaiseInvalidResponse("viesreport without a VAT number");
    }
    // Has to wait until all the children are read, as approxmode may stand after requestidentifier
    // or before it.
    if (report.approxmode && !met.contains("requestidentifier")) {
        Datacore::RaiseInvalidResponse("approximate viesreport without requestidentifier");
    }
    return report;
}

bool IsKnownTraderValue(std::string_view value)
{
    const std::string trimmed = Velmocommons::AnsiTrimText(value);
    // Compared after trimming, so " --- " is unknown too.
    return !trimmed.empty() && trimmed != "---";
}

void FillCustomerFromVies(const TViesReport& report, Gxdataspace::TCustomer& customer)
{
    if (IsKnownTraderValue(report.TraderName())) {
        customer.Prop<"name">().SetValue(report.TraderName());
    }
    if (IsKnownTraderValue(report.TraderAddress())) {
        customer.Prop<"address">().SetValue(report.TraderAddress());
    }
    // Joined without a separator, the form SplitViesNumber takes apart again: "PL" and "123" are
    // stored as "PL123". This and the kind below are set even when name and address are unknown.
    customer.Prop<"nip">().SetValue(report.countrycode + report.vatnumber);
    customer.Prop<"nip_type">().SetValue(Velmocommons::AnsiUpperText(report.countrycode) == "PL" ? PolishNip
                                                                                                 : EuVatNumber);
}

} // namespace Clientlookups
