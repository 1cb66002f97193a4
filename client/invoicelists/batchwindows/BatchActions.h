#pragma once

#include <vector>

class QAction;
class QObject;

// The invoices list's batch commands, the items of its submenus "Print documents" and "Save
// documents (PDF)": Original, Copy, Original + copy and Setup... of each, named as the list declares
// them; the quick items need a selected row, the Setup items are always enabled. Texts from section
// INVOICESLISTWND; errors of a command are shown, not raised. GUI thread only.
namespace Clientinvoicelists {

class TInvoicesBatchOutput;

class TBatchActions
{
public:
    // The actions are children of owner.
    TBatchActions(TInvoicesBatchOutput& batch, QObject& owner);

    void UpdateActions(int selectedRows);
    void ApplyTexts();

    // In the order of the menus: the four print items, then the four save items.
    const std::vector<QAction*>& Actions() const { return FActions; }

private:
    std::vector<QAction*> FActions;
};

} // namespace Clientinvoicelists
