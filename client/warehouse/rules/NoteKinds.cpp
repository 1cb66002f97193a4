/*
 * Maps between combo index and kind code, and works out what a switch means for the numbering.
 */
#include "client/warehouse/rules/NoteKinds.h"

namespace Clientwarehouse {

std::uint32_t NoteKindAt(const TNoteKinds& kinds, int index)
{
    switch (index) {
    case 0:
        return kinds.note;
    case 1:
        return kinds.correction;
    default:
        return 0;
    }
}

int NoteKindIndex(const TNoteKinds& kinds, std::uint32_t kind)
{
    if (kind == kinds.note)
        return 0;
    if (kind == kinds.correction)
        return 1;
    return -1;
}

TNoteKindChange NoteKindChange(const TNoteKinds& kinds, std::uint32_t oldKind, int newIndex,
                               std::uint32_t initialKind)
{
    TNoteKindChange change;
    change.kind = NoteKindAt(kinds, newIndex);
    // Opened as a correction and switched to the note, the previous kind is the correction and the
    // corrected number stays; switched back, it is 0 and the number does not stay.
    change.numberPreviousKind = change.kind == initialKind ? 0 : oldKind;
    change.keepCorrectedDocument = change.numberPreviousKind == kinds.correction;
    return change;
}

} // namespace Clientwarehouse
