/*
 * Describes the customers list as tables of filters and commands, from which the base window
 * builds its parts, and adds what the customers need on top. Each query takes its parameters and
 * column widths from the view setting just before it runs, so a change of view needs only a
 * refresh. The table of customer documents feeds three places that must agree: the commands of the
 * window, the handlers connected in the constructor and the enabling in UpdateActions.
 * StartDocument then turns one selected row into a loaded customer and passes it to the document's
 * factory.
 */
#include "client/dictionaries/customers/CustomersListWnd.h"

#include "client/dictionaries/customers/CustomerCells.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>
#include <QMenu>

#include <vector>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr Velmocommons::TListFilter CustomersListFilters[] = {
    {TListFilterKind::Text, "NameFilter", CustomerNameColumn, 2},
    {TListFilterKind::Text, "AddressFilter", CustomerAddressColumn, 2},
    {TListFilterKind::Text, "VatNumberFilter", CustomerVatNumberColumn, 2},
    {TListFilterKind::Text, "PeselFilter", CustomerPeselColumn, 2},
    {TListFilterKind::Search, "SearchPanel", 0, 1},
};
// The documents' commands (CustomerListDocuments) follow ARegon.
constexpr TCommand LeadingCommand = OwnAction("ARegon");
// Menus, panels and buttons refer to actions and parts by name, so a renamed action has to be
// renamed here too. popIssue appears as an entry of PopupMenu and so opens as its submenu.
constexpr auto TrailingCommands = Table(
    OwnAction("AView"),
    MenuOf("PopupMenu", {"AOpen", "AAdd", "ARegon", "ADelete", "ASelectAll", "-", "popIssue", "ANewOrder",
                         "ANewSupply"}),
    MenuOf("popIssue", {"ANewVAT", "ANewVATMP", "ANewVATRR", "ANewMargin", "ANewReceipt", "-", "ANewCrt",
                        "ANewInternal", "ANewProForma", "-", "ANewKP", "ANewKW", "ANewRemittance", "-",
                        "ANewAccountingNote", "-", "ANewReminder", "ANewDemand", "ANewInterestNote", "-",
                        "ANewGDN", "ANewGDNCrt", "ANewGRN", "ANewGRNCrt"}),
    Panel("FiltersPanel", "Top"),
    CaptionedButton("BView", "FiltersPanel", "AView"),
    Put("NameFilter", "FiltersPanel"),
    Put("AddressFilter", "FiltersPanel"),
    Put("VatNumberFilter", "FiltersPanel"),
    Put("PeselFilter", "FiltersPanel"),
    Panel("Panel2", "Bottom"),
    Button("BAdd", "Panel2", "AAdd"),
    MenuButton("BMenu", "Panel2", "PopupMenu"),
    Put("SearchPanel", "Panel2"),
    Button("BRefresh", "Panel2", "ARefresh")
);
// Joins the fixed commands with one action for each document. With three documents the result is
// ARegon, the three document actions, then AView and the rest, so the actions stand before the
// menu that names them.
std::vector<TCommand> CustomersListCommands()
{
    std::vector<TCommand> commands{LeadingCommand};
    for (const TListDocument& document : CustomerListDocuments())
        commands.push_back(OwnAction(document.action));
    commands.insert(commands.end(), TrailingCommands.begin(), TrailingCommands.end());
    return commands;
}

// Made at first use: the documents' rows are made at start-up in another file.
const Velmocommons::TListWindowSpec& CustomersListSpec()
{
    // The vector is static like the spec, which refers to its elements and would otherwise be left
    // pointing at freed memory.
    static const std::vector<TCommand> commands = CustomersListCommands();
    static const Velmocommons::TListWindowSpec spec{
        .Name = "CustomersListWnd",
        .Section = "CUSTOMERSLISTWND",
        .View = Protocol::ListViews::Customers,
        .Filters = CustomersListFilters,
        .Commands = commands,
        .AlignByType = true,
        .NavyText = true,
        .CountedCaption = true,
        .DrawCell = DrawCustomerCell,
    };
    return spec;
}

} // namespace

TCustomersListWnd::TCustomersListWnd(Clientcommons::TServerConnection& connection,
                                     Velmocommons::TObjectEditor& editor, TCustomersListViewWnd& view,
                                     QWidget* parent)
    : TDeclaredListWindow(CustomersListSpec(), connection, &editor, parent), FView(view)
{
    // The parameters move into a member because the query receives their address, while the local
    // result is gone when the hook returns. The widths come from the same result, so columns and
    // data belong to one view.
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) {
        TCustomersQuery query = CustomersListQuery(Companysettings::Settings().CustomersListView);
        FParameters = std::move(query.parameters);
        Query.SetParameters(&FParameters);
        Frame().ColumnLayout = std::move(query.widths);
    };
    Build();
    AdjustCustomerFilters(*this);
    // The handlers run inside RunGuarded because an exception must not travel through Qt's signal
    // delivery.
    connect(Action("AView"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { ChangeView(); }); });
    Action("ARegon")->setVisible(false);
    connect(Action("ARegon"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { AddExternal(); }); });
    for (const TListDocument& document : CustomerListDocuments()) {
        // The handler keeps a reference to the document's row, so the table must outlive the
        // window. The temporary string supplies the terminated name and lives until the whole
        // connect call is done.
        connect(Action(std::string(document.action).c_str()), &QAction::triggered, this,
                [this, &document] { Velmocommons::RunGuarded([this, &document] { StartDocument(document); }); });
    }
}

void TCustomersListWnd::StartDocument(const TListDocument& document)
{
    // Exactly one selected row is required, which also makes front() below valid.
    if (Documents == nullptr || Frame().GetSelectedCount() != 1) {
        return;
    }
    Gxdataspace::TCustomer customer;
    customer.SetId(static_cast<std::uint32_t>(Frame().KeyOf(*Frame().SelectedRecords().front())));
    // The row carries only the columns of the view, so the customer is loaded by its key before
    // the relation is checked or a document filled from it.
    Clientcommons::TObjectStore(Connection()).Load(customer, Clientcommons::TLoadMode::Read);
    // The question is asked only for a supply whose customer's relation calls for it, and before
    // Make, so that declining leaves nothing to undo.
    if (document.factory == Clientcommons::TDocumentFactory::Supply &&
        SupplyNeedsSupplierPrompt(customer.Prop<"relation">().GetValue()) &&
        !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(CustomersListSpec().Section, "NoSupplierSupplyPrompt"))) {
        return;
    }
    // The factory callback borrows the local customer and therefore has to run before Make
    // returns.
    const std::uint32_t id = Documents->Make(*this, [&document, &customer](const Clientcommons::TFactoryContext& context) {
        return StartListDocument(document, &customer, nullptr, context);
    });
    // An id of 0 means that no document was saved, and no document list is brought up.
    if (id != 0) {
        Documents->ShowSaved(document.listWindow, *this);
    }
}

void TCustomersListWnd::SetRegonSource(TNewCustomerSource source)
{
    FRegonSource = std::move(source);
    Action("ARegon")->setVisible(static_cast<bool>(FRegonSource));
}

std::unique_ptr<Datacore::TBasicDataObject> TCustomersListWnd::GetExternalObject()
{
    return FRegonSource ? FRegonSource(*this) : nullptr;
}

// The base class goes first, so that the stricter rule for opening, exactly one row, has the last
// word.
void TCustomersListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    if (ActionOpen != nullptr) {
        ActionOpen->setEnabled(Frame().GetSelectedCount() == 1);
    }
    const int selected = Frame().GetSelectedCount();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    for (const TListDocument& document : CustomerListDocuments()) {
        const bool registered = Documents != nullptr && Documents->Has(document.typeId);
        Action(std::string(document.action).c_str())
            ->setEnabled(ListDocumentEnabled(document, registered, selected, false, user));
    }
    if (QMenu* issue = MenuNamed("popIssue")) {
        issue->setEnabled(selected == 1);
    }
    // The column is looked up in the last result, not in the setting, so the filter appears or
    // goes only once data of the new view has arrived.
    if (QWidget* pesel = Part("PeselFilter")) {
        pesel->setVisible(Query.result.IndexOfColumn(CustomerPeselColumn) >= 0);
    }
}

void TCustomersListWnd::ChangeView()
{
    if (FView.ChooseAt(*Part("BView"))) {
        // The wait cursor starts after the dialog has closed and ends with this block, also when
        // the refresh throws.
        const Velmocommons::TWaitCursor wait;
        RefreshList();
    }
}

} // namespace Clientdictionaries
