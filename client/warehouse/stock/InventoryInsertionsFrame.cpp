/*
 * Makes the rows delete-only and puts a question before each deletion that is not part of an
 * update; the base class hears of it only after a yes.
 */
#include "client/warehouse/stock/InventoryInsertionsFrame.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientwarehouse {

TInventoryInsertionsFrame::TInventoryInsertionsFrame(QWidget* parent)
    : TDeclaredItemsFrame(InventoryInsertionsSpec(), parent)
{
    // The rows are the caller's products only; a row goes by its own button.
    Listcontrols::TSmartListView& list = ListView();
    list.AllowUp = false;
    list.AllowDown = false;
    list.AllowDelete = true;
    // Off because ItemDeleting asks the question itself.
    list.DeleteConfirmation = false;
}

void TInventoryInsertionsFrame::ItemDeleting(TItem& item, bool& allow)
{
    // While Updating() is true the deletion passes without a question.
    if (!Updating() && !Velmocommons::ConfirmDeleteMsg(Velmocommons::GTL_LngStr(Spec().Section, "DeletePrompt"))) {
        allow = false;
        return;
    }
    TDeclaredItemsFrame::ItemDeleting(item, allow);
}

} // namespace Clientwarehouse
