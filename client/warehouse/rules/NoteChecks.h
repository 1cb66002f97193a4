#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Gxdataspace {
class TGoodsDispatchedNote;
class TGoodsReceivedNote;
} // namespace Gxdataspace

// What the goods note windows check before a checked save, in the order they ask, without Qt: the
// blank number (an error that ends the list), the recipient's (supplier's), issuer's and goods'
// blanks (missing-data questions), negative quantities in a note that is no correction (an error
// that ends the list), the recipient's VAT number when the recipient is defined (a Yes/No
// question) and an empty goods list (a missing-data question). The server's date check comes
// before all of them and is the window's. Any thread; no failures.
namespace Clientwarehouse {

enum class TNoteCheckAnswer {
    // Shown as an error; the save stops.
    Error,
    // Asked with the prompt, or shown with the warning in strict mode; No or strict stops.
    MissingData,
    // The VAT number question, asked in strict mode too; No stops.
    InvalidVatNumber,
};

struct TNoteCheck
{
    TNoteCheckAnswer answer;
    // Keys of the window's section (which includes the inventory base section); warningKey is empty
    // for a check without one.
    const char* promptKey;
    const char* warningKey;

    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TNoteCheck& other) const
    {
        return answer == other.answer && std::string_view(promptKey) == other.promptKey &&
               std::string_view(warningKey) == other.warningKey;
    }
};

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

// The checks that fail, in order; an error ends the list.
std::vector<TNoteCheck> FailingNoteChecks(const TNoteCheckFacts& facts);

TNoteCheckFacts NoteCheckFactsOf(const Gxdataspace::TGoodsDispatchedNote& note);
TNoteCheckFacts NoteCheckFactsOf(const Gxdataspace::TGoodsReceivedNote& note);

} // namespace Clientwarehouse
