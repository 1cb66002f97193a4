#pragma once

#include <type_traits>

// The number an enumerator of the protocol travels as (a request field, a column value).
namespace Protocol {

template <typename Enum>
requires std::is_enum_v<Enum>
constexpr std::underlying_type_t<Enum> Code(Enum value)
{
    return static_cast<std::underlying_type_t<Enum>>(value);
}

} // namespace Protocol
