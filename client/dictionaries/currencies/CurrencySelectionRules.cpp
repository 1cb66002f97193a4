/*
 * Turns a document's kind, currency pair and recalculation flag into answers a window can apply:
 * which controls to offer, whether a rate is required and whether the typed one may be stored. The
 * functions keep no state and work on a TCurrencyChoice, which CurrencyChoiceOf fills from the
 * document header. IsRecalcActive is the shared test: ReadTypedRate and IsParityRate are strict
 * only while it holds.
 */
#include "client/dictionaries/currencies/CurrencySelectionRules.h"

#include "client/dictionaries/currencies/CurrencyRules.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <charconv>
#include <string>

namespace Clientdictionaries {

namespace {

// Both kinds lose the recalculation controls, but CurrencyControlsFor tests the correction note
// alone for the base currency, so a daily report can still change that one.
bool Editable(const TCurrencyChoice& choice)
{
    return choice.documentType != CorrectionNoteKind && choice.documentType != DailyReportKind;
}

// The number must fill the whole trimmed text: "100" gives 100, while "1.5", "10x", an empty text
// or a value beyond 32 bits gives none. A minus sign is read, so the range is left to the caller.
std::optional<std::int32_t> WholeNumber(std::string_view text)
{
    const std::string plain = Velmocommons::AnsiTrimText(text);
    std::int32_t value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (plain.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool IsRecalcActive(const TCurrencyChoice& choice)
{
    return choice.recalc && IsRateNeeded(choice.baseCurrency, choice.recalcCurrency);
}

bool IsRecalcWithoutHomeCurrency(const TCurrencyChoice& choice)
{
    return choice.recalc && choice.baseCurrency != HomeCurrencyId && choice.recalcCurrency != HomeCurrencyId;
}

std::uint32_t ForeignCurrencyId(const TCurrencyChoice& choice)
{
    // With PLN as id 1, the pairs 1 and 5 or 5 and 1 both give 5; of two foreign currencies the
    // base one wins.
    const std::uint32_t id = choice.baseCurrency == 0 || choice.baseCurrency == HomeCurrencyId
                                 ? choice.recalcCurrency
                                 : choice.baseCurrency;
    return id == HomeCurrencyId ? 0 : id;
}

TCurrencyControls CurrencyControlsFor(const TCurrencyChoice& choice)
{
    const bool editable = Editable(choice);
    const bool needed = IsRateNeeded(choice.baseCurrency, choice.recalcCurrency);
    // revertEnabled does not look at the recalc flag, while rateVisible does, so the pair can be
    // swappable with the rate still hidden.
    return {.baseCurrencyEnabled = choice.documentType != CorrectionNoteKind,
            .recalcEnabled = editable,
            .recalcCurrencyEnabled = editable && choice.recalc,
            .revertEnabled = editable && needed,
            .rateVisible = editable && needed && choice.recalc};
}

std::optional<TTypedRate> ReadTypedRate(const TCurrencyChoice& choice, std::string_view rateText,
                                        std::string_view denominatorText)
{
    const std::optional<double> rate = RateFromEditText(rateText);
    const std::optional<std::int32_t> denominator = WholeNumber(denominatorText);
    if (IsRecalcActive(choice)) {
        if (!rate || !denominator || !IsUsableRate(*rate, *denominator)) {
            return std::nullopt;
        }
        return TTypedRate{*rate, *denominator};
    }
    // Each part falls back on its own: an unreadable rate beside denominator 100 gives 1 and 100.
    return TTypedRate{rate.value_or(1), denominator.value_or(1)};
}

std::optional<double> StartingRate(double dictionaryRate, Velmocommons::TDateTime dictionaryRateDate)
{
    // Both conditions must hold: a rate of 1 that has a date counts as real, and so does an
    // undated 4.25.
    if (dictionaryRateDate == 0 && dictionaryRate == 1.0)
        return std::nullopt;
    return dictionaryRate;
}

bool IsParityRate(const TCurrencyChoice& choice, double rate)
{
    return IsRecalcActive(choice) && rate == 1.0;
}

TCurrencyChoice CurrencyChoiceOf(const Gxdataspace::TBasicDocument& document)
{
    return {.documentType = document.Header<"document_type">().GetValue(),
            .baseCurrency = document.Header<"base_currency">().GetValue(),
            .recalcCurrency = document.Header<"recalc_currency">().GetValue(),
            .recalc = document.Header<"recalc_between_currencies">().GetValue()};
}

} // namespace Clientdictionaries
