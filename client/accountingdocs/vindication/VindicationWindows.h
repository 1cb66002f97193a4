#pragma once

#include <cstdint>

class QWidget;

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The vindication windows in the program's window registry: the overdue invoices pick, the
// reminder window, opened with a kind (14 a payment reminder, 15 a demand for payment), and the
// interest note window, each for a new document with the company's defaults, made by the
// document factory and saved by the window, and the lists of the saved reminders and interest
// notes. GUI thread only.
namespace Clientaccountingdocs {

class TInterestNoteWnd;
class TReminderWnd;

void RegisterVindicationWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new reminder or demand of the kind in the window over caller, by default the window's
// owner; the id it was saved with, 0 when nothing was saved.
std::uint32_t NewReminderDocument(TReminderWnd& window, std::uint32_t kind, QWidget* caller = nullptr);
// Opens a copy of the saved reminder or demand of the id likewise; the copy's id, 0 when not saved.
std::uint32_t CloneReminderDocument(TReminderWnd& window, std::uint32_t id, QWidget* caller = nullptr);
// Opens a new interest note in the window likewise.
std::uint32_t NewInterestNoteDocument(TInterestNoteWnd& window, QWidget* caller = nullptr);
// Opens a copy of the saved interest note of the id likewise; the copy's id, 0 when not saved.
std::uint32_t CloneInterestNoteDocument(TInterestNoteWnd& window, std::uint32_t id, QWidget* caller = nullptr);

} // namespace Clientaccountingdocs
