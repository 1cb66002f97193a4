#pragma once

#include <cstdint>

namespace Companysettings {

// The highest id of the country dictionary; 0 means no country.
inline constexpr std::int32_t MaxCountryId = 243;

// A value outside lo..hi becomes the replacement.
constexpr std::int32_t ClampToRange(std::int32_t value, std::int32_t lo, std::int32_t hi, std::int32_t replacement)
{
    return value < lo || value > hi ? replacement : value;
}

} // namespace Companysettings
