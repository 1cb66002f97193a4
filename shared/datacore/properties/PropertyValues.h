#pragma once

#include "shared/datacore/properties/ObjectProperty.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Datacore {

// Conversions behind the property kinds' texts and their assignments between kinds.

// Value texts on the wire follow no regional settings.
const Velmocommons::TFormatSettings& WireFormatSettings();

// The value in another kind; nullopt when the kinds do not convert (none, numbers and date-times).
// Floating numbers and money become whole numbers rounded half away from zero; EConvertError when
// a floating number is no finite value or the result leaves the range of the target.
std::optional<std::int64_t> WholeNumberOf(const TPropertyValue& value);
std::optional<double> FloatOf(const TPropertyValue& value);
std::optional<Velmocommons::Currency> MoneyOf(const TPropertyValue& value);
std::optional<bool> TruthOf(const TPropertyValue& value);
std::optional<Velmocommons::TDateTime> DateTimeOf(const TPropertyValue& value);

// Money in the "%f" wire form ("12.500000"), written from the exact amount.
std::string MoneyWireText(Velmocommons::Currency amount);
void AppendMoneyWireText(std::string& text, Velmocommons::Currency amount);
// EConvertError for a text that is no number or an amount outside the range of money.
Velmocommons::Currency MoneyOfWireText(std::string_view text);

template <std::integral T> void AppendDecimalText(std::string& text, T value)
{
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, written.ptr);
}

template <std::integral T> std::string DecimalText(T value)
{
    std::string text;
    AppendDecimalText(text, value);
    return text;
}

// The low bits of a whole number that fit the kind, as whole-number texts are read.
template <std::integral T> T LowBits(std::int64_t number)
{
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(static_cast<std::uint64_t>(number)));
}

// Digits and a leading minus are kept (EConvertError when they make no 64-bit number); the low
// bits that fit T are taken.
template <std::integral T> T WholeNumberOfText(std::string_view text);
extern template std::int32_t WholeNumberOfText<std::int32_t>(std::string_view);
extern template std::uint32_t WholeNumberOfText<std::uint32_t>(std::string_view);
extern template std::uint16_t WholeNumberOfText<std::uint16_t>(std::string_view);
extern template std::uint8_t WholeNumberOfText<std::uint8_t>(std::string_view);

} // namespace Datacore
