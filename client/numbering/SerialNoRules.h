#pragma once

#include <cstdint>

// What the document number field shows for a document, without Qt: its own number, nothing, the
// kind's latest number as a reminder, or the next number from the kind's template, after the
// numbering mode (0 none, 1 show the last number, 2 automatic). GUI thread only.
namespace Clientnumbering {

enum class TSerialNoSource {
    OwnNumber,  // the document's stored number, navy
    Empty,      // nothing, navy: the user types the number
    LastNumber, // the kind's latest stored number, grey
    NextNumber, // the server's next number of the kind's template, navy
};

struct TSerialNoDocument
{
    std::uint32_t DocumentType = 0;
    // Stored: it has an identifier.
    bool Stored = false;
    bool Duplicate = false;
};

// expectedType: the kind the window edits (0: the document's own); a stored document opened as
// another kind (a conversion) gets a fresh number.
TSerialNoSource SerialNoSource(const TSerialNoDocument& document, std::uint32_t expectedType, int seqNoMode);
// The field is read-only for a new document in automatic numbering, duplicates aside.
bool SerialNoReadOnly(const TSerialNoDocument& document, int seqNoMode);
// The kinds the search button's pick window offers: only the document's own when it is 1-25.
std::uint32_t SerialNoKindFilter(std::uint32_t documentType);

} // namespace Clientnumbering
