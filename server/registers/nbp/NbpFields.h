#pragma once

namespace Nbpclient {

// Names of the request fields of an NBP look-up, sent by the desktop client and read by the server.
inline constexpr const char* nbpfld_currencyiso = "nbpfld_currencyiso";
// The table letter, exactly one character.
inline constexpr const char* nbpfld_tabletype = "nbpfld_tabletype";
// "YYYY-MM-DD"
inline constexpr const char* nbpfld_exchangeratedate = "nbpfld_exchangeratedate";

} // namespace Nbpclient
