/*
 * Declares the window's commands and list spec as constant tables and adds cloning, the one action
 * handled here. The constructor has the base class build the window from the spec and then
 * connects AClone, which UpdateActions enables for a single selected row. CloneSelected loads that
 * price list, passes it to the clone factory with an adapter that shows the shared editor window,
 * and on a nonzero id refreshes the list and selects the new row.
 */
#include "client/dictionaries/pricelists/PriceListsListWnd.h"

#include "client/commons/documentfactories/DictionaryClones.h"
#include "client/commons/factories/DocumentEditor.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/pricelists/PriceListWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;

constexpr Clientcommons::TCommand PriceListsCommands[] = {
    OwnAction("AClone"),
    Menu("PopupMenu"),        Put("AOpen", "PopupMenu"),          Put("AClone", "PopupMenu"),
    Gap("PopupMenu"),         Put("ASelectAll", "PopupMenu"),     Put("ADelete", "PopupMenu"),
    Panel("Panel1", "Bottom"), Button("BNew", "Panel1", "AAdd"),  MenuButton("BMenu", "Panel1", "PopupMenu"),
    Gap("Panel1"),            Button("BRefresh", "Panel1", "ARefresh"),
};
constexpr Velmocommons::TListWindowSpec PriceListsSpec{
    .Name = "PriceListsListWnd",
    .Section = "PRICELISTSLISTWND",
    .View = Protocol::ListViews::PriceLists,
    .Filters = {},
    .Commands = PriceListsCommands,
    .NavyText = true,
};

// Shows the clone in the price list window as a new object to save.
class TCloneEditor : public Clientcommons::TDocumentEditor
{
public:
    TCloneEditor(TPriceListWnd& window, QWidget& caller) : FWindow(window), FCaller(caller) {}
    // Called back by the clone factory with the copy it made. The edit mode is ignored, and id
    // only fills the window's parameter: the factory gets nothing but the bool from here.
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode /*mode*/) override
    {
        std::int64_t id = 0;
        return FWindow.AddExternalObject(FCaller, object, id);
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

private:
    TPriceListWnd& FWindow;
    QWidget& FCaller;
};

} // namespace

TPriceListsListWnd::TPriceListsListWnd(Clientcommons::TServerConnection& connection,
                                       Companysettings::TMySettings& settings, TPriceListWnd& editor, QWidget* parent)
    : TDeclaredListWindow(PriceListsSpec, connection, &editor, parent), FSettings(settings), FEditor(editor)
{
    Frame().ColumnDecimals = {2, 2, 2};
    Build();
    connect(Action("AClone"), &QAction::triggered, this, Velmocommons::Guarded(this, &TPriceListsListWnd::CloneSelected));
}

void TPriceListsListWnd::UpdateActions()
{
    // The base class goes first, so the rule for AClone below has the last word.
    TDeclaredListWindow::UpdateActions();
    Action("AClone")->setEnabled(Frame().SelectedKeys().size() == 1);
}

void TPriceListsListWnd::CloneSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    // Checked again here because the method is public and can be called whatever the action's
    // state; no key or several keys do nothing.
    if (keys.size() != 1)
        return;
    Gxdataspace::TPriceList source;
    source.SetId(static_cast<std::uint32_t>(keys.front()));
    Clientcommons::TObjectStore store(Connection());
    store.Load(source, Clientcommons::TLoadMode::Read);
    TCloneEditor editor(FEditor, *this);
    const Clientcommons::TFactoryContext context{FSettings, editor, store, [](Gxdataspace::TCustomer*) {},
                                                 nullptr,   0};
    const std::uint32_t id = Clientcommons::ClonePriceListObject(source, context);
    // Zero means there is no new price list to show, so the list and its selection stay untouched.
    if (id == 0)
        return;
    // The new row is not in the list until it is queried again, so the refresh has to come before
    // the selection.
    RefreshList();
    Frame().SelectByKey(id);
}

} // namespace Clientdictionaries
