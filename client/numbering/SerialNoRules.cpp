/*
 * Pure decisions on plain values, checked in order of weight: a duplicate first, then a stored
 * document, and the numbering mode last.
 */
#include "client/numbering/SerialNoRules.h"

namespace Clientnumbering {

TSerialNoSource SerialNoSource(const TSerialNoDocument& document, std::uint32_t expectedType, int seqNoMode)
{
    if (document.Duplicate) {
        return TSerialNoSource::OwnNumber;
    }
    if (document.Stored && (expectedType == 0 || expectedType == document.DocumentType)) {
        return TSerialNoSource::OwnNumber;
    }
    switch (seqNoMode) {
    case 1:
        return TSerialNoSource::LastNumber;
    case 2:
        return TSerialNoSource::NextNumber;
    default:
        return TSerialNoSource::Empty;
    }
}

bool SerialNoReadOnly(const TSerialNoDocument& document, int seqNoMode)
{
    return seqNoMode == 2 && !document.Stored && !document.Duplicate;
}

std::uint32_t SerialNoKindFilter(std::uint32_t documentType)
{
    // Bit n stands for kind n, so kind 1 gives 2 and bit 0 stays unused; the range check also
    // keeps the shift below 32.
    return documentType >= 1 && documentType <= 25 ? 1u << documentType : 0u;
}

} // namespace Clientnumbering
