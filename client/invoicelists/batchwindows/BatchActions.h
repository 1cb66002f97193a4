#pragma once

#include <vector>

class QAction;
class QMenu;
class QObject;

// The invoices list's batch commands: the submenus "Print documents" (popPrintDocuments) and "Save
// documents (PDF)" (popSaveDocuments), each with Original, Copy, Original + copy and Setup...;
// the quick items need a selected row, the Setup items are always enabled. Texts from section
// INVOICESLISTWND; errors of a command are shown, not raised. GUI thread only.
namespace Clientinvoicelists {

class TInvoicesBatchOutput;

class TBatchActions
{
public:
    // The actions are children of owner.
    TBatchActions(TInvoicesBatchOutput& batch, QObject& owner);

    // A separator and the two submenus at the end of menu.
    void AddMenusTo(QMenu& menu);
    void UpdateActions(int selectedRows);
    void ApplyTexts();

    // In the order of the menus: the four print items, then the four save items.
    const std::vector<QAction*>& Actions() const { return FActions; }

private:
    std::vector<QAction*> FActions;
    std::vector<QMenu*> FMenus;
};

} // namespace Clientinvoicelists
