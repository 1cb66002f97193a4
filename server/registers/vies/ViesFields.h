#pragma once

namespace Viesclient {

// Names of the request fields of a VIES check, sent by the desktop client and read by the server.
inline constexpr const char* viesfld_countrycode = "viesfld_countrycode";
inline constexpr const char* viesfld_vatnumber = "viesfld_vatnumber";
inline constexpr const char* viesfld_approxmode = "viesfld_approxmode";
inline constexpr const char* viesfld_requestercountrycode = "viesfld_requestercountrycode";
inline constexpr const char* viesfld_requestervatnumber = "viesfld_requestervatnumber";

} // namespace Viesclient
