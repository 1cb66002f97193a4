/*
 * Turns number texts typed by people into doubles, money and integers, and formats numbers back
 * into regional text. Reading runs in two steps: ScanNumberChars reduces the text to digits, minus
 * signs and separators, then SplitNumber decides which separator is the decimal point and returns
 * sign, integer digits and fraction digits. The money and integer readers build their results from
 * those digits without passing through a double. Formatting goes through TDecimalDigits, which is
 * rounded before the text is made. No state is kept between calls; everything regional comes in
 * through the settings argument.
 */
#include "shared/foundation/numbers/NumUtils.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Velmocommons {

namespace {

// Compares plain characters, so the locale has no say and the bytes of a UTF-8 sequence count as
// no digit, even where char is signed.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Marks the regional decimal separator among the kept characters; "." and "," stand for themselves.
constexpr char DecimalMark = 'D';

// Never returns an empty view: an empty separator would match at every position, and the skip in
// ScanNumberChars would then step backwards without end. The view may point into fs, so fs must
// outlive it.
std::string_view DecimalSeparatorOf(const TFormatSettings& fs)
{
    return fs.decimalSeparator.empty() ? std::string_view(".") : std::string_view(fs.decimalSeparator);
}

// Keeps digits, "-" and the separators that touch a digit (the "." of "zl." belongs to no number).
std::string ScanNumberChars(std::string_view text, const TFormatSettings& fs)
{
    const std::string_view point = DecimalSeparatorOf(fs);
    // Looks at the original text, not at what was kept; end is the index just past the separator.
    const auto touchesDigit = [&](std::size_t begin, std::size_t end) {
        return (begin > 0 && IsDigit(text[begin - 1])) || (end < text.size() && IsDigit(text[end]));
    };
    // Letters of the text are never copied, so a DecimalMark in the result can only come from a
    // separator. Under Polish settings "1 234,5 zl." becomes "1234D5".
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c) || c == '-') {
            // Tested before the plain "." and "," so that the regional separator gets its mark.
            // compare stops at the end of the text, so a long separator cannot read past it.
            kept += c;
        } else if (text.compare(i, point.size(), point) == 0) {
            if (touchesDigit(i, i + point.size()))
                kept += DecimalMark;
            // The loop adds the last step itself; this skips the other bytes of a separator longer
            // than one.
            i += point.size() - 1;
        } else if ((c == '.' || c == ',') && touchesDigit(i, i + 1)) {
            kept += c;
        }
    }
    return kept;
}

// Only TextToInt64 reads with BeforeFirstDigit; the float, money and normalizing readers use
// LeadingOnly.
enum class TMinusRule {
    LeadingOnly,     // a "-" anywhere else makes it no number
    BeforeFirstDigit // as KeepIntegerChars: later ones are dropped
};

// Holds digits only, with grouping already removed. Either string may be empty (".5" has no
// integer digits, "5" no fraction), but SplitNumber never returns both without a digit.
struct TNumberParts
{
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
};

// Grouping is valid when the first group has digits and every later one exactly three.
bool IsValidGrouping(std::string_view integerText)
{
    std::size_t groupStart = 0;
    // Runs one step past the end so that the last group is checked like the others: "1.234.56"
    // fails on its final group of two.
    for (std::size_t i = 0; i <= integerText.size(); ++i) {
        if (i < integerText.size() && IsDigit(integerText[i]))
            continue;
        const std::size_t length = i - groupStart;
        if (groupStart == 0 ? length == 0 : length != 3)
            return false;
        groupStart = i + 1;
    }
    return true;
}

// Tells the decimal point from grouping in the kept characters; nullopt when they are no number.
std::optional<TNumberParts> SplitNumber(std::string_view kept, const TFormatSettings& fs, TMinusRule rule)
{
    TNumberParts parts;
    std::string body;
    body.reserve(kept.size());
    bool seenDigit = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char c = kept[i];
        if (c == '-') {
            // The position counts among the kept characters, so the minus of "PLN -5" is still a
            // leading one.
            if (rule == TMinusRule::LeadingOnly && i != 0)
                return std::nullopt;
            // Once set, the sign stays: a further "-" before the first digit does not turn it
            // back.
            parts.negative = parts.negative || !seenDigit;
            continue;
        }
        seenDigit = seenDigit || IsDigit(c);
        body += c;
    }
    if (!seenDigit)
        return std::nullopt;

    std::size_t pointAt = body.find(DecimalMark);
    if (pointAt != std::string::npos) {
        // A second decimal separator, or grouping after the point.
        if (body.find_first_not_of("0123456789", pointAt + 1) != std::string::npos)
            return std::nullopt;
    } else {
        // One "." or ",": a decimal point unless it reads as the regional grouping of thousands.
        const std::size_t other = body.find_first_of(".,");
        if (other != std::string::npos && body.find_first_of(".,", other + 1) == std::string::npos) {
            // Four characters from the separator on means exactly three digits after it. With "."
            // as thousand separator "1.234" is 1234 while "1.23" is 1.23; with a space as thousand
            // separator "1.234" is 1.234.
            const bool looksGrouped =
                body.size() - other == 4 && fs.thousandSeparator == std::string_view(&body[other], 1);
            if (!looksGrouped)
                pointAt = other;
        }
    }

    // Without a decimal point pointAt is npos and the whole body is the integer part.
    const std::string_view integerText = std::string_view(body).substr(0, pointAt);
    if (integerText.find_first_not_of("0123456789") != std::string_view::npos) {
        if (!IsValidGrouping(integerText))
            return std::nullopt;
        for (char c : integerText)
            if (IsDigit(c))
                parts.integerDigits += c;
    } else {
        parts.integerDigits = integerText;
    }
    if (pointAt != std::string::npos)
        parts.fractionDigits = body.substr(pointAt + 1);
    return parts;
}

std::optional<TNumberParts> ReadNumber(std::string_view text, const TFormatSettings& fs, TMinusRule rule)
{
    return SplitNumber(ScanNumberChars(text, fs), fs, rule);
}

// Digits without a sign into a magnitude of at most `limit`; nullopt when beyond.
std::optional<std::uint64_t> DigitsToMagnitude(std::string_view digits, std::uint64_t limit)
{
    std::uint64_t value = 0;
    for (char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so value never overflows. With a limit of 127 and value 12,
        // digit 7 passes (120 / 10 = 12) and digit 8 fails (119 / 10 = 11). The limit must be at
        // least 9, or the subtraction wraps.
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

constexpr std::uint64_t PositiveLimit = std::numeric_limits<std::int64_t>::max();

std::optional<std::int64_t> SignedValue(bool negative, std::string_view digits)
{
    // The negative side reaches one further, so -9223372036854775808 is accepted and its positive
    // counterpart is not.
    const std::optional<std::uint64_t> magnitude =
        DigitsToMagnitude(digits, PositiveLimit + (negative ? 1 : 0));
    if (!magnitude)
        return std::nullopt;
    // Two's complement wrap: the magnitude 2^63 becomes the lowest value.
    return static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

// The exact decimal value rounded once to that many decimals (at most four), halves away from
// zero; 0 when no number or beyond the range of money.
Currency ReadCurrency(std::string_view text, const TFormatSettings& fs, unsigned decimals)
{
    const std::optional<TNumberParts> parts = ReadNumber(text, fs, TMinusRule::LeadingOnly);
    if (!parts)
        return Currency();
    const std::size_t kept = std::min(decimals, 4u);
    std::string fraction = parts->fractionDigits;
    // Keeps one digit more than asked for, padding short fractions with zeros. That digit alone
    // decides the rounding, as later ones cannot move a value across the half. For "2.675" and 2
    // decimals: "675" rounds up, "67" remains, units are 267 + 1, and times unit 100 this gives
    // 26800 ten-thousandths, 2.68.
    fraction.resize(kept + 1, '0');
    const bool roundUp = fraction[kept] >= '5';
    fraction.resize(kept);
    std::uint64_t unit = 1;
    for (std::size_t i = kept; i < 4; ++i)
        unit *= 10;
    // Dividing the limit first guarantees that the multiplication by unit below stays within 64
    // bits.
    const std::uint64_t maxUnits = (PositiveLimit + (parts->negative ? 1 : 0)) / unit;
    const std::optional<std::uint64_t> units = DigitsToMagnitude(parts->integerDigits + fraction, maxUnits);
    // Rounding up can push a value that just fitted over the limit, so the sum is tested again.
    if (!units || *units + (roundUp ? 1 : 0) > maxUnits)
        return Currency();
    const std::uint64_t scaled = (*units + (roundUp ? 1 : 0)) * unit;
    return Currency::FromScaled(static_cast<std::int64_t>(parts->negative ? 0 - scaled : scaled));
}

// Takes the caller's original text for the message, not the reduced one. As it never returns,
// TextToInt64 can use its optionals right after the check.
[[noreturn]] void ThrowNotInteger(std::string_view text)
{
    throw EConvertError("\"" + std::string(text) + "\" is not a valid whole number.");
}

std::string PlusSigned(std::string text, bool plus)
{
    return plus ? "+" + text : text;
}

} // namespace

std::string NormalizeNumberText(std::string_view text, const TFormatSettings& fs)
{
    // Scans and splits separately, unlike the other readers, because a failed split still needs
    // the kept characters. "1,2,3" under Polish settings comes back unchanged.
    const std::string kept = ScanNumberChars(text, fs);
    const std::optional<TNumberParts> parts = SplitNumber(kept, fs, TMinusRule::LeadingOnly);
    std::string result;
    if (!parts) {
        for (char c : kept) {
            if (c == DecimalMark)
                result += DecimalSeparatorOf(fs);
            else
                result += c;
        }
        return result;
    }
    if (parts->negative)
        result += '-';
    result += parts->integerDigits;
    if (!parts->fractionDigits.empty()) {
        result += DecimalSeparatorOf(fs);
        result += parts->fractionDigits;
    }
    return result;
}

double TextToFloat(std::string_view text, const TFormatSettings& fs)
{
    const std::optional<TNumberParts> parts = ReadNumber(text, fs, TMinusRule::LeadingOnly);
    if (!parts)
        return 0;
    // Rebuilt with "." whatever the settings say, since from_chars knows no locale.
    std::string number = parts->integerDigits.empty() ? "0" : parts->integerDigits;
    if (!parts->fractionDigits.empty())
        number += "." + parts->fractionDigits;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value beyond the range of double also ends here and gives 0.
    if (error != std::errc() || end != number.data() + number.size())
        return 0;
    return parts->negative ? -value : value;
}

double TextToFloatRounded(std::string_view text, unsigned decimals, const TFormatSettings& fs)
{
    return RoundTo(TextToFloat(text, fs), decimals);
}

Currency TextToCurrency(std::string_view text, const TFormatSettings& fs)
{
    return ReadCurrency(text, fs, 4);
}

Currency TextToCurrencyRounded(std::string_view text, unsigned decimals, const TFormatSettings& fs)
{
    return ReadCurrency(text, fs, decimals);
}

std::string KeepIntegerChars(std::string_view text)
{
    std::string result;
    // Only an empty result accepts the minus: "a-1-2" gives "-12", "1-2" gives "12".
    for (char c : text)
        if (IsDigit(c) || (c == '-' && result.empty()))
            result += c;
    return result;
}

std::int64_t TextToInt64(std::string_view text, const TFormatSettings& fs)
{
    // Ids in requests are plain digits: read them without the clean-up.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // Eighteen digits stay below 10^18 and cannot overflow; longer texts take the checked path
    // below.
    if (!digits.empty() && digits.size() <= 18 &&
        digits.find_first_not_of("0123456789") == std::string_view::npos) {
        std::int64_t value = 0;
        for (char c : digits)
            value = value * 10 + (c - '0');
        return text.size() == digits.size() ? value : -value;
    }

    const std::string kept = ScanNumberChars(text, fs);
    // Separates a text with nothing to read, which is 0, from a lone "-", which raises.
    if (kept.find_first_of("0123456789") == std::string::npos) {
        if (kept.find('-') != std::string::npos)
            ThrowNotInteger(text);
        return 0;
    }
    const std::optional<TNumberParts> parts = SplitNumber(kept, fs, TMinusRule::BeforeFirstDigit);
    // Zeros after the point are no loss: "12,00" passes as 12, "12,50" raises.
    if (!parts || parts->fractionDigits.find_first_not_of('0') != std::string::npos)
        ThrowNotInteger(text);
    const std::optional<std::int64_t> value = SignedValue(parts->negative, parts->integerDigits);
    if (!value)
        ThrowNotInteger(text);
    return *value;
}

std::int32_t TextToInt(std::string_view text, const TFormatSettings& fs)
{
    // Cutting through the unsigned type keeps the low bits: 4294967297 becomes 1. Errors of
    // TextToInt64 pass through.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(TextToInt64(text, fs)));
}

std::string FloatToLocalText(double value, int decimals, const TFormatSettings& fs, bool plusSign)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return PlusSigned(value < 0 ? "-INF" : "INF", plusSign && value > 0);

    constexpr int Precision = 15;
    TDecimalDigits digits = TDecimalDigits::FromDouble(value, Precision);
    std::string text;
    // The lower bound counts only in the general form; with fixed decimals a tiny value goes on to
    // be rounded.
    if (digits.pointPos > Precision || (decimals < 0 && digits.pointPos < -4)) {
        text = digits.ScientificText(fs.decimalSeparator);
    } else if (decimals < 0) {
        text = digits.FixedText(-1, fs.decimalSeparator);
    } else {
        // Rounds the digits first, so FixedText gets no more decimals than it has to show.
        digits.RoundTo(decimals);
        text = digits.FixedText(decimals, fs.decimalSeparator, fs.thousandSeparator);
    }
    return PlusSigned(std::move(text), plusSign && value > 0);
}

std::string CurrencyToLocalText(Currency value, int decimals, const TFormatSettings& fs, bool plusSign)
{
    // Starts from the integer count of ten-thousandths (12.5 is 125000), so no double is involved.
    TDecimalDigits digits = TDecimalDigits::FromScaled(value.Scaled(), 4);
    std::string text;
    if (decimals < 0) {
        text = digits.FixedText(-1, fs.decimalSeparator);
    } else {
        digits.RoundTo(decimals);
        text = digits.FixedText(decimals, fs.decimalSeparator, fs.thousandSeparator);
    }
    return PlusSigned(std::move(text), plusSign && value > Currency());
}

std::string StripLeadingZeros(std::string_view text)
{
    // A zero before a separator stays: "0,5" is no ",5".
    std::size_t start = 0;
    // The last character is never removed, so "000" gives "0"; "00,5" gives "0,5".
    while (start + 1 < text.size() && text[start] == '0' && IsDigit(text[start + 1]))
        ++start;
    return text.empty() ? "0" : std::string(text.substr(start));
}

std::string TrimTrailingZeros(std::string_view text)
{
    // Only a fraction has zeros to spare: "100" stays 100.
    if (text.find_first_of(".,") == std::string_view::npos)
        return text.empty() ? "0" : std::string(text);
    std::string result(text);
    // Stops at the first character that is no zero. "12,50" gives "12,5"; in "12,00" the separator
    // goes too, leaving "12".
    while (!result.empty()) {
        const char last = result.back();
        if (!IsDigit(last)) {
            // Drops the whole last character, never part of a UTF-8 sequence.
            while (result.size() > 1 && (static_cast<unsigned char>(result.back()) & 0xC0) == 0x80)
                result.pop_back();
            result.pop_back();
            break;
        }
        if (last != '0')
            break;
        result.pop_back();
    }
    return result.empty() ? "0" : result;
}

double RoundTo(double value, unsigned decimals)
{
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    const double scaled = std::fabs(value) * scale;
    // From 2^52 on every double is whole at this scale; adding 0.5 there would only do harm.
    if (!(scaled < 4503599627370496.0))
        return value;
    // Works on the magnitude, so both signs round alike: 0.125 to 2 decimals is floor(12.5 + 0.5)
    // / 100 = 0.13, and -0.125 gives -0.13.
    const double rounded = std::floor(scaled + 0.5) / scale;
    return std::signbit(value) ? -rounded : rounded;
}

double AbsValue(double value)
{
    return value >= 0 ? value : -value;
}

} // namespace Velmocommons
