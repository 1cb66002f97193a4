#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Velmocommons {

enum class TMultiVarKind : int {
    Empty = 0,
    Int64 = 1,
    UInt64 = 2,
    Float = 3,
    Text = 4,
    Bool = 5,
    Money = 6,
    DateTime = 7,
};

// One value of one of seven kinds, or nothing, readable as any kind by fixed conversion rules, so
// that values given in different forms (schema facets, enumerations) can be compared in the kind
// that matters. Copies are independent values. Not a base class: large trees hold one per typed
// value, so it carries no table of virtual functions.
//
// Conversions that cannot hold the value (a float beyond 64 bits, an amount beyond the range of
// money, an unreadable integer text) throw EConvertError.
class TMultiVar final
{
public:
    TMultiVar() = default;
    TMultiVar(std::int32_t value) : m_value(std::int64_t{value}) {}
    TMultiVar(std::uint16_t value) : m_value(std::uint64_t{value}) {}
    TMultiVar(std::uint32_t value) : m_value(std::uint64_t{value}) {}
    TMultiVar(double value) : m_value(static_cast<long double>(value)) {}
    TMultiVar(const char* text) : m_value(std::string(text ? text : "")) {}
    TMultiVar(std::string text) : m_value(std::move(text)) {}
    // Only a real bool: a pointer must not become a Boolean value.
    template <std::same_as<bool> B> TMultiVar(B value) : m_value(value) {}
    TMultiVar(Currency value) : m_value(value) {}
    // TDateTime is a double here, so a date-time value is made by name.
    static TMultiVar FromDateTime(TDateTime value);
    TMultiVar(const TMultiVar&) = default;
    TMultiVar& operator=(const TMultiVar&) = default;
    // Declared copies would hide the moves, and every std::move of a text value would copy it.
    TMultiVar(TMultiVar&&) noexcept = default;
    TMultiVar& operator=(TMultiVar&&) noexcept = default;
    ~TMultiVar() = default;

    TMultiVar& operator=(std::int32_t value);
    TMultiVar& operator=(double value);
    TMultiVar& operator=(const char* text);
    TMultiVar& operator=(std::string text);
    template <std::same_as<bool> B> TMultiVar& operator=(B value)
    {
        SetBool(value);
        return *this;
    }

    TMultiVarKind Kind() const { return static_cast<TMultiVarKind>(m_value.index()); }

    std::int64_t AsInt64() const;
    void SetInt64(std::int64_t value);
    std::uint64_t AsUInt64() const;
    void SetUInt64(std::uint64_t value);
    long double AsFloat() const;
    void SetFloat(long double value);
    // Numbers and money with the user's regional separators.
    std::string AsString() const;
    void SetString(std::string value);
    bool AsBool() const;
    void SetBool(bool value);
    Currency AsCurrency() const;
    void SetCurrency(Currency value);
    TDateTime AsDateTime() const;
    void SetDateTime(TDateTime value);
    void Clear();

    explicit operator std::int32_t() const { return static_cast<std::int32_t>(AsInt64()); }
    explicit operator std::int64_t() const { return AsInt64(); }
    explicit operator double() const { return static_cast<double>(AsFloat()); }

    // The kind of the left side decides and both sides are read in it, so a == b need not match
    // b == a (signed 5 equals the text "05"; the text "05" does not equal signed 5). An empty
    // value equals nothing, itself included; text and Boolean kinds are never greater or less.
    bool operator==(const TMultiVar& other) const;
    bool operator>(const TMultiVar& other) const;
    bool operator<(const TMultiVar& other) const;
    // These read this value in the kind of the argument; an empty value reads as 0 or false.
    bool operator==(std::int32_t value) const { return AsInt64() == value; }
    template <std::same_as<bool> B> bool operator==(B value) const { return AsBool() == value; }
    // The argument is a date-time.
    bool operator==(double value) const { return AsDateTime() == value; }
    bool operator>=(double value) const { return AsFloat() >= value; }

private:
    // The alternatives follow the order of TMultiVarKind.
    using Storage = std::variant<std::monostate, std::int64_t, std::uint64_t, long double, std::string, bool,
                                 Currency, TDateTime>;
    static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(TMultiVarKind::Money), Storage>,
                                 Currency>);
    static_assert(std::is_same_v<
                  std::variant_alternative_t<static_cast<int>(TMultiVarKind::DateTime), Storage>, TDateTime>);
    Storage m_value;
};

} // namespace Velmocommons
