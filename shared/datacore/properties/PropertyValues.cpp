/*
 * Converts column values between kinds and to and from their wire texts. The first group of
 * functions visits the value variant and gives nullopt where no conversion exists, which lets an
 * assignment fall back to the text form. The second group writes money digit by digit from its
 * scaled count and reads texts back, money through a floating number and whole numbers through 64
 * bits. Results outside the range of money or of 64-bit numbers end in EConvertError, while
 * narrower whole-number kinds keep the low bits.
 */
#include "shared/datacore/properties/PropertyValues.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cmath>

using Velmocommons::Currency;

namespace Datacore {

namespace {

// Joins several lambdas into one visitor. A lambda that takes the exact type wins over the generic
// one, so the generic one catches just the alternatives not named.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};

Currency MoneyOfFloat(double value)
{
    // From the shortest decimal that reads back to the value, so that 0.1 is exactly a tenth.
    return Velmocommons::TExactQuotient(Velmocommons::ExactDecimalOf(value)).RoundedMoney(4);
}

} // namespace

const Velmocommons::TFormatSettings& WireFormatSettings()
{
    static const Velmocommons::TFormatSettings settings{".", "", "-", ":", "yyyy-mm-dd", "hh:nn:ss"};
    return settings;
}

std::optional<std::int64_t> WholeNumberOf(const TPropertyValue& value)
{
    return std::visit(Overloaded{[](std::int64_t number) -> std::optional<std::int64_t> { return number; },
                                 [](Currency amount) -> std::optional<std::int64_t> {
                                     // Rounding comes first because the division truncates: 12.5
                                     // is 125000 scaled, becomes 130000 and gives 13, where
                                     // dividing at once would give 12.
                                     return amount.RoundedTo(0).Scaled() / Currency::Scale;
                                 },
                                 [](double number) -> std::optional<std::int64_t> {
                                     const double whole = Velmocommons::RoundTo(number, 0);
                                     // The upper bound is 2^63, which a double holds exactly
                                     // although the largest int64 is one less, hence >= above and
                                     // < below. Casting a value outside this range, or NaN, would
                                     // be undefined behaviour.
                                     if (!std::isfinite(whole) || whole >= 9223372036854775808.0 ||
                                         whole < -9223372036854775808.0)
                                         throw Velmocommons::EConvertError(
                                             "The number is outside the range of whole numbers.");
                                     return static_cast<std::int64_t>(whole);
                                 },
                                 [](const auto&) -> std::optional<std::int64_t> { return std::nullopt; }},
                      value);
}

std::optional<double> FloatOf(const TPropertyValue& value)
{
    return std::visit(
        Overloaded{[](std::int64_t number) -> std::optional<double> { return static_cast<double>(number); },
                   [](Currency amount) -> std::optional<double> { return amount.ToDouble(); },
                   [](double number) -> std::optional<double> { return number; },
                   [](const auto&) -> std::optional<double> { return std::nullopt; }},
        value);
}

std::optional<Currency> MoneyOf(const TPropertyValue& value)
{
    return std::visit(
        Overloaded{[](std::int64_t number) -> std::optional<Currency> {
                       std::int64_t scaled;
                       // A whole number is multiplied by 10000, so 13 becomes 130000; beyond about
                       // 922 trillion the product no longer fits 64 bits.
                       if (__builtin_mul_overflow(number, Currency::Scale, &scaled))
                           throw Velmocommons::EConvertError(
                               "The amount is outside the range of money values.");
                       return Currency::FromScaled(scaled);
                   },
                   [](Currency amount) -> std::optional<Currency> { return amount; },
                   [](double number) -> std::optional<Currency> { return MoneyOfFloat(number); },
                   [](const auto&) -> std::optional<Currency> { return std::nullopt; }},
        value);
}

std::optional<bool> TruthOf(const TPropertyValue& value)
{
    // Nothing is rounded before the test, so 0.4 counts as true.
    return std::visit(Overloaded{[](std::int64_t number) -> std::optional<bool> { return number != 0; },
                                 [](Currency amount) -> std::optional<bool> { return amount != Currency(); },
                                 [](double number) -> std::optional<bool> { return number != 0; },
                                 [](const auto&) -> std::optional<bool> { return std::nullopt; }},
                      value);
}

std::optional<Velmocommons::TDateTime> DateTimeOf(const TPropertyValue& value)
{
    // A plain number gives nullopt here; it is not taken as a count of days.
    if (const auto* dateTime = std::get_if<TDateTimeValue>(&value))
        return dateTime->value;
    return std::nullopt;
}

std::string MoneyWireText(Currency amount)
{
    std::string text;
    AppendMoneyWireText(text, amount);
    return text;
}

void AppendMoneyWireText(std::string& text, Currency amount)
{
    // The whole units, the four decimals of the scaled count and two zeros: "%f" of the amount.
    static_assert(Currency::Scale == 10000);
    const std::int64_t scaled = amount.Scaled();
    // Unsigned, so the lowest amount has a magnitude too.
    const std::uint64_t magnitude =
        scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    // The sign comes from the scaled count because the whole units may be zero: -1 scaled has
    // magnitude 1, whole units 0 and fraction 1, and gives "-0.000100".
    if (scaled < 0)
        text += '-';
    AppendDecimalText(text, magnitude / Currency::Scale);
    const auto fraction = static_cast<unsigned>(magnitude % Currency::Scale);
    const char decimals[] = {'.',
                             static_cast<char>('0' + fraction / 1000),
                             static_cast<char>('0' + fraction / 100 % 10),
                             static_cast<char>('0' + fraction / 10 % 10),
                             static_cast<char>('0' + fraction % 10),
                             '0',
                             '0'};
    // The array has no terminating zero, so the size is passed along.
    text.append(decimals, sizeof decimals);
}

Currency MoneyOfWireText(std::string_view text)
{
    // The shortest-decimal step restores the digits as written: "922337203685.4775" gives exactly
    // 9223372036854775 scaled.
    return MoneyOfFloat(Velmocommons::SqlTextToFloat(text));
}

template <std::integral T> T WholeNumberOfText(std::string_view text)
{
    // The text is read as 64 bits before it is narrowed: "300" as an 8-bit number gives 300 - 256
    // = 44, and "-1" as an unsigned 32-bit one gives 4294967295.
    return LowBits<T>(Velmocommons::TextToInt64(text, WireFormatSettings()));
}

// The template body is visible in this file alone, so another T needs a line here and its extern
// twin in the header, or it will not link.
template std::int32_t WholeNumberOfText<std::int32_t>(std::string_view);
template std::uint32_t WholeNumberOfText<std::uint32_t>(std::string_view);
template std::uint16_t WholeNumberOfText<std::uint16_t>(std::string_view);
template std::uint8_t WholeNumberOfText<std::uint8_t>(std::string_view);

} // namespace Datacore
