/*
 * Converts item quantities to text and back, either as decimal numbers or as durations held as a
 * double of hours. SetFromText tells the two apart by the colon and records the choice in
 * is_decimal. Both formatting methods later pass that flag to FormatQuantityText together with the
 * value and the resolution, so the three columns have to be written together.
 */
#include "shared/datamodel/documents/ProductQuantity.h"

#include "shared/foundation/numbers/DecimalDigits.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Gxdataspace {

namespace {

// Works in whole minutes throughout: 1.995 hours is 119.7 minutes, rounds to 120 and is written
// "2:00", not "1:60".
std::string DurationText(double hours)
{
    // Rounding whole minutes first carries 59.5 minutes and more into the next hour.
    const auto totalMinutes = static_cast<long long>(std::floor(std::fabs(hours) * 60.0 + 0.5));
    const long long minutes = totalMinutes % 60;
    // The sign depends on the rounded total, so -0.005 hours, a third of a minute, gives "0:00"
    // without a minus.
    std::string text = hours < 0 && totalMinutes > 0 ? "-" : "";
    text += std::to_string(totalMinutes / 60);
    text += minutes < 10 ? ":0" : ":";
    text += std::to_string(minutes);
    return text;
}

std::string NumberText(double value, int decimals, const Velmocommons::TFormatSettings& format)
{
    if (decimals >= 0)
        return Velmocommons::FloatToLocalText(value, decimals, format);
    // A whole quantity, the usual one, has no fifteen decimals to write and trim.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return Velmocommons::TDecimalDigits::FromScaled(static_cast<std::int64_t>(value), 0)
            .FixedText(0, format.decimalSeparator, format.thousandSeparator);
    // Up to 15 significant digits: more would show the binary noise of large values.
    const int wholeDigits = value == 0.0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    // 1234.5 has 4 whole digits, so 11 decimals are written and the zeros trimmed below. The clamp
    // holds 0.05 at 15 decimals instead of 16 and keeps the count from going negative for values
    // of 1e15 and more.
    std::string text = Velmocommons::FloatToLocalText(value, std::clamp(15 - wholeDigits, 0, 15), format);
    const std::string& separator = format.decimalSeparator;
    // Without a separator the trailing zeros belong to the whole number, and trimming would turn
    // 1000 into 1.
    if (text.find(separator) == std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    // A value a hair off a whole number can lose all its decimals above, which leaves a bare
    // separator to remove.
    if (text.ends_with(separator))
        text.resize(text.size() - separator.size());
    return text;
}

// Uses its own fixed format, so "1,5" and "1.5" both read as 1.5 whatever the user's settings are.
double NumberOfText(std::string_view text)
{
    std::string plain = Velmocommons::AnsiTrimText(text);
    std::replace(plain.begin(), plain.end(), ',', '.');
    Velmocommons::TFormatSettings format;
    format.decimalSeparator = ".";
    format.thousandSeparator = " ";
    return Velmocommons::TextToFloat(plain, format);
}

// The last separator counts, so "1.234,50" gives 2. Typed trailing zeros are included, and
// characters other than digits are skipped.
int DigitsAfterSeparator(std::string_view text)
{
    const auto separator = text.find_last_of(".,");
    if (separator == std::string_view::npos)
        return 0;
    return static_cast<int>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(separator) + 1, text.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace

std::string TProductQuantity::GetDocumentText() const
{
    return FormatQuantityText(Prop<"value">().GetValue(), Prop<"resolution">().GetValue(), false,
                              Prop<"is_decimal">().GetValue());
}

std::string TProductQuantity::FormatQuantityPropertyText() const
{
    return FormatQuantityText(Prop<"value">().GetValue(), Prop<"resolution">().GetValue(), true,
                              Prop<"is_decimal">().GetValue());
}

double TProductQuantity::SetFromText(std::string_view text, bool keepDecimals)
{
    const double value = ParseTimeText(text);
    const bool isTime = IsTimeText(text);
    Prop<"value">().SetValue(value);
    Prop<"is_decimal">().SetValue(!isTime);
    // A duration such as "1:30" has no decimal separator and gets 0 with keepDecimals; that does
    // no harm, as durations are formatted without the resolution.
    Prop<"resolution">().SetValue(keepDecimals ? DigitsAfterSeparator(text) : -1);
    return value;
}

std::string FormatQuantityText(double value, int decimals, bool useSystemSeparators, bool isDecimal)
{
    if (!isDecimal)
        return DurationText(value);
    const Velmocommons::TFormatSettings format =
        useSystemSeparators ? Velmocommons::UserFormatSettings() : Velmocommons::TranslatedFormatSettings();
    return NumberText(value, decimals, format);
}

double ParseTimeText(std::string_view text)
{
    if (!IsTimeText(text))
        return NumberOfText(text);
    // The check above guarantees one colon, so the search cannot fail.
    const auto colon = text.find(':');
    const std::string before = Velmocommons::AnsiTrimText(text.substr(0, colon));
    auto hours = static_cast<long long>(std::trunc(std::fabs(NumberOfText(before))));
    auto minutes = static_cast<long long>(std::trunc(std::fabs(NumberOfText(text.substr(colon + 1)))));
    // "1:90" becomes 1 + 1 hours and 30 minutes, which is 2.5.
    hours += minutes / 60;
    minutes %= 60;
    const double magnitude = static_cast<double>(hours) + static_cast<double>(minutes) / 60.0;
    // The sign is read from the text because "-0:30" has zero hours, which cannot carry a minus.
    // It applies to hours and minutes together: "-1:30" is -1.5.
    return before.starts_with('-') ? -magnitude : magnitude;
}

bool IsTimeText(std::string_view text) { return std::count(text.begin(), text.end(), ':') == 1; }

} // namespace Gxdataspace
