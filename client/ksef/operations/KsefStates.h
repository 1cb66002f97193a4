#pragma once

#include "shared/protocol/KsefStatus.h"

#include <cstdint>

// KSeF's processing codes, and the KSeF environment as the client's settings and the server's
// configuration keep it (a whole number of Protocol::TKsefMode).
namespace Ksef2operations {

inline constexpr int KsefCodeAccepted = 200;
inline constexpr int KsefCodeRejected = 400;

constexpr Protocol::TKsefMode KsefModeOf(std::int64_t code)
{
    return static_cast<Protocol::TKsefMode>(code);
}

constexpr int SettingsCode(Protocol::TKsefMode mode)
{
    return static_cast<int>(mode);
}

} // namespace Ksef2operations
