#include "client/fiscal/emulator/EmulatorTexts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Clientfiscal {

namespace {

using Velmocommons::Currency;
// Products of money in ten-thousandths and rates in hundredths of a percent exceed 64 bits.
__extension__ typedef __int128 TWide;

// Halves away from zero.
std::int64_t RoundedQuotient(TWide numerator, TWide denominator)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const TWide n = numerator < 0 ? -numerator : numerator;
    const TWide d = denominator < 0 ? -denominator : denominator;
    const auto rounded = static_cast<std::int64_t>((n + d / 2) / d);
    return negative ? -rounded : rounded;
}

std::string Padded(int value, int width)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%0*d", width, value);
    return text.data();
}

} // namespace

std::string CurrencyText(Currency amount, unsigned decimals)
{
    const Currency rounded = amount.RoundedTo(decimals);
    const std::int64_t scaled = rounded.Scaled();
    const std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    std::string digits = std::to_string(magnitude / Currency::Scale);
    if (decimals > 0) {
        const std::string fraction = Padded(static_cast<int>(magnitude % Currency::Scale), 4);
        digits += "." + fraction.substr(0, decimals);
    }
    return scaled < 0 ? "-" + digits : digits;
}

std::string FixedText(double value, unsigned decimals)
{
    std::array<char, 64> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, static_cast<int>(decimals));
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

std::string DateTimeText(Velmocommons::TDateTime value)
{
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(value);
    const Velmocommons::TTimeParts time = Velmocommons::DecodeTime(value);
    return Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" + Padded(date.day, 2) + " " + Padded(time.hour, 2) +
           ":" + Padded(time.minute, 2) + ":" + Padded(time.second, 2) + "." + Padded(time.millisecond, 3);
}

std::optional<Velmocommons::TDateTime> DateTimeFromText(std::string_view text)
{
    int parts[7] = {};
    constexpr std::array<std::pair<std::size_t, std::size_t>, 7> fields = {
        {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}, {20, 3}}};
    constexpr std::string_view separators = "-- ::.";
    if (text.size() != 23)
        return std::nullopt;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto [at, width] = fields[i];
        if (i > 0 && text[at - 1] != separators[i - 1])
            return std::nullopt;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + width, parts[i]);
        if (error != std::errc() || end != first + width)
            return std::nullopt;
    }
    const auto date = Velmocommons::TryEncodeDate(parts[0], parts[1], parts[2]);
    const auto time = Velmocommons::TryEncodeTime(parts[3], parts[4], parts[5], parts[6]);
    if (!date || !time)
        return std::nullopt;
    return *date + *time;
}

std::string FileStampText(Velmocommons::TDateTime value)
{
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(value);
    const Velmocommons::TTimeParts time = Velmocommons::DecodeTime(value);
    return Padded(date.year, 4) + Padded(date.month, 2) + Padded(date.day, 2) + " " + Padded(time.hour, 2) +
           Padded(time.minute, 2) + Padded(time.second, 2);
}

Currency ContainedTax(Currency gross, double rate)
{
    if (rate < 0)
        return Currency();
    // The rate in hundredths of a percent keeps rates like 7.5 exact.
    const std::int64_t rateHundredths = std::llround(rate * 100);
    constexpr std::int64_t GroszUnits = Currency::Scale / 100;
    const std::int64_t grosze = RoundedQuotient(static_cast<TWide>(gross.Scaled()) * rateHundredths,
                                                static_cast<TWide>(10000 + rateHundredths) * GroszUnits);
    return Currency::FromScaled(grosze * GroszUnits);
}

std::string XmlText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace Clientfiscal
