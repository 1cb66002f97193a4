#pragma once

#include "shared/datacore/properties/ObjectProperty.h"

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Datacore {

// A bound member function that a property calls with the incoming value before storing it; the
// handler may change the value. Two pointers, so that a property stays small.
template <typename T> class TChangeHandler
{
public:
    TChangeHandler() = default;

    // TChangeHandler<double>::Bind<&TInvoiceLine::PriceChanging>(*this)
    template <auto Method, typename C> static TChangeHandler Bind(C& object)
    {
        return TChangeHandler(&object,
                              [](void* target, T& value) { (static_cast<C*>(target)->*Method)(value); });
    }

    explicit operator bool() const { return m_call != nullptr; }
    void operator()(T& value) const { m_call(m_object, value); }

private:
    TChangeHandler(void* object, void (*call)(void*, T&)) : m_object(object), m_call(call) {}

    void* m_object = nullptr;
    void (*m_call)(void*, T&) = nullptr;
};

// The change handler of the kinds that have one (Boolean, UnsignedInteger, Double, Currency).
template <typename T, bool Notifies> struct TChangeNotice
{
};
template <typename T> struct TChangeNotice<T, true>
{
    TChangeHandler<T> onChanging;
};

// The kinds that hold a fixed-size value: its stream form, the setter, copying between properties
// of the same kind and clearing to the type's zero.
template <typename T, std::int32_t Code, bool Notifies = false>
class TScalarProperty : public TObjectProperty, public TChangeNotice<T, Notifies>
{
public:
    static constexpr std::int32_t TypeCode = Code;

    T GetValue() const { return value; }

    // Calls the change handler first, when the kind has one and it is set.
    void SetValue(T newValue)
    {
        if constexpr (Notifies) {
            if (this->onChanging)
                this->onChanging(newValue);
        }
        value = newValue;
    }

    void Clear() override { value = T{}; }

    void WriteToStream(TStreamWriter& stream) const override
    {
        if constexpr (std::is_same_v<T, bool>)
            stream.WriteInt<std::uint8_t>(value ? 1 : 0);
        else if constexpr (std::is_same_v<T, double>)
            stream.WriteDouble(value);
        else if constexpr (std::is_same_v<T, Velmocommons::Currency>)
            stream.WriteInt(value.Scaled());
        else
            stream.WriteInt(value);
    }

    void ReadValueFromStream(TStreamReader& stream) override
    {
        if constexpr (std::is_same_v<T, bool>)
            value = stream.ReadBool();
        else if constexpr (std::is_same_v<T, double>)
            value = stream.ReadDouble();
        else if constexpr (std::is_same_v<T, Velmocommons::Currency>)
            value = Velmocommons::Currency::FromScaled(stream.ReadInt<std::int64_t>());
        else
            value = stream.ReadInt<T>();
    }

    // The same kind copies the value as it stands (no change handler); other kinds convert.
    void Assign(const TObjectProperty& other) override
    {
        // Each kind has its own type code, so only the same kind is this base.
        if (const auto* same = dynamic_cast<const TScalarProperty*>(&other))
            value = same->value;
        else
            TObjectProperty::Assign(other);
    }

protected:
    TScalarProperty(TBasicDataObject& owner, T defaultValue, std::uint16_t columnId,
                    std::string_view sinceVersion, std::string_view untilVersion)
        : TObjectProperty(columnId, Code, sinceVersion, untilVersion), value(defaultValue)
    {
        AttachTo(owner, *this);
    }

    // For SetPropertyValue: stores a converted value through SetValue; false when there was none.
    bool SetConverted(const std::optional<T>& converted)
    {
        if (converted)
            SetValue(*converted);
        return converted.has_value();
    }

    T value;
};

} // namespace Datacore
