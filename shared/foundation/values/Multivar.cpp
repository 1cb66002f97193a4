#include "shared/foundation/values/Multivar.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <charconv>
#include <functional>

namespace Velmocommons {

namespace {

template <typename... Reader> struct Overloaded : Reader...
{
    using Reader::operator()...;
};

// Truncation toward zero; a value beyond 64 bits has no integer reading.
std::int64_t TruncToInt64(long double value)
{
    if (!(value >= -0x1p63L && value < 0x1p63L)) {
        throw EConvertError("The number is outside the range of 64-bit integers.");
    }
    return static_cast<std::int64_t>(value);
}

// Negative values keep the bits of their signed reading, as a signed value read unsigned does.
std::uint64_t TruncToUInt64(long double value)
{
    if (value >= 0x1p63L && value < 0x1p64L) {
        return static_cast<std::uint64_t>(value);
    }
    return static_cast<std::uint64_t>(TruncToInt64(value));
}

std::int64_t WholeUnits(Currency value)
{
    return value.Scaled() / Currency::Scale;
}

template <typename Integer> std::string DecimalText(Integer value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

bool TextToBool(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower == "true" || TextToInt(text) != 0;
}

// Both sides read in the kind of a; false when either is empty. Text and Boolean take part only
// when withTextAndBool is set: they have no order.
template <typename Relation>
bool Relate(const TMultiVar& a, const TMultiVar& b, Relation relation, bool withTextAndBool)
{
    if (b.Kind() == TMultiVarKind::Empty) {
        return false;
    }
    switch (a.Kind()) {
    case TMultiVarKind::Empty:
        return false;
    case TMultiVarKind::Int64:
        return relation(a.AsInt64(), b.AsInt64());
    case TMultiVarKind::UInt64:
        return relation(a.AsUInt64(), b.AsUInt64());
    case TMultiVarKind::Float:
        return relation(a.AsFloat(), b.AsFloat());
    case TMultiVarKind::Text:
        return withTextAndBool && relation(a.AsString(), b.AsString());
    case TMultiVarKind::Bool:
        return withTextAndBool && relation(a.AsBool(), b.AsBool());
    case TMultiVarKind::Money:
        return relation(a.AsCurrency(), b.AsCurrency());
    case TMultiVarKind::DateTime:
        return relation(a.AsDateTime(), b.AsDateTime());
    }
    return false;
}

} // namespace

TMultiVar TMultiVar::FromDateTime(TDateTime value)
{
    TMultiVar result;
    result.SetDateTime(value);
    return result;
}

TMultiVar& TMultiVar::operator=(std::int32_t value)
{
    SetInt64(value);
    return *this;
}

TMultiVar& TMultiVar::operator=(double value)
{
    SetFloat(value);
    return *this;
}

TMultiVar& TMultiVar::operator=(const char* text)
{
    SetString(text ? text : "");
    return *this;
}

TMultiVar& TMultiVar::operator=(std::string text)
{
    SetString(std::move(text));
    return *this;
}

std::int64_t TMultiVar::AsInt64() const
{
    return std::visit(Overloaded{
                          [](std::monostate) -> std::int64_t { return 0; },
                          [](std::int64_t v) -> std::int64_t { return v; },
                          [](std::uint64_t v) -> std::int64_t { return static_cast<std::int64_t>(v); },
                          [](long double v) -> std::int64_t { return TruncToInt64(v); },
                          [](const std::string& v) -> std::int64_t { return TextToInt(v); },
                          [](bool v) -> std::int64_t { return v ? 1 : 0; },
                          [](Currency v) -> std::int64_t { return WholeUnits(v); },
                          [](TDateTime v) -> std::int64_t { return TruncToInt64(v); },
                      },
                      m_value);
}

std::uint64_t TMultiVar::AsUInt64() const
{
    return std::visit(
        Overloaded{
            [](std::monostate) -> std::uint64_t { return 0; },
            [](std::int64_t v) -> std::uint64_t { return static_cast<std::uint64_t>(v); },
            [](std::uint64_t v) -> std::uint64_t { return v; },
            [](long double v) -> std::uint64_t { return TruncToUInt64(v); },
            [](const std::string& v) -> std::uint64_t {
                return static_cast<std::uint64_t>(std::int64_t{TextToInt(v)});
            },
            [](bool v) -> std::uint64_t { return v ? 1 : 0; },
            [](Currency v) -> std::uint64_t { return static_cast<std::uint64_t>(WholeUnits(v)); },
            [](TDateTime v) -> std::uint64_t { return TruncToUInt64(v); },
        },
        m_value);
}

long double TMultiVar::AsFloat() const
{
    return std::visit(
        Overloaded{
            [](std::monostate) -> long double { return 0; },
            [](std::int64_t v) -> long double { return static_cast<long double>(v); },
            [](std::uint64_t v) -> long double { return static_cast<long double>(v); },
            [](long double v) -> long double { return v; },
            [](const std::string& v) -> long double { return TextToFloat(v); },
            [](bool v) -> long double { return v ? 1 : 0; },
            [](Currency v) -> long double { return static_cast<long double>(v.Scaled()) / Currency::Scale; },
            [](TDateTime v) -> long double { return v; },
        },
        m_value);
}

std::string TMultiVar::AsString() const
{
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [](std::int64_t v) { return DecimalText(v); },
            [](std::uint64_t v) { return DecimalText(v); },
            [](long double v) { return FloatToLocalText(static_cast<double>(v), -1, UserFormatSettings()); },
            [](const std::string& v) { return v; },
            [](bool v) { return std::string(v ? "true" : "false"); },
            [](Currency v) { return CurrencyToLocalText(v, 4, UserFormatSettings()); },
            // Locale-free until the date formatter exists.
            [](TDateTime v) { return FormatDateTime("c", v); },
        },
        m_value);
}

bool TMultiVar::AsBool() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [](std::int64_t v) { return v != 0; },
                          [](std::uint64_t v) { return v != 0; },
                          [](long double v) { return v != 0; },
                          [](const std::string& v) { return TextToBool(v); },
                          [](bool v) { return v; },
                          [](Currency v) { return v.Scaled() != 0; },
                          [](TDateTime v) { return v != 0; },
                      },
                      m_value);
}

Currency TMultiVar::AsCurrency() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return Currency(); },
                          [](std::int64_t v) { return Currency::FromDouble(static_cast<double>(v)); },
                          [](std::uint64_t v) { return Currency::FromDouble(static_cast<double>(v)); },
                          [](long double v) { return Currency::FromDouble(static_cast<double>(v)); },
                          [](const std::string& v) { return TextToCurrency(v); },
                          [](bool v) { return Currency::FromScaled(v ? Currency::Scale : 0); },
                          [](Currency v) { return v; },
                          [](TDateTime v) { return Currency::FromDouble(v); },
                      },
                      m_value);
}

TDateTime TMultiVar::AsDateTime() const
{
    return std::visit(Overloaded{
                          [](std::monostate) -> TDateTime { return 0; },
                          [](std::int64_t v) { return static_cast<TDateTime>(v); },
                          [](std::uint64_t v) { return static_cast<TDateTime>(v); },
                          [](long double v) { return static_cast<TDateTime>(v); },
                          [](const std::string& v) { return SqlTextToDateTime(v); },
                          [](bool v) -> TDateTime { return v ? 1 : 0; },
                          [](Currency v) { return v.ToDouble(); },
                          [](TDateTime v) { return v; },
                      },
                      m_value);
}

void TMultiVar::SetInt64(std::int64_t value)
{
    m_value.emplace<std::int64_t>(value);
}

void TMultiVar::SetUInt64(std::uint64_t value)
{
    m_value.emplace<std::uint64_t>(value);
}

void TMultiVar::SetFloat(long double value)
{
    m_value.emplace<long double>(value);
}

void TMultiVar::SetString(std::string value)
{
    m_value.emplace<std::string>(std::move(value));
}

void TMultiVar::SetBool(bool value)
{
    m_value.emplace<bool>(value);
}

void TMultiVar::SetCurrency(Currency value)
{
    m_value.emplace<Currency>(value);
}

void TMultiVar::SetDateTime(TDateTime value)
{
    m_value.emplace<TDateTime>(value);
}

void TMultiVar::Clear()
{
    m_value.emplace<std::monostate>();
}

bool TMultiVar::operator==(const TMultiVar& other) const
{
    // Two texts, as enumerations of codes mostly compare, without copying either.
    const auto* text = std::get_if<std::string>(&m_value);
    const auto* otherText = std::get_if<std::string>(&other.m_value);
    if (text != nullptr && otherText != nullptr)
        return *text == *otherText;
    return Relate(*this, other, std::equal_to<>(), true);
}

bool TMultiVar::operator>(const TMultiVar& other) const
{
    return Relate(*this, other, std::greater<>(), false);
}

bool TMultiVar::operator<(const TMultiVar& other) const
{
    return Relate(*this, other, std::less<>(), false);
}

} // namespace Velmocommons
