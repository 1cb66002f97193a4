/*
 * Shows customers for picking, narrowed to one search column and one range of relations that the
 * caller sets. PickOne stores both before the dialog opens; PrepareQuery carries them into the
 * filters and the relation list, and BeforeQueryExecute builds the query from the column and from
 * whatever range the user has selected since. FPreparing separates the two sources of change, so
 * that setting up the window does not start queries as a user's choice does. CustomerNames reads
 * the same list without touching the window's own query.
 */
#include "client/dictionaries/customers/CustomersPickWnd.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/customers/CustomerCells.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr Velmocommons::TListFilter CustomersPickFilters[] = {
    {TListFilterKind::Text, "NameFilter", CustomerNameColumn, 2},
    {TListFilterKind::Text, "VatNumberFilter", CustomerVatNumberColumn, 2},
    {TListFilterKind::Text, "PESELFilter", CustomerPeselColumn, 2},
    {TListFilterKind::Own, "LCustomerRelation"},
    {TListFilterKind::Own, "CustomerRelationsRangeFrame"},
    {TListFilterKind::Own, "BView"},
};
constexpr auto CustomersPickCommands = Table(
    OwnAction("ARegon"),
    PanelOf("Panel1", "Top", {"NameFilter", "VatNumberFilter", "PESELFilter", "LCustomerRelation",
                              "CustomerRelationsRangeFrame", "BView"}),
    Panel("Panel2", "Bottom"),
    Button("Button2", "Panel2", "AAdd"),
    Button("BRegon", "Panel2", "ARegon"),
    Button("Button1", "Panel2", "ARefresh"),
    Gap("Panel2"),
    Button("BPick", "Panel2", "APick", true),
    Button("BCancel", "Panel2", "ACancel")
);
constexpr Velmocommons::TListWindowSpec CustomersPickSpec{
    .Name = "CustomersPickWnd",
    .Section = "CUSTOMERSPICKWND",
    .View = Protocol::ListViews::CustomersPick,
    .Filters = CustomersPickFilters,
    .Commands = CustomersPickCommands,
    .Pick = true,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawCustomerCell,
};

} // namespace

TCustomersPickWnd::TCustomersPickWnd(Clientcommons::TServerConnection& connection,
                                     Velmocommons::TObjectEditor& editor, TCustomersListViewWnd& view,
                                     QWidget* parent)
    : TDeclaredListWindow(CustomersPickSpec, connection, &editor, parent), FView(view)
{
    // The hook is set before Build(), so it is in place whenever the first query runs.
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { BeforeQueryExecute(); };
    setMinimumSize(600, 360);
    // Build() is called from this constructor because a call from the base constructor could not
    // reach the MakeOwnPart override.
    Build();
    AdjustCustomerFilters(*this);
    connect(Action("ARegon"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { AddExternal(); }); });
    Part("BRegon")->hide();
}

QWidget* TCustomersPickWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "LCustomerRelation") {
        FRelationLabel = new QLabel(QStringLiteral("Rodzaj:"), &panel);
        return FRelationLabel;
    }
    if (name == "CustomerRelationsRangeFrame") {
        FRelations = new TCustomerRelationsRangeFrame(&panel);
        // The label must exist by now, so LCustomerRelation has to stay ahead of the relation
        // frame in the tables above.
        FRelationLabel->setBuddy(&FRelations->CBDictionary());
        FRelations->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) {
            // Selecting the range in PrepareQuery also counts as a change; without this test it
            // would start a refresh in the middle of the preparation.
            if (!FPreparing) {
                RefreshList();
            }
        };
        return FRelations;
    }
    // Any other name ends up here; BView is the one remaining entry of kind Own.
    FViewButton = new QPushButton(QStringLiteral("Widok..."), &panel);
    // A push button in a dialog is an auto-default one, and Enter could then open the view choice
    // instead of picking.
    FViewButton->setAutoDefault(false);
    connect(FViewButton, &QPushButton::clicked, this, &TCustomersPickWnd::ChangeView);
    return FViewButton;
}

void TCustomersPickWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    if (FRelations != nullptr) {
        FRelations->Rebuild(true);
    }
}

void TCustomersPickWnd::SetRegonSource(TNewCustomerSource source)
{
    FRegonSource = std::move(source);
    Part("BRegon")->setVisible(static_cast<bool>(FRegonSource));
}

std::unique_ptr<Datacore::TBasicDataObject> TCustomersPickWnd::GetExternalObject()
{
    return FRegonSource ? FRegonSource(*this) : nullptr;
}

// Null for a column without a text filter, which showEvent allows for. PrepareQuery asks only for
// the three columns that the table holds.
Listcontrols::TListAutoSearchFilterWnd* TCustomersPickWnd::FilterOf(std::uint32_t column) const
{
    for (const Velmocommons::TListFilter& filter : CustomersPickFilters) {
        if (filter.Kind == TListFilterKind::Text && filter.Column == column) {
            return TextFilter(filter.Name);
        }
    }
    return nullptr;
}

// Brings the window back to a clean start for each pick: the three typed filters are emptied and
// switched off, and only the one on SearchColumn stays visible. For a search by VAT number the
// name and PESEL fields are hidden.
void TCustomersPickWnd::PrepareQuery()
{
    FPreparing = true;
    // The destructor lowers the flag on every way out, exceptions included. It runs after the base
    // call below, so changes made there are ignored too.
    struct TDone
    {
        bool& flag;
        ~TDone() { flag = false; }
    } done{FPreparing};
    for (const std::uint32_t column : {CustomerNameColumn, CustomerVatNumberColumn, CustomerPeselColumn}) {
        Listcontrols::TListAutoSearchFilterWnd* window = FilterOf(column);
        window->SelectValue(QString());
        Filters().Filters().SetColumnFilter(column, QString(), false);
        window->parentWidget()->setVisible(column == SearchColumn);
    }
    // The filter is switched on only for a column that customers can be searched by; with another
    // one all three stay off.
    if (IsCustomerSearchColumn(SearchColumn)) {
        Filters().Filters().SetColumnFilter(SearchColumn, QString(), true);
    }
    FRelations->SelectValue(RelationRange);
    TDeclaredListWindow::PrepareQuery();
}

void TCustomersPickWnd::BeforeQueryExecute()
{
    // A negative selection counts as 0, where a bare cast would make -1 into 4294967295.
    const auto range =
        static_cast<std::uint32_t>(std::max(0, FRelations->GetSelectedValue()));
    TCustomersQuery query =
        CustomersPickQuery(Companysettings::Settings().CustomersListView, SearchColumn, range);
    FParameters = std::move(query.parameters);
    Query.SetParameters(&FParameters);
    Frame().ColumnLayout = std::move(query.widths);
}

void TCustomersPickWnd::ChangeView()
{
    if (FView.ChooseAt(*FViewButton)) {
        RefreshList();
    }
}

std::optional<std::uint32_t> TCustomersPickWnd::PickOne(QWidget& caller, std::uint32_t searchColumn,
                                                        int range)
{
    // Both fields are set before the dialog is run, since PrepareQuery and showEvent read them.
    SearchColumn = searchColumn;
    RelationRange = range;
    return Velmocommons::PickOneKey(*this, caller, QStringLiteral("CustomersPickHost"), QSize(860, 440));
}

// Runs a separate query under the window's query id, so the rows and filters on screen stay as
// they are. It asks for the basic view whatever the user's setting, as only id and name are
// needed.
std::vector<TCustomersPickWnd::TNamedCustomer> TCustomersPickWnd::CustomerNames(int range)
{
    Datacore::TSelectQuery names;
    names.SetQueryId(Query.GetQueryId());
    // Kept in a local variable until the end of the method, because the query is given its address
    // and not the values.
    const std::vector<std::string> parameters =
        CustomersPickQuery(BasicCustomersView, CustomerNameColumn, static_cast<std::uint32_t>(std::max(0, range)))
            .parameters;
    names.SetParameters(&parameters);
    names.SetOrderByColumn(CustomerNameColumn);
    Frame().Store().Select(names);
    const int idAt = names.result.IndexOfColumn(CustomerIdColumn);
    const int nameAt = names.result.IndexOfColumn(CustomerNameColumn);
    std::vector<TNamedCustomer> customers;
    // Without either column no row can be read, and the list comes back empty.
    if (idAt < 0 || nameAt < 0)
        return customers;
    for (int row = 0; row < names.result.GetRecordCount(); ++row) {
        const Datacore::TSelectRecord& record = *names.result.GetRecord(row);
        customers.push_back({record.GetField(idAt)->AsUnsigned(), record.GetField(nameAt)->AsUtf8()});
    }
    return customers;
}

// Focus is set after the base class has handled the show, so that typing goes straight into the
// visible search field.
void TCustomersPickWnd::showEvent(QShowEvent* event)
{
    TDeclaredListWindow::showEvent(event);
    if (Listcontrols::TListAutoSearchFilterWnd* window = FilterOf(SearchColumn)) {
        window->ValueEdit()->setFocus();
    }
}

} // namespace Clientdictionaries
