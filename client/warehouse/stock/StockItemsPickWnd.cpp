/*
 * Declares a pick list of stock items and draws two of its columns itself. The tables name the
 * filter, the buttons and the view, and StockPickSpec ties them together for the base class, which
 * the constructor starts with Build(). DrawPickCell is called through that declaration and leaves
 * the other columns to the list. Showing the window puts the cursor in the name filter.
 */
#include "client/warehouse/stock/StockItemsPickWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/warehouse/frames/AcceptedCell.h"
#include "client/warehouse/rules/StockTakingRules.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/StockListViews.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace Clientwarehouse {

namespace {

using namespace Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t StockColumn = Fieldnames::ComputedFieldId<"product_stock_quantity">();
constexpr std::uint32_t FiscalColumn = Fieldnames::ColumnId<Gxdataspace::TProduct, "fiscal">();

const Datacore::TSelectField* FilledFieldOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    // The record's lookup does not change it.
    const Datacore::TSelectField* field = const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
    // A column missing from the record and an empty field both give null, so the caller needs a
    // single test before it reads the value.
    return field == nullptr || field->IsEmpty() ? nullptr : field;
}

// The stock in its shortest form whatever decimals the server sent; the fiscal flag as a picture.
bool DrawPickCell(QPainter& painter, const QStyleOptionViewItem& option, const Datacore::TSelectRecord& record,
                  std::uint32_t column)
{
    const Datacore::TSelectField* field = FilledFieldOf(record, column);
    // Stands before the null test on purpose: the flag's cell is drawn here even when its field is
    // empty or missing. Below that test, such a cell would fall to the list's own drawing.
    if (column == FiscalColumn) {
        DrawCheckPictureCell(painter, option, record, column, true);
        return true;
    }
    if (column != StockColumn || field == nullptr)
        return false;
    // A copy, as the option is const; position, font and selection state stay as the list gave
    // them and only the text is replaced.
    QStyleOptionViewItem cell = option;
    cell.features |= QStyleOptionViewItem::HasDisplay;
    // Formatted from the number and not from the text received: 2.500 and 2.5 are the same value
    // and so give the same text.
    cell.text = Velmocommons::ToQString(RegionalNumberText(field->AsFloat(), -1));
    QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, cell.widget);
    return true;
}

// The name NameFilter ties three places together: this entry, the panel in PickCommands and the
// lookup in showEvent. Rename it in all of them.
constexpr Velmocommons::TListFilter PickFilters[] = {
    {TListFilterKind::Text, "NameFilter", Fieldnames::ComputedFieldId<"product_name_ean">(), 1},
};
constexpr auto PickCommands = Table(
    PanelOf("Panel1", "Top", {"NameFilter"}),
    Panel("Panel2", "Bottom"),
    Button("Button1", "Panel2", "ARefresh"),
    Gap("Panel2"),
    Button("BPick", "Panel2", "APick", true),
    Button("BCancel", "Panel2", "ACancel")
);
constexpr Velmocommons::TListWindowSpec StockPickSpec{
    .Name = "StockItemsPickWnd",
    .Section = "STOCKITEMSPICKWND",
    .View = Protocol::StockListViews::StockItemsPick,
    .Filters = PickFilters,
    .Commands = PickCommands,
    .Pick = true,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawPickCell,
};

} // namespace

// No editor window goes to the base class, as the null shows; this list is for picking.
TStockItemsPickWnd::TStockItemsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TDeclaredListWindow(StockPickSpec, connection, nullptr, parent)
{
    setMinimumSize(496, 320);
    Build();
}

QSize TStockItemsPickWnd::sizeHint() const
{
    // The six columns side by side with their captions whole.
    return {760, 420};
}

void TStockItemsPickWnd::showEvent(QShowEvent* event)
{
    TDeclaredListWindow::showEvent(event);
    // The result is used without a null test, so the filter must be declared and built by the time
    // the window is shown. It runs after the base class's handler, so this focus is the one that
    // stays.
    TextFilter("NameFilter")->ValueEdit()->setFocus();
}

} // namespace Clientwarehouse
