#pragma once

#include <cstdint>

// The values of an invoice's KSeF state as the columns keep them, and KSeF's processing codes.
namespace Ksef2operations {

inline constexpr std::uint32_t KsefStatusSentOnline = 1;
inline constexpr std::uint32_t KsefStatusOffline = 2;
inline constexpr std::uint32_t KsefStatusAccepted = 4;
inline constexpr std::uint32_t KsefStatusRejected = 5;

inline constexpr int KsefCodeAccepted = 200;
inline constexpr int KsefCodeRejected = 400;

// The client's environments (1 demo, 2 production) as the columns and the settings keep them,
// and the server's production.
inline constexpr int ClientDemo = 1;
inline constexpr int ClientProduction = 2;
inline constexpr int StoredDemo = 2;
inline constexpr int StoredProduction = 3;
inline constexpr int ServerProduction = 3;

} // namespace Ksef2operations
