#pragma once

#include <cstdint>

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The accounting notes' windows in the program's window registry: the note window, opened for a
// new note with the company's defaults. GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteWnd;

void RegisterAccountingNoteWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new note with the company's defaults and one empty row; the id it was saved with, 0 when
// nothing was saved. The window's failures pass through.
std::uint32_t NewAccountingNote(TAccountingNoteWnd& window);

} // namespace Clientaccountingdocs
