/*
 * Supplies number and yes/no texts in the active language. Separators are looked up on each call,
 * so nothing is cached here, and the formatting itself is left to the overloads that take a
 * TFormatSettings.
 */
#include "shared/foundation/numbers/NumberTexts.h"

#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Velmocommons {

namespace {

std::string TranslatedSeparator(std::string_view key)
{
    // Takes one character rather than one byte, so a separator outside ASCII stays whole.
    const std::string separator = Utf8Substr(GTL_LngStr("NUMBERS", key), 0, 1);
    return separator.empty() ? std::string(" ") : separator;
}

TFormatSettings ChosenSettings(bool useRegionalSettings)
{
    return useRegionalSettings ? UserFormatSettings() : TranslatedFormatSettings();
}

} // namespace

std::string YesNoText(bool value)
{
    const std::string text = GTL_LngStrW("NUMBERS", value ? "Yes" : "No");
    return text.empty() ? std::string(value ? "TAK" : "NIE") : text;
}

TFormatSettings TranslatedFormatSettings()
{
    TFormatSettings settings;
    settings.decimalSeparator = TranslatedSeparator("DecimalSeparator");
    settings.thousandSeparator = TranslatedSeparator("ThousandSeparator");
    return settings;
}

std::string FloatToLocalText(double value, int decimals, bool useRegionalSettings, bool plusSign)
{
    // The third argument is a TFormatSettings here, which selects the other overload; passing the
    // bool on would recurse.
    return FloatToLocalText(value, decimals, ChosenSettings(useRegionalSettings), plusSign);
}

std::string CurrencyToLocalText(Currency value, int decimals, bool useRegionalSettings, bool plusSign)
{
    return CurrencyToLocalText(value, decimals, ChosenSettings(useRegionalSettings), plusSign);
}

} // namespace Velmocommons
