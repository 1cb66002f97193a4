/*
 * Lists the stored invoice cycles and adds new ones, either from a chosen document kind or as a
 * copy of the selected row. A constant table declares the commands, menu and buttons, and the
 * constructor connects the two that this window handles itself. Both build a context around the
 * one editor window and an object store, and both end in ShowSaved with the resulting id.
 */
#include "client/sales/cycles/InvoiceCyclesListWnd.h"

#include "client/commons/documentfactories/CycleDocuments.h"
#include "client/commons/documentfactories/DictionaryClones.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/commons/store/ObjectStore.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/sales/cycles/InvoiceCycleCreateWnd.h"
#include "client/sales/cycles/InvoiceCycleWnd.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>

namespace Clientsales {

namespace {

namespace Rows = Velmocommons::ListCommands;

// Actions are tied together by name: the strings in the menu and buttons, and those given to
// Action() in the constructor and UpdateActions, must match. ANew and AClone are declared as this
// window's own, and the constructor connects them.
constexpr auto CyclesCommands = Rows::Table(
    Rows::OwnAction("ANew"),
    Rows::OwnAction("AClone"),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "-", "ASelectAll", "ADelete"}),
    Rows::Panel("Panel1", "Bottom"),
    Rows::Button("BNew", "Panel1", "ANew"),
    Rows::MenuButton("BMenu", "Panel1", "PopupMenu"),
    Rows::Gap("Panel1"),
    Rows::Button("BRefresh", "Panel1", "ARefresh")
);
constexpr Velmocommons::TListWindowSpec CyclesSpec{
    .Name = "InvoiceCyclesListWnd",
    .Section = "INVOICECYCLESLISTWND",
    .View = Protocol::ListViews::InvoiceCycles,
    .Commands = CyclesCommands,
    .AlignByType = true,
    .NavyText = true,
};

} // namespace

TInvoiceCyclesListWnd::TInvoiceCyclesListWnd(Clientcommons::TServerConnection& connection,
                                             Companysettings::TMySettings& settings, TInvoiceCycleWnd& editor,
                                             TInvoiceCycleCreateWnd& kindChoice, QWidget* parent)
    : TDeclaredListWindow(CyclesSpec, connection, &editor, parent), FSettings(settings), FEditor(editor),
      FKindChoice(kindChoice)
{
    // One entry for each column of the view, all with the value 2; the size is taken from the
    // view, so it follows when columns are added.
    Frame().ColumnDecimals.assign(CyclesSpec.View.Columns.size(), 2);
    setMinimumWidth(640);
    Build();
    connect(Action("ANew"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { NewCycle(); }); });
    connect(Action("AClone"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { CloneSelected(); }); });
}

TInvoiceCyclesListWnd::~TInvoiceCyclesListWnd() = default;

void TInvoiceCyclesListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    // Set after the base class has updated its actions, so this rule has the last word: one
    // selected row enables cloning, none or several disable it.
    Action("AClone")->setEnabled(Frame().SelectedKeys().size() == 1);
}

void TInvoiceCyclesListWnd::NewCycle()
{
    if (FKindChoice.exec() != QDialog::Accepted)
        return;
    Velmocommons::TWindowDocumentEditor editor(FEditor, this);
    Clientcommons::TObjectStore store(Connection());
    const Clientcommons::TFactoryContext context{
        FSettings, editor, store, Clientcommons::CompanyCountryRule(), &Gxdataspace::Currencies(), 0};
    // The cycle is a member, so it outlives this call and is freed when the next new cycle
    // replaces it. The editor lets go of its pointer when it hides, so it does not hold on to the
    // replaced one.
    FNewCycle = std::make_unique<Gxdataspace::TInvoiceCycle>();
    // The kind can be 0 when no button was checked. A false result ends the command before the
    // editor opens.
    if (!Clientcommons::InitCycleInvoice(*FNewCycle, FKindChoice.GetChosenDocumentType(), context))
        return;
    ShowSaved(Clientcommons::EditObjectModal(editor, *FNewCycle));
}

void TInvoiceCyclesListWnd::CloneSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    if (keys.size() != 1)
        return;
    Gxdataspace::TInvoiceCycle source;
    // The list's keys are 64-bit and object ids 32-bit, hence the cast. Only the id is set here;
    // Load fills in the rest, so it has to come before the cloning.
    source.SetId(static_cast<std::uint32_t>(keys.front()));
    Clientcommons::TObjectStore store(Connection());
    store.Load(source, Clientcommons::TLoadMode::Read);
    Velmocommons::TWindowDocumentEditor editor(FEditor, this);
    const Clientcommons::TFactoryContext context{
        FSettings, editor, store, Clientcommons::CompanyCountryRule(), &Gxdataspace::Currencies(), 0};
    ShowSaved(Clientcommons::CloneInvoiceCycleObject(source, context));
}

void TInvoiceCyclesListWnd::ShowSaved(std::uint32_t id)
{
    // An id of 0 means that there is no saved cycle to show, so the rows and the selection stay as
    // they are.
    if (id == 0)
        return;
    // The refresh comes first, because a new cycle has no row to select until the list is read
    // again.
    RefreshList();
    Frame().SelectByKey(id);
}

} // namespace Clientsales
