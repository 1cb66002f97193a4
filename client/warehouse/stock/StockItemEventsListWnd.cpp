/*
 * Lists the events of one stock item through a declared list window: the tables give its filter,
 * buttons, view and cell drawing, and the class adds what depends on the item. Show stores the
 * item's id and the product's name first, then opens the dialog with a callback that prepares and
 * runs the query. The overrides and the caption handler read those two members, so they must be
 * set before a query runs.
 */
#include "client/warehouse/stock/StockItemEventsListWnd.h"

#include "client/commons/requests/InventoryRequests.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/rules/StockEventRules.h"
#include "client/warehouse/stock/StockItemEventWnd.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/StockListViews.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <utility>

namespace Clientwarehouse {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Gxdataspace::TStockItemEvent;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t EventKeyColumn = Fieldnames::ColumnId<TStockItemEvent, "id">();
constexpr std::uint32_t TimeColumn = Fieldnames::ColumnId<TStockItemEvent, "time">();
constexpr std::uint32_t ChangeColumn = Fieldnames::ColumnId<TStockItemEvent, "quantity_change">();
constexpr std::uint32_t UpdatedColumn = Fieldnames::ColumnId<TStockItemEvent, "updated_quantity">();
constexpr const char* EventsSection = "STOCKITEMEVENTSLISTWND";

// Changes and new stocks by their sign, unless the row is selected in the focused list.
bool DrawEventCell(QPainter& painter, const QStyleOptionViewItem& option, const Datacore::TSelectRecord& record,
                   std::uint32_t column)
{
    // False leaves the cell to the list's own drawing; true says it was painted here.
    if (column != ChangeColumn && column != UpdatedColumn)
        return false;
    // Both states are needed to give up the colours: a selected row in a list without the focus is
    // still painted below.
    if ((option.state & QStyle::State_Selected) && (option.state & QStyle::State_HasFocus))
        return false;
    // The record's lookup does not change it.
    const Datacore::TSelectField* field = const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
    if (field == nullptr)
        return false;
    QStyleOptionViewItem cell = option;
    // Without HasDisplay the style takes the cell as having no text and draws none.
    cell.features |= QStyleOptionViewItem::HasDisplay;
    cell.text = Velmocommons::ToQString(field->GetText());
    const QColor colour =
        StockEventColourOf(field->AsFloat()) == TStockEventColour::Green ? QColor(0, 128, 0) : QColor(255, 0, 0);
    cell.palette.setColor(QPalette::Text, colour);
    // The style takes this role for selected rows and Text for the others, so both get the colour.
    cell.palette.setColor(QPalette::HighlightedText, colour);
    // The widget's own style is preferred, so a style set on the list alone still applies; the
    // application's serves when the option names no widget.
    QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, cell.widget);
    return true;
}

constexpr Velmocommons::TListFilter EventsFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
};
constexpr auto EventsCommands = Rows::Table(
    Rows::MenuOf("PopupMenu", {"AOpen"}),
    Rows::PanelOf("FiltersPanel", "Top", {"PeriodFilter"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Button("Button1", "Panel2", "AOpen"),
    Rows::Gap("Panel2"),
    Rows::CaptionedButton("BClose", "Panel2", "ACancel")
);
// No range of dates is fixed in the declaration, since it differs from item to item;
// DocumentsDateRange asks the server for it.
constexpr Velmocommons::TQueryPeriod EventsPeriod{.documents = std::nullopt, .dateColumn = TimeColumn};
constexpr Velmocommons::TListWindowSpec EventsSpec{
    .Name = "StockItemEventsListWnd",
    .Section = EventsSection,
    .View = Protocol::StockListViews::StockItemEvents,
    .Filters = EventsFilters,
    .Commands = EventsCommands,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawEventCell,
};

} // namespace

TStockItemEventsListWnd::TStockItemEventsListWnd(Clientcommons::TServerConnection& connection,
                                                 TStockItemEventWnd& editor, QWidget* parent)
    : TPeriodListWindow(EventsSpec, EventsPeriod, connection, &editor, parent)
{
    // One share of the width for each of five columns, adding up to 1.
    Frame().ColumnLayout = {0.20, 0.20, 0.30, 0.15, 0.15};
    // Reads FProductName when a result arrives, not when the window is made, so one window can
    // serve many products and its caption follows the last Show.
    Frame().OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        SetWindowCaption(
            Velmocommons::ToQString(Velmocommons::GTL_LngStr(EventsSection, "StockItemEventsListWnd", FProductName)));
    };
    Build();
}

QSize TStockItemEventsListWnd::sizeHint() const
{
    return {760, 420};
}

void TStockItemEventsListWnd::PrepareView()
{
    // The order of recording, whatever the events' dates.
    Query.SetOrderByColumn(EventKeyColumn);
}

std::vector<std::string> TStockItemEventsListWnd::QueryParameters(std::string from, std::string to) const
{
    // The values go by position: the item first, then the start and the end of the period. Both
    // texts are taken by value and moved on.
    return {std::to_string(FStockItemId), std::move(from), std::move(to)};
}

std::optional<Clientcommons::TDateRange> TStockItemEventsListWnd::DocumentsDateRange()
{
    return Clientcommons::RequestStockEventsDateRange(Connection(), FStockItemId);
}

void TStockItemEventsListWnd::Show(QWidget& parent, std::uint32_t stockItemId, const std::string& productName)
{
    // Set before the dialog runs, because the callback captures only this and the query takes the
    // id from the member. Left at 0, it would ask for the events of item 0.
    FStockItemId = stockItemId;
    FProductName = Velmocommons::AnsiTrimText(productName);
    // PrepareQuery has to come before RunQuery, so each Show builds the query for the item just
    // set and does not repeat the last one.
    Velmocommons::ExecPickDialog(*this, parent, QStringLiteral("StockItemEventsHost"), sizeHint(), [this] {
        PrepareQuery();
        RunQuery();
    });
}

} // namespace Clientwarehouse
