#pragma once

namespace Vatentities {

// Names of the request fields of the VAT payer register look-up, sent by the desktop client and
// read by the server.
inline constexpr const char* vatregfld_searchvaluetype = "vatregfld_searchvaluetype";
inline constexpr const char* vatregfld_nip = "vatregfld_nip";
inline constexpr const char* vatregfld_regon = "vatregfld_regon";
inline constexpr const char* vatregfld_bankaccount = "vatregfld_bankaccount";
inline constexpr const char* vatregfld_reportingdate = "vatregfld_reportingdate";

} // namespace Vatentities
