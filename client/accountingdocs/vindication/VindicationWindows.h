#pragma once

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// What the vindication documents' windows share in the program's window registry: the overdue
// invoices pick, which the reminder and interest note windows fill their rows from
// (RegisterReminderWindows, RegisterInterestNoteWindows). GUI thread only.
namespace Clientaccountingdocs {

void RegisterVindicationWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientaccountingdocs
