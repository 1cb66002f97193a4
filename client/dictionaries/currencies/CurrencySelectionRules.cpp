#include "client/dictionaries/currencies/CurrencySelectionRules.h"

#include "client/dictionaries/currencies/CurrencyRules.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <charconv>
#include <string>

namespace Clientdictionaries {

namespace {

bool Editable(const TCurrencyChoice& choice)
{
    return choice.documentType != CorrectionNoteKind && choice.documentType != DailyReportKind;
}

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
    const std::uint32_t id = choice.baseCurrency == 0 || choice.baseCurrency == HomeCurrencyId
                                 ? choice.recalcCurrency
                                 : choice.baseCurrency;
    return id == HomeCurrencyId ? 0 : id;
}

TCurrencyControls CurrencyControlsFor(const TCurrencyChoice& choice)
{
    const bool editable = Editable(choice);
    const bool needed = IsRateNeeded(choice.baseCurrency, choice.recalcCurrency);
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
    return TTypedRate{rate.value_or(1), denominator.value_or(1)};
}

} // namespace Clientdictionaries
