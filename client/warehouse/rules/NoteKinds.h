#pragma once

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>

// The kind combo of the goods notes and what switching it does, without Qt: a note's two kinds (the
// note itself at index 0, its correction at index 1), the previous kind the numbering gets (0 when
// the note returns to the kind it was opened with, so its number comes back) and whether the
// corrected note's number stays (only when leaving a correction the note was opened as). Any thread.
namespace Clientwarehouse {

struct TNoteKinds
{
    std::uint32_t note = 0;
    std::uint32_t correction = 0;
};

inline constexpr TNoteKinds DispatchedNoteKinds{Protocol::Code(Protocol::TDocumentKind::GoodsDispatchedNote),
                                                Protocol::Code(Protocol::TDocumentKind::GoodsDispatchedCorrection)};
inline constexpr TNoteKinds ReceivedNoteKinds{Protocol::Code(Protocol::TDocumentKind::GoodsReceivedNote),
                                              Protocol::Code(Protocol::TDocumentKind::GoodsReceivedCorrection)};

// 0 for an index outside the combo.
std::uint32_t NoteKindAt(const TNoteKinds& kinds, int index);
// -1 (no selection) for a kind of neither.
int NoteKindIndex(const TNoteKinds& kinds, std::uint32_t kind);

struct TNoteKindChange
{
    std::uint32_t kind = 0;
    std::uint32_t numberPreviousKind = 0;
    bool keepCorrectedDocument = false;

    bool operator==(const TNoteKindChange&) const = default;
};

TNoteKindChange NoteKindChange(const TNoteKinds& kinds, std::uint32_t oldKind, int newIndex,
                               std::uint32_t initialKind);

} // namespace Clientwarehouse
