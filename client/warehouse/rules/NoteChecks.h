#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {
class TGoodsDispatchedNote;
class TGoodsReceivedNote;
} // namespace Gxdataspace

// What the goods note windows check before a checked save, in the order they ask, without Qt: the
// blank number (a refusal that ends the list), the recipient's (supplier's), issuer's and goods'
// gaps, negative quantities in a note that is no correction (a refusal that ends the list), the
// recipient's VAT number when the recipient is defined (a question) and an empty goods list (a gap).
// The server's date check comes before all of them and is the editor's. Keys of the window's
// section, which includes the inventory base section. Any thread; no failures.
namespace Clientwarehouse {

struct TNoteCheckFacts
{
    std::uint32_t missingDataFlags = 0;
    // The note's own bit for an incomplete recipient (0x10 dispatched, 0x2000 received).
    std::uint32_t recipientBit = 0;
    // Negative quantities are refused (the note is not a correction); negativeKey names the error.
    bool refusesNegative = false;
    const char* negativeKey = "";
    bool hasNegativeQuantity = false;
    bool recipientDefined = true;
    std::string recipientNip;
    int rowCount = 0;
};

inline constexpr std::uint32_t MissingSerialNo = 1;
inline constexpr std::uint32_t MissingIssuer = 8;
inline constexpr std::uint32_t MissingRows = 0x80;

// The checks that fail, in order; a refusal ends the list.
std::vector<Clientcommons::TDocumentCheck> FailingNoteChecks(const TNoteCheckFacts& facts);

TNoteCheckFacts NoteCheckFactsOf(const Gxdataspace::TGoodsDispatchedNote& note);
TNoteCheckFacts NoteCheckFactsOf(const Gxdataspace::TGoodsReceivedNote& note);

} // namespace Clientwarehouse
