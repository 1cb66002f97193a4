#pragma once

// Small readings of reply text. Replies are bytes: protocol words are ASCII, everything else is
// left exactly as it came.

#include <cstdint>
#include <string>
#include <string_view>

namespace Network {

// A-Z lowered; every other byte unchanged.
std::string LowerAscii(std::string_view text);

// The lenient integer of the protocol: only the digits count, with a minus before the first of
// them; 0 for a text without digits or a number outside 64 bits; the low 32 bits otherwise.
std::int32_t LenientInteger(std::string_view text);

} // namespace Network
