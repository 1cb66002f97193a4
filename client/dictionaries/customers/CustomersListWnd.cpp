#include "client/dictionaries/customers/CustomersListWnd.h"

#include "client/dictionaries/customers/CustomerCells.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>
#include <QPushButton>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr Velmocommons::TListFilter CustomersListFilters[] = {
    {TListFilterKind::Own, "BView"},
    {TListFilterKind::Text, "NameFilter", CustomerNameColumn, 2},
    {TListFilterKind::Text, "AddressFilter", CustomerAddressColumn, 2},
    {TListFilterKind::Text, "VatNumberFilter", CustomerVatNumberColumn, 2},
    {TListFilterKind::Text, "PeselFilter", CustomerPeselColumn, 2},
    {TListFilterKind::Search, "SearchPanel", 0, 1},
};
constexpr Velmocommons::TCommand CustomersListCommands[] = {
    OwnAction("ARegon"),
    Menu("PopupMenu"),
    Put("AOpen", "PopupMenu"),
    Put("AAdd", "PopupMenu"),
    Put("ARegon", "PopupMenu"),
    Put("ADelete", "PopupMenu"),
    Put("ASelectAll", "PopupMenu"),
    Panel("FiltersPanel", "Top"),
    Put("BView", "FiltersPanel"),
    Put("NameFilter", "FiltersPanel"),
    Put("AddressFilter", "FiltersPanel"),
    Put("VatNumberFilter", "FiltersPanel"),
    Put("PeselFilter", "FiltersPanel"),
    Panel("Panel2", "Bottom"),
    Button("BAdd", "Panel2", "AAdd"),
    MenuButton("BMenu", "Panel2", "PopupMenu"),
    Put("SearchPanel", "Panel2"),
    Button("BRefresh", "Panel2", "ARefresh"),
};
constexpr Velmocommons::TListWindowSpec CustomersListSpec{
    .Name = "CustomersListWnd",
    .Section = "CUSTOMERSLISTWND",
    .View = Protocol::ListViews::Customers,
    .Filters = CustomersListFilters,
    .Commands = CustomersListCommands,
    .AlignByType = true,
    .NavyText = true,
    .CountedCaption = true,
    .DrawCell = DrawCustomerCell,
};

} // namespace

TCustomersListWnd::TCustomersListWnd(Clientcommons::TServerConnection& connection,
                                     Velmocommons::TObjectEditor& editor, TCustomersListViewWnd& view,
                                     QWidget* parent)
    : TDeclaredListWindow(CustomersListSpec, connection, &editor, parent), FView(view)
{
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) {
        TCustomersQuery query = CustomersListQuery(Clientsettings::Settings().CustomersListView);
        FParameters = std::move(query.parameters);
        Query.SetParameters(&FParameters);
        Frame().ColumnLayout = std::move(query.widths);
    };
    Build();
    AdjustCustomerFilters(*this);
    Action("ARegon")->setVisible(false);
    connect(Action("ARegon"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { AddExternal(); }); });
}

QWidget* TCustomersListWnd::MakeOwnPart(std::string_view, QWidget& panel)
{
    FViewButton = new QPushButton(&panel);
    FViewButton->setAutoDefault(false);
    connect(FViewButton, &QPushButton::clicked, this, &TCustomersListWnd::ChangeView);
    return FViewButton;
}

void TCustomersListWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    if (FViewButton != nullptr) {
        FViewButton->setText(Text("BView"));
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

void TCustomersListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    if (ActionOpen != nullptr) {
        ActionOpen->setEnabled(Frame().GetSelectedCount() == 1);
    }
    if (QWidget* pesel = Part("PeselFilter")) {
        pesel->setVisible(Query.result.IndexOfColumn(CustomerPeselColumn) >= 0);
    }
}

void TCustomersListWnd::ChangeView()
{
    if (FView.ChooseAt(*FViewButton)) {
        const Velmocommons::TWaitCursor wait;
        RefreshList();
    }
}

} // namespace Clientdictionaries
