#pragma once

#include <cstddef>

namespace Protocol {

// The largest request body the server takes; a larger one is refused with 413 before any handler
// reads it, so a client that sends much splits it into requests below this.
inline constexpr std::size_t MaxRequestBytes = 32 * 1024 * 1024;

} // namespace Protocol
