#pragma once

#include <cstdint>

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The accounting notes' windows in the program's window registry: the note window, opened for a
// new note with the company's defaults, and the saved notes' list, which opens, makes and clones
// notes in it. GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteWnd;

void RegisterAccountingNoteWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new note with the company's defaults and one empty row; the id it was saved with, 0 when
// nothing was saved. The window's failures pass through.
std::uint32_t NewAccountingNote(TAccountingNoteWnd& window);
// Opens a copy of the saved note of the id without its number, issued today; the id the copy was
// saved with, 0 when nothing was saved.
std::uint32_t CloneAccountingNote(TAccountingNoteWnd& window, std::uint32_t id);

} // namespace Clientaccountingdocs
