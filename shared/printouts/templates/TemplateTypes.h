#pragma once

#include <cstdint>

namespace Docoutput {

// The blocks a document layout template is built of. The stored code is the ordinal; any other
// stored integer reads as diNone.
enum TDocItemType : std::int32_t {
    diNone = 0,
    diGeneric = 1,
    diDocHeader = 2,
    diIssuer = 3,
    diRecipient = 4,
    diDateLocation = 5,
    diLogo = 6,
    diTable = 7,
    diIssuerSignature = 8,
    diRecipientSignature = 9,
    diPageFooter = 10,
    diPageHeader = 11,
    diForeText = 12,
    diAfterText = 13,
    diStamp = 14,
};
inline constexpr std::int32_t DocItemTypeCount = 15;

// Which properties of a block its template's INI form carries (a set of bits).
enum TDocItemField : std::uint8_t {
    difText = 1,
    difPrint = 2,
    difImage = 4,
    difPrintAsImage = 8,
};
using TDocItemFields = std::uint8_t;

// Placement of the page background image (not stored).
enum class TDocumentBackgroundMode : std::uint8_t {
    dbmStretch,
    dbmFitToMargins,
    dbmAlignTop,
    dbmAlignLeft,
    dbmAlignBottom,
    dbmAlignRight,
    dbmCenter,
};

} // namespace Docoutput
