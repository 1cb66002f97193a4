#pragma once

// The business server's own error codes (texts in section GXSERVER of the language shells).
namespace Gxserver {

inline constexpr int GXERROR_DUPLICATED_DOCUMENT = 101;
inline constexpr int GXERROR_CANNOT_RETRIEVE_SETTINGS = 102;
inline constexpr int GXERROR_CANNOT_UPDATE_SETTINGS = 103;
inline constexpr int GXERROR_CSV_CANNOT_REPLACE_INVENTORY = 104;
inline constexpr int GXERROR_NO_SEQNO = 109;
inline constexpr int GXERROR_STOCK_ITEM_ALREADY_EXISTS = 110;
// A price or tax-rate column of a CSV import on an object that is no product; it has no text.
inline constexpr int GXERROR_CSV_NOT_A_PRODUCT = 87;

} // namespace Gxserver
