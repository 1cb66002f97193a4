/*
 * Shows the products as a declared list window: tables at the top describe its filters, commands
 * and menus, and the class adds the handlers. The scope tabs feed the query through
 * OnBeforeExecute, so a refresh reads the tab current at that moment. The commands work on the
 * selected records, passing them to the stock commands, the supplier dialog or the document
 * factory, and stock and supplier changes end in a refresh. UpdateActions ties what is offered to
 * the selection, the user's rights and what the program has registered.
 */
#include "client/dictionaries/products/ProductsListWnd.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductCells.h"
#include "client/dictionaries/products/ProductStockCommands.h"
#include "client/dictionaries/products/ProductToSupplierAssignmentsWnd.h"
#include "client/dictionaries/products/SuppliersFilterWnd.h"
#include "client/dictionaries/rules/ProductsListRules.h"
#include "client/dictionaries/rules/SupplierAssignments.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/ValueFilterFrames.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/DictionaryListViews.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>

#include <algorithm>
#include <memory>
#include <vector>

namespace Clientdictionaries {

namespace {

using namespace Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t ListStockItemColumn = Fieldnames::ComputedFieldId<"product_stock_item">();
constexpr std::uint32_t ListSuppliersColumn = Fieldnames::ComputedFieldId<"product_suppliers">();
constexpr std::uint32_t ListFiscalColumn = Fieldnames::ColumnId<Gxdataspace::TProduct, "fiscal">();

// The tabs' entry is of the window's own kind and is made by MakeOwnPart, while the suppliers
// filter is built from its frame type and the column it filters.
constexpr Velmocommons::TListFilter ProductsListFilters[] = {
    {TListFilterKind::Own, "TabControl"},
    {.Kind = TListFilterKind::Value,
     .Name = "SuppliersFilter",
     .Column = ListSuppliersColumn,
     .Stretch = 1,
     .MakeFrame = &Velmocommons::MakeValueFilter<TSuppliersFilterFrame>},
};
// The documents' commands (ProductListDocuments) follow these.
constexpr auto LeadingCommands = Table(OwnAction("AMinimumStocks"), OwnAction("AAddToInventory"),
                                       OwnAction("ASuppliers"));
// Menus, panels and buttons refer to actions by name, so a renamed action must be renamed here as
// well. popIssue is an entry of PopupMenu and a menu of its own, which UpdateActions looks up by
// the same name.
constexpr auto TrailingCommands = Table(
    MenuOf("PopupMenu", {"AOpen", "AAdd", "ADelete", "ASelectAll", "-", "popIssue", "ANewOrder", "ANewSupply",
                         "-", "AAddToInventory", "ASuppliers", "AMinimumStocks"}),
    MenuOf("popIssue", {"ANewVAT", "ANewVATMP", "ANewVATRR", "ANewMargin", "ANewReceipt", "-",
                        "ANewFiscalReceipt", "-", "ANewInternal", "ANewProForma", "-", "ANewGDN",
                        "ANewGDNCrt", "ANewGRN", "ANewGRNCrt"}),
    Panel("FiltersPanel", "Top"), Put("TabControl", "FiltersPanel"), Gap("FiltersPanel"),
    Put("SuppliersFilter", "FiltersPanel"),
    Panel("Panel2", "Bottom"), Button("BAdd", "Panel2", "AAdd"), MenuButton("BMenu", "Panel2", "PopupMenu"),
    Gap("Panel2"),           Button("BRefresh", "Panel2", "ARefresh")
);
std::vector<TCommand> ProductsListCommands()
{
    // Three parts in a fixed order: the leading actions, one action for each document, then the
    // menus and buttons that name them.
    std::vector<TCommand> commands(LeadingCommands.begin(), LeadingCommands.end());
    for (const TListDocument& document : ProductListDocuments())
        commands.push_back(OwnAction(document.action));
    commands.insert(commands.end(), TrailingCommands.begin(), TrailingCommands.end());
    return commands;
}

// Made at first use: the documents' rows are made at start-up in another file.
const Velmocommons::TListWindowSpec& ProductsListSpec()
{
    // Static like the spec and made before it, so the commands last as long as the spec that is
    // built from them.
    static const std::vector<TCommand> commands = ProductsListCommands();
    static const Velmocommons::TListWindowSpec spec{
        .Name = "ProductsListWnd",
        .Section = "PRODUCTSLISTWND",
        .View = Protocol::ListViews::Products,
        .Filters = ProductsListFilters,
        .Commands = commands,
        .AlignByType = true,
        .DrawCell = DrawProductCell,
    };
    return spec;
}

} // namespace

TProductsListWnd::TProductsListWnd(Clientcommons::TServerConnection& connection,
                                   Velmocommons::TObjectEditor& editor, QWidget* parent)
    : TDeclaredListWindow(ProductsListSpec(), connection, &editor, parent)
{
    // Runs before each execution, so the parameters follow the tab chosen last. The query gets the
    // address of FParameters, which is why it is a member and not a local of the lambda.
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) {
        FParameters = ProductsListParameters(static_cast<TProductScope>(Scope()));
        Query.SetParameters(&FParameters);
    };
    // The connections below ask for actions by name, so they come after the window has been built
    // from its spec.
    Build();
    connect(Action("AMinimumStocks"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { EditMinimumStocks(); }); });
    connect(Action("AAddToInventory"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { AddToInventory(); }); });
    connect(Action("ASuppliers"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { AssignSuppliers(); }); });
    for (const TListDocument& document : ProductListDocuments()) {
        // The handler keeps a reference to the table's row, so the documents' table must stay in
        // place as long as the window lives. The action's name is copied to a string to get a
        // terminated text for Action.
        connect(Action(std::string(document.action).c_str()), &QAction::triggered, this,
                [this, &document] { Velmocommons::RunGuarded([this, &document] { IssueDocument(document); }); });
    }
}

std::vector<std::optional<std::uint32_t>> TProductsListWnd::SelectedValues(std::uint32_t column) const
{
    std::vector<std::optional<std::uint32_t>> values;
    for (const Datacore::TSelectRecord* record : Frame().SelectedRecords()) {
        const Datacore::TSelectField* field = record->GetField(record->GetOwner()->IndexOfColumn(column));
        // A column missing from the record gives an entry without a value instead of no entry, so
        // the result has one entry for each selected record, in the same order.
        values.push_back(field == nullptr ? std::nullopt : std::optional(field->AsUnsigned()));
    }
    return values;
}

bool TProductsListWnd::MayIssue(const TListDocument& document) const
{
    // A fiscal receipt needs the fiscal flag of every selected product. Flags of 1 and 0 show the
    // error, 1 and unknown refuse without a message, and 1 and 1 pass.
    if (document.factory == Clientcommons::TDocumentFactory::FiscalReceipt) {
        const std::vector<std::optional<std::uint32_t>> fiscal = SelectedValues(ListFiscalColumn);
        if (std::ranges::any_of(fiscal, [](const std::optional<std::uint32_t>& flag) { return !flag.has_value(); })) {
            return false;
        }
        if (std::ranges::any_of(fiscal, [](const std::optional<std::uint32_t>& flag) { return flag == 0u; })) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ProductsListSpec().Section, "ErrorNonFiscalProductsSelected"));
            return false;
        }
    }
    // The conditions stop at the first that holds, so the question appears only for a supply whose
    // products call for it. Answering no refuses the document.
    return document.factory != Clientcommons::TDocumentFactory::Supply ||
           !SupplyNeedsInventoryPrompt(SelectedValues(ListStockItemColumn)) ||
           Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(ProductsListSpec().Section, "NoInventorySupplyPrompt"));
}

void TProductsListWnd::IssueDocument(const TListDocument& document)
{
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    // MayIssue stands last because it can show a message or a question, which makes sense only
    // when there is something to issue.
    if (Documents == nullptr || selected.empty() || !MayIssue(document)) {
        return;
    }
    Gxdataspace::TProductsList products;
    {
        // The block ends the wait cursor before the document is made, while the products stay
        // alive outside it for the factory's lambda. They are loaded for reading and are not
        // locked.
        const Velmocommons::TWaitCursor wait;
        Clientcommons::TObjectStore store(Connection());
        for (const Datacore::TSelectRecord* record : selected) {
            Gxdataspace::TProduct& product = *products.AddNew();
            product.SetId(static_cast<std::uint32_t>(Frame().KeyOf(*record)));
            store.Load(product, Clientcommons::TLoadMode::Read);
        }
    }
    const std::uint32_t id = Documents->Make(*this, [&document, &products](const Clientcommons::TFactoryContext& context) {
        return StartListDocument(document, nullptr, &products, context);
    });
    // An id of 0 means there is no saved document to show, so the documents' list is left alone.
    if (id != 0) {
        Documents->ShowSaved(document.listWindow, *this);
    }
}

std::vector<std::uint32_t> TProductsListWnd::SelectedStockItems() const
{
    std::vector<std::uint32_t> stockItems;
    for (const Datacore::TSelectRecord* record : Frame().SelectedRecords()) {
        const Datacore::TSelectField* field = record->GetField(record->GetOwner()->IndexOfColumn(ListStockItemColumn));
        // Products without a stock item are left out, so the result can be shorter than the
        // selection: values 17, empty, 0 and 23 give 17 and 23.
        if (field != nullptr && !field->IsEmpty() && field->AsUnsigned() != 0)
            stockItems.push_back(field->AsUnsigned());
    }
    return stockItems;
}

void TProductsListWnd::UpdateActions()
{
    // The base goes first, so that the states set below are the ones that remain.
    TDeclaredListWindow::UpdateActions();
    QAction* minimums = Action("AMinimumStocks");
    // Visibility tells whether the program registered the command at all, enabling whether it fits
    // the selection. One stock-managed product among those selected is enough here.
    minimums->setVisible(ProductStockCommands().EditMinimumStocks != nullptr);
    minimums->setEnabled(minimums->isVisible() && !SelectedStockItems().empty());
    QAction* insert = Action("AAddToInventory");
    insert->setVisible(ProductStockCommands().AddToInventory != nullptr);
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    insert->setEnabled(insert->isVisible() && Frame().GetSelectedCount() > 0 && user.has_value() &&
                       user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true));
    const int selected = Frame().GetSelectedCount();
    for (const TListDocument& document : ProductListDocuments()) {
        // Without a document factory no type counts as registered; ListDocumentEnabled weighs this
        // together with the selection and the user.
        const bool registered = Documents != nullptr && Documents->Has(document.typeId);
        Action(std::string(document.action).c_str())
            ->setEnabled(ListDocumentEnabled(document, registered, selected, true, user));
    }
    if (QMenu* issue = MenuNamed("popIssue")) {
        issue->setEnabled(selected > 0);
    }
    QAction* suppliers = Action("ASuppliers");
    suppliers->setVisible(static_cast<bool>(SupplierAssignments));
    suppliers->setEnabled(suppliers->isVisible() && selected > 0 && user.has_value() &&
                          user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true));
}

void TProductsListWnd::AddToInventory()
{
    const auto selected = Frame().SelectedRecords();
    const TProductStockCommands& commands = ProductStockCommands();
    if (selected.empty() || !commands.AddToInventory)
        return;
    // The insertions are first collected and then handed over in one call, so a product refused in
    // the loop leaves nothing added.
    Gxdataspace::TInventoryInsertionsList insertions;
    for (const Datacore::TSelectRecord* record : selected) {
        const auto text = [record](std::uint32_t column) {
            const Datacore::TSelectField* field = record->GetField(record->GetOwner()->IndexOfColumn(column));
            return field == nullptr ? std::string() : field->GetText();
        };
        const Datacore::TSelectField* stockItem = record->GetField(record->GetOwner()->IndexOfColumn(ListStockItemColumn));
        // One product already in the inventory refuses the whole selection: of three products with
        // the second managed, the first is not added either.
        if (stockItem != nullptr && !stockItem->IsEmpty() && stockItem->AsUnsigned() != 0) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("PRODUCTSLISTWND", "ErrorAlreadyInInventory"));
            return;
        }
        auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
        insertion->SetInserted(true);
        Gxdataspace::TProduct& product = *insertion->GetProduct();
        product.SetId(static_cast<std::uint32_t>(Frame().KeyOf(*record)));
        // Name and EAN come from the list's own record, which spares loading each product. A
        // column the record lacks gives an empty text.
        product.Prop<"name">().SetValue(text(Fieldnames::ColumnId<Gxdataspace::TProduct, "name">()));
        product.Prop<"ean">().SetValue(text(Fieldnames::ColumnId<Gxdataspace::TProduct, "ean">()));
    }
    // When the command reports false, there is neither a success message nor a refresh.
    if (!commands.AddToInventory(insertions))
        return;
    Velmocommons::NotifyMsg(Velmocommons::GTL_LngStr("PRODUCTSLISTWND", "SuccessfullyAddedToInventory"));
    RefreshList();
}

void TProductsListWnd::AssignSuppliers()
{
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    if (selected.empty() || !SupplierAssignments) {
        return;
    }
    // The list shows what was stored also after a cancel or a failure.
    struct TRefresh
    {
        TProductsListWnd& list;
        // Guarded because an exception leaving a destructor would end the program. Being declared
        // before the wait cursor, the store and the products, it is destroyed after them, so the
        // refresh comes last.
        ~TRefresh() { Velmocommons::RunGuarded([this] { list.RefreshList(); }); }
    } const refresh{*this};
    TProductToSupplierAssignmentsWnd& dialog = SupplierAssignments();
    if (!dialog.Choose(*this)) {
        return;
    }
    const Velmocommons::TWaitCursor wait;
    Clientcommons::TObjectStore store(Connection());
    // Every product is locked before one is changed, so a refused lock changes nothing.
    std::vector<std::unique_ptr<Gxdataspace::TProduct>> products;
    try {
        for (const Datacore::TSelectRecord* record : selected) {
            auto product = std::make_unique<Gxdataspace::TProduct>();
            product->SetId(static_cast<std::uint32_t>(Frame().KeyOf(*record)));
            store.Load(*product, Clientcommons::TLoadMode::Edit);
            // Added only once its lock is held, so the handler below frees exactly the products
            // that were locked. If the third of four is refused, the first two are unlocked and
            // the fourth is never asked for.
            products.push_back(std::move(product));
        }
    } catch (...) {
        for (const auto& product : products) {
            // Guarded one by one, so that a failing unlock neither keeps the others locked nor
            // replaces the error thrown on below.
            Velmocommons::RunGuarded([&] { store.Unlock(*product); });
        }
        throw;
    }
    for (const auto& product : products) {
        ApplySupplierOperation(*product->GetSuppliers(), dialog.GetOperation(), dialog.SupplierId());
        // Stores the changed suppliers and gives up the lock taken in the first loop in the same
        // request.
        store.Update(*product, {.dismiss = true});
    }
}

void TProductsListWnd::EditMinimumStocks()
{
    const std::vector<std::uint32_t> stockItems = SelectedStockItems();
    const TProductStockCommands& commands = ProductStockCommands();
    // The conditions run from left to right, so the command is called only with a stock item and a
    // registration, and the list is refreshed only when it reports a change.
    if (!stockItems.empty() && commands.EditMinimumStocks && commands.EditMinimumStocks(stockItems))
        RefreshList();
}

QWidget* TProductsListWnd::MakeOwnPart(std::string_view, QWidget& panel)
{
    // The scope's tabs are the one part of its own.
    FTabs = new QTabBar(&panel);
    for (int tab = 0; tab < 3; ++tab) {
        // Added without captions, which OnShellLoaded fills in. The first tab added becomes
        // current and signals it, so the connection is made after the loop to avoid a refresh
        // during building.
        FTabs->addTab(QString());
    }
    connect(FTabs, &QTabBar::currentChanged, this, [this] {
        if (!FSettingScope) {
            RefreshList();
        }
    });
    return FTabs;
}

void TProductsListWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    // The order of the captions is the order of the scopes: tab 0 is scope 1, all products, tab 1
    // is scope 2, stock-managed, and tab 2 is scope 3, not stock-managed.
    const char* const tabs[] = {"RBAllProducts", "RBStockManagedProducts", "RBNonStockManagedProducts"};
    for (int tab = 0; FTabs != nullptr && tab < 3; ++tab) {
        FTabs->setTabText(tab, Text(tabs[tab]));
    }
}

void TProductsListWnd::SetScope(int scope)
{
    // Changing the tab from code signals like a click. The flag holds back the refresh, so the new
    // scope takes effect with the next query.
    FSettingScope = true;
    FTabs->setCurrentIndex(scope - 1);
    FSettingScope = false;
}

QSize TProductsListWnd::sizeHint() const
{
    // The column captions of the stock scopes side by side.
    return {1400, 480};
}

int TProductsListWnd::Scope() const
{
    // Scopes count from 1 and tabs from 0, the reverse of the step in SetScope. The constructor
    // casts this value to TProductScope, so the two numberings must agree.
    return FTabs->currentIndex() + 1;
}

void TProductsListWnd::DeleteSelected()
{
    // Checked for the whole selection before the base deletes anything, so a refusal leaves all
    // selected products in place.
    if (CheckProductsDelete(SelectedValues(ListStockItemColumn)) == TProductsDelete::StockManaged) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ProductsListSpec().Section, "ErrorCantDeleteStockManaged"));
        return;
    }
    TDeclaredListWindow::DeleteSelected();
}

} // namespace Clientdictionaries
