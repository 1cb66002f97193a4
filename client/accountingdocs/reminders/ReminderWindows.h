#pragma once

#include <cstdint>

class QWidget;

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The reminders' windows in the program's window registry: the reminder window, opened with a kind
// (14 a payment reminder, 15 a demand for payment) for a new document with the company's defaults,
// made by the document factory and saved by the window, and the saved reminders' list. They pick
// invoices in the overdue pick of RegisterVindicationWindows. GUI thread only.
namespace Clientaccountingdocs {

class TReminderWnd;

void RegisterReminderWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new reminder or demand of the kind in the window over caller, by default the window's
// owner; the id it was saved with, 0 when nothing was saved.
std::uint32_t NewReminderDocument(TReminderWnd& window, std::uint32_t kind, QWidget* caller = nullptr);
// Opens a copy of the saved reminder or demand of the id likewise; the copy's id, 0 when not saved.
std::uint32_t CloneReminderDocument(TReminderWnd& window, std::uint32_t id, QWidget* caller = nullptr);

} // namespace Clientaccountingdocs
