/*
 * Shows the stored orders for a period of issue dates and starts new orders, clones and invoices
 * from them. The constant tables describe the filters, commands and layout to the base window, and
 * the constructor attaches this list's handlers to the named actions. New orders and clones go
 * through the shared editor window and end in ShowSaved, which reloads the list and selects the
 * result. Painting goes through DrawCell, which draws the progress pictures and the red overdue
 * rows from the same settings object the completion dialog writes.
 */
#include "client/warehouse/lists/OrdersListWnd.h"

#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/requests/ProgressStateTexts.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/VatNumberFilters.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/CheckStateImages.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/warehouse/lists/OrdersListCompletionsWnd.h"
#include "client/warehouse/orders/OrderWindows.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "client/warehouse/rules/OrdersListRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/OrderListViews.h"

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace Clientwarehouse {

namespace {

namespace Rows = Velmocommons::ListCommands;
namespace Views = Protocol::OrderListViews;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t OrderIssueDateColumn = Fieldnames::ListColumnId<"ORDER_DATE_OF_ISSUE">();
constexpr std::uint32_t OrderStatusColumn = Fieldnames::ColumnId<Gxdataspace::TOrderData, "status">();
constexpr std::uint32_t OrderCompletionColumn = Fieldnames::ColumnId<Gxdataspace::TOrderData, "completion_date">();
constexpr std::uint32_t OrderProgressColumn = Fieldnames::ComputedFieldId<"order_progress">();
constexpr std::uint32_t OrderVatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t OrderPurchaserColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr const char* OrdersSection = "ORDERSLISTWND";

// The new-document actions and the status each makes.
constexpr std::pair<const char*, std::uint32_t> NewActions[] = {
    {"AAddNewDraft", 1}, {"AAddNewEstimate", 2}, {"AAddNewOffer", 4}, {"AAddNewOrder", 8}};

// The filter names are used again in OrdersListCommands, where they are placed on the panels; a
// name has to be changed in both tables.
constexpr Velmocommons::TListFilter OrdersListFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", OrderPurchaserColumn, 2},
    {TListFilterKind::Text, "VatNumberFilter", OrderVatNumberColumn, 1},
    {TListFilterKind::Text, "ProductsFilter", Views::OrdersHidden[0], 2},
    {TListFilterKind::Search, "SearchPanel", 0, 1},
};
// Entries refer to one another by name: menus and buttons name actions, and panels must be named
// by what stands on them. The constructor looks up the own actions by these names, and
// EditCompletions looks up BCompletions.
constexpr auto OrdersListCommands = Rows::Table(
    Rows::OwnAction("AAddNewDraft"),
    Rows::OwnAction("AAddNewEstimate"),
    Rows::OwnAction("AAddNewOffer"),
    Rows::OwnAction("AAddNewOrder"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("AInvoiceGroup"),
    Rows::OwnAction("ACompletions"),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "AInvoiceGroup", "-", "ASelectAll", "ADelete"}),
    Rows::MenuOf("NewMenu", {"AAddNewDraft", "AAddNewEstimate", "AAddNewOffer", "AAddNewOrder"}),
    Rows::PanelOf("FiltersPanel", "Top", {"PeriodFilter", "CustomerFilter", "VatNumberFilter",
                                          "ProductsFilter"}),
    Rows::CaptionedButton("BCompletions", "FiltersPanel", "ACompletions"),
    Rows::Panel("Panel2", "Bottom"),
    Rows::MenuButton("BNew", "Panel2", "NewMenu"),
    Rows::MenuButton("BMenu", "Panel2", "PopupMenu"),
    Rows::Put("SearchPanel", "Panel2"),
    Rows::Gap("Panel2"),
    Rows::Button("BRefresh", "Panel2", "ARefresh")
);
constexpr Velmocommons::TQueryPeriod OrdersPeriod{Clientcommons::TDocumentsList::Orders, OrderIssueDateColumn};
constexpr Velmocommons::TListWindowSpec OrdersListSpec{
    .Name = "OrdersListWnd",
    .Section = OrdersSection,
    .View = Views::Orders,
    .Filters = OrdersListFilters,
    .Commands = OrdersListCommands,
    .HeaderFilters = true,
    .AlignByType = true,
    .NavyText = true,
    .OwnNewCommands = true,
};

// Null when the result lacks the column, which callers must tell apart from a field that is
// present but empty.
const Datacore::TSelectField* OrderFieldOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    // The record's lookup does not change it.
    return const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
}

// Reads the state back from the cell's text. Empty both for a missing column and for a text that
// stands for no state.
std::optional<TOrderProgress> OrderProgressOf(const Datacore::TSelectRecord& record)
{
    const Datacore::TSelectField* field = OrderFieldOf(record, OrderProgressColumn);
    if (field == nullptr)
        return std::nullopt;
    const std::optional<std::int32_t> value = Clientcommons::ProgressStateValue(field->GetText());
    return value.has_value() ? std::optional(static_cast<TOrderProgress>(*value)) : std::nullopt;
}

} // namespace

// The editor goes to the base as its edit window and is also kept under its own type, since new
// orders, clones and invoicing need it as a TOrderWnd.
TOrdersListWnd::TOrdersListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                               TOrderWnd& editor, std::function<bool(std::string& error)> saveCustomSettings,
                               QWidget* parent)
    : TPeriodListWindow(OrdersListSpec, OrdersPeriod, connection, &editor, parent), FSettings(settings), FEditor(editor),
      FSaveCustomSettings(std::move(saveCustomSettings))
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    setMinimumWidth(980);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { ShowCaption(); };
    frame.SetOnDrawCell([this](QPainter& painter, const QStyleOptionViewItem& cell,
                               const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) {
        return DrawCell(painter, cell, record, column, text);
    });
    // Runs on each query result and handles its progress states as texts; OrderProgressOf relies
    // on ProgressStateValue to turn such a text back into a number.
    Query.OnAfterExecute = [](Datacore::TSelectQuery& query) { Clientcommons::ProgressStateText(query.result); };
    Build();
    Velmocommons::StripTypedVatNumbers(*this, OrderVatNumberColumn);
    // Shares the settings object with IsRed, so values accepted in the dialog reach the painting
    // without being passed on. The list is its parent and deletes it.
    FCompletionsWnd = new TOrdersListCompletionsWnd(settings, this);
    // One handler for each status: AAddNewOffer, for instance, runs NewOrder(4).
    for (const auto& [name, status] : NewActions) {
        connect(Action(name), &QAction::triggered, this,
                [this, status] { Velmocommons::RunGuarded([this, status] { NewOrder(status); }); });
    }
    connect(Action("AClone"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneSelected(); }); });
    connect(Action("AInvoiceGroup"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { InvoiceSelected(); }); });
    connect(Action("ACompletions"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { EditCompletions(); }); });
}

QSize TOrdersListWnd::sizeHint() const
{
    return {1300, 560};
}

void TOrdersListWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    // The dialog is made late in the constructor, so a call before that has no texts to set.
    if (FCompletionsWnd != nullptr)
        FCompletionsWnd->ApplyTexts();
}

void TOrdersListWnd::UpdateActions()
{
    TPeriodListWindow::UpdateActions();
    // Asking for Invoicing() here can create it, so the first update of the actions may already do
    // so. Without it the rule is told that invoicing is unavailable.
    const TOrdersListActionStates states =
        OrdersListActionStates(Frame().SelectedKeys().size(), Invoicing() != nullptr);
    Action("AClone")->setEnabled(states.clone);
    Action("AInvoiceGroup")->setEnabled(states.invoiceGroup);
}

void TOrdersListWnd::PrepareView()
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    // Without a session user the layout is made as for a user who does not provide the objects'
    // history.
    frame.ColumnLayout = ScaledViewWidths(Views::Orders, user.has_value() && user->ProvideObjectsHistory);
    // Sized from the layout just computed, so it must follow it: a layout of 12 columns gets 12
    // entries of 2.
    frame.ColumnDecimals.assign(frame.ColumnLayout.size(), 2);
}

bool TOrdersListWnd::IsRed(const Datacore::TSelectRecord& record, bool selected) const
{
    const Datacore::TSelectField* completion = OrderFieldOf(record, OrderCompletionColumn);
    const Datacore::TSelectField* status = OrderFieldOf(record, OrderStatusColumn);
    // A result without one of the three columns cannot be judged, so none of its rows turns red.
    // The progress column only has to exist; a state that cannot be read goes on to the rule as an
    // empty value.
    if (completion == nullptr || status == nullptr || OrderFieldOf(record, OrderProgressColumn) == nullptr)
        return false;
    // An empty date or status is passed as 0, leaving the decision to IsOverdueOrder.
    const TOrderListRow row{completion->IsEmpty() ? 0 : completion->AsDate(),
                            status->IsEmpty() ? 0 : status->AsUnsigned(), OrderProgressOf(record), selected};
    // Settings and clock are read at each call, so a repaint follows changed settings and the
    // passing of time.
    return IsOverdueOrder(row, {FSettings.HilightOverdueCompletions, FSettings.CompletionOverdue}, Velmocommons::Now());
}

// Answers true when it has drawn the cell itself and false to leave it to the ordinary drawing.
// The progress column is handled before the overdue test, so it shows its picture in red rows as
// well.
bool TOrdersListWnd::DrawCell(QPainter& painter, const QStyleOptionViewItem& cell,
                              const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) const
{
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    if (column == OrderProgressColumn) {
        // The cell is drawn wholly here, so the selection's background has to be filled in too.
        if (selected)
            painter.fillRect(cell.rect, cell.palette.highlight());
        // Awaiting, in progress and finished as the unchecked, half and fully checked pictures.
        if (const std::optional<TOrderProgress> progress = OrderProgressOf(record))
            Velmocommons::DrawCheckStateImage(painter, cell.rect, static_cast<int>(*progress));
        // True even when no picture was drawn, so an unknown state leaves the cell blank instead
        // of showing its text.
        return true;
    }
    if (!IsRed(record, selected))
        return false;
    // The alignment comes from the model, so that red text lines up with the rest of its column.
    // The model is indexed by row and column position, hence the two lookups from the record and
    // the column id.
    const Velmocommons::TResultModel& model = Frame().Model();
    const QModelIndex index = model.index(Frame().IndexOfRecord(&record), model.ColumnOfId(column));
    const auto alignment = Qt::Alignment(model.data(index, Qt::TextAlignmentRole).toInt());
    // Leaves three pixels on each side: a cell 100 wide gives the text 94, and the text is
    // shortened to that same width.
    const QRect area = cell.rect.adjusted(3, 0, -3, 0);
    // The painter is the caller's; without the save and restore the red pen and the font would
    // carry over to whatever it draws next.
    painter.save();
    painter.setFont(cell.font);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     cell.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    painter.restore();
    return true;
}

void TOrdersListWnd::ShowSaved(std::uint32_t id)
{
    // An id of 0 means nothing was saved: the rows and the selection stay, and no change is
    // announced.
    if (id == 0)
        return;
    // The reload comes first because a newly saved order has no row in the old result to select.
    RefreshList();
    Frame().SelectByKey(id);
    Q_EMIT ObjectsChanged();
}

void TOrdersListWnd::NewOrder(std::uint32_t status)
{
    ShowSaved(NewOrderOfStatus(FEditor, status, this));
}

void TOrdersListWnd::CloneSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    // Checked here as well as through the action's state, because the clone is made from exactly
    // one order and front() needs a key.
    if (keys.size() != 1)
        return;
    // The editor and the store are locals handed to the context, so they must stay alive until
    // CloneOrder returns. The clone is edited in the same window as other orders.
    Velmocommons::TWindowDocumentEditor editor(FEditor, this);
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    Clientcommons::TObjectStore store(Connection());
    // Without a session user the assistant's id is 0.
    const Clientcommons::TFactoryContext context{FSettings,
                                                 editor,
                                                 store,
                                                 Clientcommons::CompanyCountryRule(),
                                                 &Gxdataspace::Currencies(),
                                                 user ? static_cast<std::uint32_t>(user->CustomerAssistant)
                                                      : 0u};
    // Ends like a new order: an id other than 0 reloads the list and selects the clone.
    ShowSaved(Clientcommons::CloneOrder(static_cast<std::uint32_t>(keys.front()), context));
}

void TOrdersListWnd::InvoiceSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    if (keys.size() != 1 || Invoicing() == nullptr)
        return;
    // An answer of 0 leaves the list alone. Any other one only reloads it; unlike ShowSaved, this
    // neither selects a row nor emits ObjectsChanged.
    if (Invoicing()->NewInvoiceOfStored(static_cast<std::uint32_t>(keys.front())) != 0)
        RefreshList();
}

// Made at the first use and owned by this list from then on. While the editor has no maker the
// answer is null and the next call asks again, so a maker set later is still picked up. Callers
// have to check for null.
TOrderInvoicing* TOrdersListWnd::Invoicing()
{
    if (FInvoicing == nullptr && FEditor.MakeInvoicing())
        FInvoicing = FEditor.MakeInvoicing()(*this);
    return FInvoicing.get();
}

void TOrdersListWnd::EditCompletions()
{
    FCompletionsWnd->PlaceAt(*findChild<QPushButton*>(QStringLiteral("BCompletions")));
    // After Cancel the settings are unchanged, so neither a query nor a save is needed.
    if (FCompletionsWnd->exec() != QDialog::Accepted)
        return;
    // The dialog has already written the settings, so the list takes up the new rule before they
    // are saved. If saving fails, the error is shown but the new values stay in force in memory.
    Requery();
    std::string error;
    // The save function may be unset; the settings then change in memory only.
    if (FSaveCustomSettings && !FSaveCustomSettings(error))
        Velmocommons::ErrorMsg(error);
}

} // namespace Clientwarehouse
