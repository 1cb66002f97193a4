/*
 * Converts rates between numbers and edit text, decides when a rate is needed and usable, and
 * builds and reads the messages of the rates update. The functions keep no state and show nothing:
 * unreadable input comes back as an empty optional, an unreadable reply as an exception. Requests
 * are plain name and value pairs that the caller turns into a real request.
 */
#include "client/dictionaries/currencies/CurrencyRules.h"

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <set>
#include <vector>

namespace Clientdictionaries {

namespace {

constexpr const char* RateDateField = "nbpfld_exchangeratedate";
// nbp_table, rate_date and current_rate: everything the update writes but the table number.
const std::vector<std::uint32_t> ColumnsWithoutTableNumber{328, 331, 330};

TRequestFields ExtendedAction(Protocol::TExtendedAction exaction)
{
    return {
        {std::string(Protocol::RequestFields::Action), std::to_string(Protocol::ActionExtended)},
        {std::string(Protocol::RequestFields::ExtendedAction), std::to_string(Protocol::Number(exaction))}};
}

} // namespace

std::string RateToEditText(double rate, std::string_view decimalSeparator)
{
    Velmocommons::TFormatSettings format;
    format.decimalSeparator = std::string(decimalSeparator);
    // Without this a rate of 1234.5 could be written with a grouping mark, which RateFromEditText
    // might take for a second decimal point.
    format.thousandSeparator = "";
    return Velmocommons::FloatToLocalText(rate, RateDecimals, format);
}

// Normalizes first, then parses strictly: " 1 234,5" becomes "1234.5" and gives 1234.5. In
// "1.234,5" both marks become points, parsing stops at the second one, and the result is empty.
std::optional<double> RateFromEditText(std::string_view text)
{
    std::string plain;
    for (const char c : text) {
        if (c == ',') {
            plain += '.';
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            plain += c;
        }
    }
    if (plain.empty()) {
        return 0.0;
    }
    // from_chars takes a minus sign but no plus sign, so one leading plus is removed.
    if (plain.front() == '+') {
        plain.erase(0, 1);
    }
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value, std::chars_format::fixed);
    // The whole text must be consumed. With the fixed format "1e3" stops at the "e" and is
    // refused.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return Velmocommons::RoundTo(value, RateDecimals);
}

bool IsUsableRate(double rate, long long denominator)
{
    return rate > 0 && denominator >= 1;
}

// With the home currency as 1, the pairs (1, 5) and (5, 1) need a rate, while (1, 1), (5, 7) and
// (1, 0) do not. A document currency of 0 with a second currency of 1 also counts as needing one.
bool IsRateNeeded(unsigned documentCurrency, unsigned secondCurrency)
{
    return (secondCurrency == HomeCurrencyId && documentCurrency != HomeCurrencyId) ||
           (documentCurrency == HomeCurrencyId && secondCurrency != 0 && secondCurrency != HomeCurrencyId);
}

TRequestFields UpdateRatesRequest(Velmocommons::TDateTime date, bool includeTableNumbers)
{
    TRequestFields fields = ExtendedAction(Protocol::TExtendedAction::UpdateCurrencyRatesFromNbp);
    fields.emplace_back(RateDateField, Velmocommons::DateToSqlText(date));
    // The column list narrows what is written, here to "328;331;330"; with table numbers wanted
    // the field is left out altogether.
    if (!includeTableNumbers) {
        fields.emplace_back(std::string(Protocol::RequestFields::Columns),
                            Velmocommons::JoinNumbers(ColumnsWithoutTableNumber, U';'));
    }
    return fields;
}

TRequestFields RestoreCurrenciesRequest()
{
    return ExtendedAction(Protocol::TExtendedAction::RestoreCurrencies);
}

TRatesUpdateOutcome ReadRatesUpdateReply(std::string_view reply)
{
    if (Velmocommons::AnsiTrimText(reply) == "OK") {
        return {.updated = true, .message = {}};
    }
    std::string code;
    std::string message;
    // Remembers which elements were present, since an empty element and an absent one both leave
    // their string empty, and only the absent one makes the reply invalid.
    std::set<std::string> seen;
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(reply);
        if (Velmocommons::GetXmlElementName(document.Root()) != "nbpactionreply") {
            Datacore::RaiseInvalidResponse("no nbpactionreply root");
        }
        for (const Velmocommons::XmlElement& child : document.Root().ChildElements()) {
            const std::string name = Velmocommons::GetXmlElementName(child);
            seen.insert(name);
            if (name == "code") {
                code = Velmocommons::AnsiTrimText(Velmocommons::GetXmlContentText(child, 0));
            } else if (name == "message") {
                message = Velmocommons::GetXmlContentText(child, 0);
            }
        }
    } catch (const Velmocommons::EXmlError& error) {
        Datacore::RaiseInvalidResponse(error.what());
    }
    if (!seen.contains("code") || !seen.contains("message") || !seen.contains("content")) {
        Datacore::RaiseInvalidResponse("nbpactionreply without code, message or content");
    }
    // Code 0 or a blank message gives an outcome with no update and no text, even if code 0 came
    // with a message; the caller then shows its general error.
    if (code == "0" || Velmocommons::AnsiTrimText(message).empty()) {
        return {};
    }
    return {.updated = false, .message = message};
}

} // namespace Clientdictionaries
