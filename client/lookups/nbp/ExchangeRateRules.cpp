/*
 * Builds the request for a day's NBP rate, reads the answer's text into a rate and table number,
 * and judges a typed rate. The functions share no state and call none of each other; only the line
 * splitter serves the answer reader. Bad input comes back as an empty optional or a TRateCheck
 * value, so callers need no handler for an unreadable rate.
 */
#include "client/lookups/nbp/ExchangeRateRules.h"

#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/lookups/regon/LookupRequests.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <vector>

namespace Clientlookups {

namespace {

constexpr std::size_t RateLine = 3;
constexpr std::size_t TableLine = 4;

// Blank lines are kept, so the fixed indexes above still hold; a final line break adds no extra
// line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> ContentLines(std::string_view content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) {
            end = content.size();
        }
        std::string line(content.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

bool IsPresetRateDate(Velmocommons::TDateTime date)
{
    const std::optional<Velmocommons::TDateTime> first = Velmocommons::TryEncodeDate(2000, 1, 1);
    return first.has_value() && date >= *first;
}

Datacore::TRequest NbpRateRequest(Velmocommons::TDateTime date, std::string_view currencyIso,
                                  std::string_view tableType)
{
    std::vector<std::pair<std::string, std::string>> fields = {
        {"nbpfld_exchangeratedate", Velmocommons::DateToSqlText(date)},
        {"nbpfld_currencyiso", std::string(currencyIso)}};
    if (!tableType.empty()) {
        // Only the first byte is sent: "A (średnie)" goes as "A".
        fields.emplace_back("nbpfld_tabletype", std::string(tableType.substr(0, 1)));
    }
    return ExtendedRequest(Protocol::TExtendedAction::GetNbpExchangeRate, fields);
}

std::optional<TDownloadedRate> ReadNbpRateContent(std::string_view content, unsigned denominator)
{
    const std::vector<std::string> lines = ContentLines(content);
    if (lines.size() <= TableLine) {
        return std::nullopt;
    }
    try {
        const double perUnit = Velmocommons::SqlTextToFloat(Velmocommons::AnsiTrimText(lines[RateLine]));
        // Scaled before rounding, or small rates would lose digits: 0.010939 for 100 units gives
        // 1.0939, while rounding first would give 0.0109 and then 1.09.
        return TDownloadedRate{Velmocommons::RoundTo(perUnit * denominator, Clientdictionaries::RateDecimals),
                               Velmocommons::AnsiTrimText(lines[TableLine])};
    } catch (const Velmocommons::Exception&) {
        return std::nullopt;
    }
}

TConfirmedRate CheckConfirmedRate(std::string_view text, long long denominator)
{
    const std::optional<double> rate = Clientdictionaries::RateFromEditText(text);
    if (!rate.has_value()) {
        return {};
    }
    // A number that fails the check is still returned with NotUsable; text that is no number
    // leaves the rate at 0.
    return {Clientdictionaries::IsUsableRate(*rate, denominator) ? TRateCheck::Usable : TRateCheck::NotUsable,
            *rate};
}

const char* NbpFailureKey(std::int32_t code)
{
    switch (code) {
    case 1:
        return "ErrorNbpUnreachable";
    case 2:
        return "ErrorNbpHttp";
    case 3:
        return "ErrorNbpUnreadable";
    default:
        return "ErrorNbpNoTable";
    }
}

} // namespace Clientlookups
