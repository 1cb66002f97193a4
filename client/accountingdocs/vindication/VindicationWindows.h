#pragma once

#include <cstdint>

class QWidget;

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The vindication windows in the program's window registry: the overdue invoices pick and the
// reminder window, opened with a kind (14 a payment reminder, 15 a demand for payment) for a new
// document with the company's defaults, made by the reminder factory and saved by the window.
// GUI thread only.
namespace Clientaccountingdocs {

class TReminderWnd;

void RegisterVindicationWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new reminder or demand of the kind in the window over caller, by default the window's
// owner; the id it was saved with, 0 when nothing was saved.
std::uint32_t NewReminderDocument(TReminderWnd& window, std::uint32_t kind, QWidget* caller = nullptr);

} // namespace Clientaccountingdocs
