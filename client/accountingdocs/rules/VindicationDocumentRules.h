#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the editors of reminders, demands and interest notes decide alike, free of Qt: whether an
// invoice may join the records in the document's currency, which recalculation follows the advanced
// options, and the interest rate as typed and shown (a percentage, read whichever decimal separator
// is typed, its sign dropped). Pure functions, any thread.
namespace Clientaccountingdocs {

enum class TSourceCurrency {
    TakeInvoiceCurrency, // the first record: the document takes the invoice's currency
    Accepted,
    Refused,
};

struct TSourceInvoiceCurrency
{
    std::uint32_t baseCurrency = 0;
    bool recalculated = false;
    std::uint32_t recalcCurrency = 0;
};

// recordCount: the document's records not marked deleted.
TSourceCurrency CheckSourceInvoiceCurrency(int recordCount, std::uint32_t documentCurrency,
                                           const TSourceInvoiceCurrency& invoice);

enum class TInterestChange {
    None,
    Mode, // the records are shown again
    Rate, // the document's one rate goes into every record
};

// After the advanced options closed with OK.
TInterestChange InterestChangeAfterAdvanced(std::uint32_t oldMode, double oldRate, std::uint32_t newMode,
                                            double newRate);

// A typed percentage as a yearly fraction rounded to 4 decimals: "13" 0.13, "13,5" and "13.5"
// 0.135, "-8" 0.08; none for a text that is no number. The empty text is 0.
std::optional<double> ReadInterestRate(std::string_view text);
// The fraction as a percentage with up to 4 decimals and the regional separator, without "%".
std::string InterestRateText(double fraction);

} // namespace Clientaccountingdocs

namespace Clientaccountingdocs {

struct TAdvancedEnabling
{
    // The currency stays while some record names its invoice.
    bool currency = false;
    bool singleRate = false;
    // Reminders and demands only.
    bool hideSerialNo = false;
};

TAdvancedEnabling AdvancedEnabling(bool recordsReferToDocuments, bool singleRateChosen, std::uint32_t kind);

} // namespace Clientaccountingdocs
