#pragma once

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/properties/ScalarProperty.h"
#include "shared/foundation/values/Multivar.h"

#include <cstdint>

namespace Datacore {

// The kinds that hold numbers. Their texts are plain ASCII: whole numbers in decimal, Booleans "1"
// and "0", floating numbers and money in "%f" form. A whole-number text keeps its digits and a
// leading minus and gives the low bits that fit the kind. From another kind they take the value
// converted (floating numbers and money rounded half away from zero), not its text.

template <std::integral T, std::int32_t Code, bool Notifies = false>
class TWholeNumberProperty : public TScalarProperty<T, Code, Notifies>
{
public:
    std::string AsString() const override { return DecimalText(+this->value); }
    void AppendXmlValue(std::string& text) const override { AppendDecimalText(text, +this->value); }
    void SetAsString(std::string_view text) override { this->SetValue(WholeNumberOfText<T>(text)); }
    TPropertyValue GetPropertyValue() const override { return std::int64_t{this->value}; }
    bool SetPropertyValue(const TPropertyValue& other) override
    {
        const std::optional<std::int64_t> number = WholeNumberOf(other);
        return this->SetConverted(number ? std::optional<T>(LowBits<T>(*number)) : std::nullopt);
    }

    bool IsEqual(T other) const { return this->value == other; }
    bool IsNotEqual(T other) const { return this->value != other; }
    bool IsGreater(T other) const { return this->value > other; }
    bool IsLess(T other) const { return this->value < other; }

protected:
    using TScalarProperty<T, Code, Notifies>::TScalarProperty;
};

class TBooleanProperty final : public TScalarProperty<bool, 1, true>
{
public:
    TBooleanProperty(TBasicDataObject& owner, bool defaultValue, std::uint16_t columnId,
                     std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TScalarProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }

    std::string AsString() const override;
    void AppendXmlValue(std::string& text) const override { text += value ? '1' : '0'; }
    // Any whole number but 0 is true.
    void SetAsString(std::string_view text) override;
    TPropertyValue GetPropertyValue() const override { return std::int64_t{value ? 1 : 0}; }
    bool SetPropertyValue(const TPropertyValue& other) override { return SetConverted(TruthOf(other)); }

    Velmocommons::TMultiVar AsMultiVar() const { return Velmocommons::TMultiVar(value); }
    bool IsNotEqual(bool other) const { return value != other; }
    bool IsFalse() const { return !value; }
};

class TIntegerProperty final : public TWholeNumberProperty<std::int32_t, 2>
{
public:
    TIntegerProperty(TBasicDataObject& owner, std::int32_t defaultValue, std::uint16_t columnId,
                     std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TWholeNumberProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }

    virtual void Add(std::int32_t amount) { value += amount; }
    virtual void Subtract(std::int32_t amount) { value -= amount; }
};

// Ids, references to other objects and bit sets.
class TUnsignedIntegerProperty final : public TWholeNumberProperty<std::uint32_t, 3, true>
{
public:
    TUnsignedIntegerProperty(TBasicDataObject& owner, std::uint32_t defaultValue, std::uint16_t columnId,
                             std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TWholeNumberProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }

    using TWholeNumberProperty::Assign;
    // Through SetValue, so that the change handler sees it.
    void Assign(const TUnsignedIntegerProperty& other) { SetValue(other.value); }
    Velmocommons::TMultiVar AsMultiVar() const { return Velmocommons::TMultiVar(value); }
    std::uint32_t BitOr(std::uint32_t mask) const { return value | mask; }
    std::uint32_t BitAnd(std::uint32_t mask) const { return value & mask; }
};

class TByteProperty final : public TWholeNumberProperty<std::uint8_t, 13>
{
public:
    TByteProperty(TBasicDataObject& owner, std::uint8_t defaultValue, std::uint16_t columnId,
                  std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TWholeNumberProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }

    using TWholeNumberProperty::Assign;
    void Assign(const TByteProperty& other) { value = other.value; }
};

class TWordProperty final : public TWholeNumberProperty<std::uint16_t, 14>
{
public:
    TWordProperty(TBasicDataObject& owner, std::uint16_t defaultValue, std::uint16_t columnId,
                  std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TWholeNumberProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }
};

class TDoubleProperty final : public TScalarProperty<double, 4, true>
{
public:
    TDoubleProperty(TBasicDataObject& owner, double defaultValue, std::uint16_t columnId,
                    std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TScalarProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }

    std::string AsString() const override;
    void AppendXmlValue(std::string& text) const override;
    // EConvertError for a text that is no number.
    void SetAsString(std::string_view text) override;
    TPropertyValue GetPropertyValue() const override { return value; }
    bool SetPropertyValue(const TPropertyValue& other) override { return SetConverted(FloatOf(other)); }

    // Halves away from zero.
    virtual void Round(unsigned decimals);
    virtual void Add(double amount) { value += amount; }
    virtual void Subtract(double amount) { value -= amount; }

    Velmocommons::TMultiVar AsMultiVar() const { return Velmocommons::TMultiVar(value); }
    void AddAssign(double amount) { value += amount; }
    void SubtractAssign(double amount) { value -= amount; }
    double Plus(double amount) const { return value + amount; }
    double Minus(double amount) const { return value - amount; }
    double Negate() const { return -value; }
    double Multiply(double factor) const { return value * factor; }
    bool IsEqual(double other) const { return value == other; }
    bool IsNotEqual(double other) const { return value != other; }
    bool IsGreater(double other) const { return value > other; }
    bool IsLess(double other) const { return value < other; }
    bool IsGreaterOrEqual(double other) const { return value >= other; }
    bool IsLessOrEqual(double other) const { return value <= other; }
};

// Money. Its text is the amount with six decimals ("12.500000"), written from the exact amount.
class TCurrencyProperty final : public TScalarProperty<Velmocommons::Currency, 5, true>
{
public:
    TCurrencyProperty(TBasicDataObject& owner, Velmocommons::Currency defaultValue, std::uint16_t columnId,
                      std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TScalarProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }

    std::string AsString() const override { return MoneyWireText(value); }
    void AppendXmlValue(std::string& text) const override { AppendMoneyWireText(text, value); }
    // EConvertError for a text that is no number or an amount outside the range of money.
    void SetAsString(std::string_view text) override { SetValue(MoneyOfWireText(text)); }
    TPropertyValue GetPropertyValue() const override { return value; }
    bool SetPropertyValue(const TPropertyValue& other) override { return SetConverted(MoneyOf(other)); }

    // Halves away from zero; 0 to 4 decimals.
    virtual void Round(unsigned decimals) { value = value.RoundedTo(decimals); }
    // EConvertError when the result leaves the range of money.
    virtual void Add(Velmocommons::Currency amount);
    virtual void Subtract(Velmocommons::Currency amount);

    using TScalarProperty::Assign;
    void Assign(const TCurrencyProperty& other) { SetValue(other.value); }
    Velmocommons::Currency Minus(Velmocommons::Currency amount) const;
    Velmocommons::TMultiVar AsMultiVar() const { return Velmocommons::TMultiVar(value); }
    bool IsEqual(Velmocommons::Currency other) const { return value == other; }
    bool IsGreater(Velmocommons::Currency other) const { return value > other; }
    bool IsLess(Velmocommons::Currency other) const { return value < other; }
};

} // namespace Datacore
