/*
 * Converts VAT rates, percentages and amounts to and from the texts users read and type. Special
 * rates are marker values kept in one table: reading matches the text against the shell's option
 * lists, writing matches the number by equality, and what matches neither is treated as an
 * ordinary number. Steps between percent and fraction shift the decimal point of an exact decimal
 * instead of multiplying doubles. The markers must pass through that scaling untouched, or the
 * writing side would no longer recognise them.
 */
#include "shared/foundation/numbers/VatRateTexts.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Velmocommons {

namespace {

constexpr std::string_view NumbersSection = "Numbers";

// One row serves both directions: textKey names the single text written for the rate, optionsKey
// the list of texts accepted for it.
struct TSpecialRate
{
    double rate;
    std::string_view textKey;
    std::string_view optionsKey;
};

// In the order the options are tried.
constexpr std::array<TSpecialRate, 3> SpecialRates = {{
    {VatRateExempt, "TaxExempt", "TaxExemptOptions"},
    {VatRateNotApplicable, "TaxNA", "TaxNAOptions"},
    {VatRateUndefined, "TaxUndefined", "TaxUndefinedOptions"},
}};

// Moves the decimal point by places through the exact decimal, so that 23 becomes 0.23 and 0.07
// becomes 7, not their binary neighbours.
double ShiftedDouble(double value, int places)
{
    // ExactDecimalOf throws EConvertError for NaN and infinity, so neither reaches the shift.
    return ToDouble(ShiftedDecimal(ExactDecimalOf(value), places));
}

std::size_t DecimalSeparatorPosition(const std::string& normalized, const TFormatSettings& fs)
{
    // Searching for an empty separator would succeed at position 0 and make the leading digits
    // count as decimals, so an empty one is reported as not found.
    return fs.decimalSeparator.empty() ? std::string::npos : normalized.find(fs.decimalSeparator);
}

} // namespace

double VatRateFromText(std::string_view text, const TFormatSettings& fs)
{
    // The lowered copy serves the list lookup only; the number is parsed from the text as given.
    const std::string lower = AnsiLowerText(text);
    // The lists come before the number, so a special text never has to parse as one; a text found
    // in two lists takes the rate of the earlier row.
    for (const TSpecialRate& special : SpecialRates)
        if (GTL_GetListItemIndex(NumbersSection, special.optionsKey, lower) >= 0)
            return special.rate;
    return std::fabs(TextToFloat(text, fs));
}

std::string VatRateToText(double rate, bool useRegionalSettings, bool appendPercent)
{
    // Equality suffices because the markers are passed on unchanged. Returning here also keeps the
    // percent sign off their texts.
    for (const TSpecialRate& special : SpecialRates)
        if (rate == special.rate)
            return GTL_LngStr(NumbersSection, special.textKey);
    std::string text = FloatToLocalText(rate, -1, useRegionalSettings);
    if (appendPercent)
        text += "%";
    return text;
}

double VatRateFraction(std::string_view text, const TFormatSettings& fs)
{
    const double rate = VatRateFromText(text, fs);
    // Only positive rates are scaled: "23" gives 0.23, while a marker keeps the exact value that
    // VatRateToText compares with.
    return rate > 0 ? ShiftedDouble(rate, -2) : rate;
}

std::string VatFractionToText(double fraction, bool useRegionalSettings, bool appendPercent)
{
    return VatRateToText(fraction > 0 ? ShiftedDouble(fraction, 2) : fraction, useRegionalSettings,
                         appendPercent);
}

double PercentTextToFraction(std::string_view text, const TFormatSettings& fs)
{
    // Rounding happens once, in whole ten-thousandths of a per cent: 12.34567 becomes 123457. A
    // percentage whose units do not fit 64 bits throws EConvertError.
    const std::int64_t tenThousandths =
        TExactQuotient(ExactDecimalOf(TextToFloat(text, fs))).RoundedUnits(4, TRounding::HalfAwayFromZero);
    // The exponent joins the four decimals of the units with the two places from per cent to
    // fraction: 123457 at -6 is 0.123457.
    return std::fabs(ToDouble(TExactDecimal{tenThousandths, -4 - 2}));
}

std::string PercentToText(double fraction, bool appendPercent, const TFormatSettings& fs)
{
    // Trimming has to come before the percent sign is added, since zeros in front of it would no
    // longer be trailing.
    std::string text = TrimTrailingZeros(FloatToLocalText(ShiftedDouble(fraction, 2), 4, fs));
    if (appendPercent)
        text += "%";
    return text;
}

Currency ParseAmountText(std::string_view text, unsigned& precision, const TFormatSettings& fs)
{
    precision = CountTextDecimals(text, fs);
    return TextToCurrency(text, fs);
}

unsigned CountTextDecimals(std::string_view text, const TFormatSettings& fs)
{
    // Two digits or fewer give 2, and three, as in "1.234" with a point as separator, already give
    // 4.
    return CountDecimalDigits(text, fs) > 2 ? 4 : 2;
}

unsigned CountDecimalDigits(std::string_view text, const TFormatSettings& fs)
{
    const std::string normalized = NormalizeNumberText(text, fs);
    const std::size_t separator = DecimalSeparatorPosition(normalized, fs);
    if (separator == std::string::npos)
        return 0;
    unsigned digits = 0;
    // Starts behind the whole separator, which may be longer than one byte, and stops at the first
    // other character, so "12.50%" counts 2.
    for (std::size_t i = separator + fs.decimalSeparator.size(); i < normalized.size(); ++i, ++digits)
        if (normalized[i] < '0' || normalized[i] > '9')
            break;
    return digits;
}

int CountDecimalPlaces(double value)
{
    // Room for the 309 integer digits of the largest double.
    char text[400];
    // std::to_chars ignores the locale, so the point searched for below is right under any
    // regional settings. It writes no terminating null; written.ptr marks the end.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    const std::string trimmed = TrimTrailingZeros(std::string_view(text, written.ptr));
    const std::size_t point = trimmed.find('.');
    // 1.25 is written "1.250000", trimmed to "1.25" and gives 2. A value such as 0.0000001 rounds
    // to zero at six decimals and counts as whole.
    return point == std::string::npos ? -1 : static_cast<int>(trimmed.size() - point - 1);
}

std::string CurrencyToText(Currency amount, unsigned decimals, const TFormatSettings& fs)
{
    return CurrencyToLocalText(amount, decimals == 0 ? 2 : static_cast<int>(decimals), fs);
}

std::string AnsiLowerText(std::string_view text)
{
    std::string lower;
    icu::StringByteSink<std::string> sink(&lower, static_cast<int32_t>(text.size()));
    // ICU functions return without working when the status passed in is already a failure, so it
    // must start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8ToLower("", 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                              nullptr, status);
    if (U_FAILURE(status))
        throw EConvertError("The text could not be converted to lower case.");
    return lower;
}

std::string AnsiTrimText(std::string_view text)
{
    // Without the cast, bytes of UTF-8 letters from 0x80 up would be negative where char is
    // signed, and would be trimmed as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace Velmocommons
