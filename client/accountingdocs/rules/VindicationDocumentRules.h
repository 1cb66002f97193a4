#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the editors of reminders, demands and interest notes decide alike, free of Qt: how a data
// gap is met (asked about while saving, refused while printing or exporting), whether an invoice
// may join the records in the document's currency, which recalculation follows the advanced
// options, and the interest rate as typed and shown (a percentage, read whichever decimal separator
// is typed, its sign dropped). Pure functions, any thread.
namespace Clientaccountingdocs {

enum class TGapAnswer {
    Accept, // no check asked for
    Ask,    // the question with Yes and No
    Refuse, // the warning as an error
};

// strict: the caller checks the gap; outputMode: a print, preview or export asked for the data.
TGapAnswer GapAnswer(bool strict, bool outputMode);
// Whether the document may go on: answeredYes matters only when the answer is a question.
bool GapAccepted(TGapAnswer answer, bool answeredYes);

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
