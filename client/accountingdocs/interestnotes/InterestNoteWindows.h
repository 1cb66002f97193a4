#pragma once

#include <cstdint>

class QWidget;

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The interest notes' windows in the program's window registry: the interest note window, opened
// for a new note with the company's defaults, made by the document factory and saved by the window,
// and the saved notes' list. They pick invoices in the overdue pick of RegisterVindicationWindows.
// GUI thread only.
namespace Clientaccountingdocs {

class TInterestNoteWnd;

void RegisterInterestNoteWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new interest note in the window over caller, by default the window's owner; the id it was
// saved with, 0 when nothing was saved.
std::uint32_t NewInterestNoteDocument(TInterestNoteWnd& window, QWidget* caller = nullptr);
// Opens a copy of the saved interest note of the id likewise; the copy's id, 0 when not saved.
std::uint32_t CloneInterestNoteDocument(TInterestNoteWnd& window, std::uint32_t id, QWidget* caller = nullptr);

} // namespace Clientaccountingdocs
