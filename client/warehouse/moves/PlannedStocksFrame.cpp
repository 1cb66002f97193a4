/*
 * Shows an order's items as rows and carries the ticks back to the items' selection. SetObjectList
 * and IncludeObject decide what gets in, ObjectToItem writes an item's figures into its row, and
 * ItemToObject returns the tick. A tick by the user arrives in CellChanged and goes on to
 * SyncChecks, which spreads it to the rows with the same stockItemId and stores the result in both
 * the cells and the items. The window reads the selection from the items, so the two must agree
 * after each change.
 */
#include "client/warehouse/moves/PlannedStocksFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/warehouse/rules/MoveRules.h"
#include "client/warehouse/rules/PlannedStocksRules.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"

#include <QColor>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <vector>

namespace Clientwarehouse {

namespace {

constexpr std::string_view PlannedSection = "PLANNEDSTOCKSFRAME";

using Velmocommons::ToQString;

// The cast checks nothing; it holds because IncludeObject admits TOrderItem objects alone. The
// result can be null, so callers test it.
Gxdataspace::TOrderItem* OrderItemOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TOrderItem*>(item.Data);
}

} // namespace

TPlannedStocksFrame::TPlannedStocksFrame(QWidget* parent) : TObjectsFrame(parent)
{
    setObjectName(QStringLiteral("PlannedStocksFrame"));
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    FLiveUpdate = true;
    // The colour comes from the item's shortage flag at the time of painting, not from the cell's
    // text.
    ListView().OnDrawCell = [](Listcontrols::TSmartListView&, Listcontrols::TSmartListItem& item, int column,
                               const QString& text, const QRect& rect, QPainter& painter, bool& defaultDraw) {
        const Gxdataspace::TOrderItem* order = OrderItemOf(item);
        // Other cells as the list draws them.
        defaultDraw = true;
        if (column != StatusCol || order == nullptr)
            return;
        // The text is drawn here, so the list's own drawing is switched off for this cell; save
        // and restore keep the pen from colouring the cells painted next.
        defaultDraw = false;
        painter.save();
        painter.setPen(order->shortage ? QColor(Qt::red) : QColor(0, 128, 0));
        painter.drawText(rect, Qt::AlignCenter, text);
        painter.restore();
    };
}

TPlannedStocksFrame::~TPlannedStocksFrame()
{
    ListView().OnDrawCell = nullptr;
}

void TPlannedStocksFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    // The keys stand in the order of the constants CheckCol to StatusCol. Cells are addressed by
    // those constants, so a column moved here must be moved there too.
    for (const char* key : {"", "NameCol", "QtyCol", "UnitCol", "PendingCol", "AvailableCol", "StatusCol"}) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (*key == '\0')
            column.SetDataType(Listcontrols::dtCheck);
        else
            column.SetCaption(Clientdocuments::FrameText(PlannedSection, key));
        column.Editable = *key == '\0';
        column.SetAlignment(Qt::AlignCenter);
    }
    // Comes after the loop, which centres this column as well.
    columns.GetColumns(NameCol).SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // One share per column, in the same order; together they make 1: 0.05 + 0.35 + 5 * 0.12.
    SetColumnLayout({0.05, 0.35, 0.12, 0.12, 0.12, 0.12, 0.12});
}

void TPlannedStocksFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    // Null passes, which is how the window detaches its list. A list of another type is ignored
    // and the present one stays.
    if (list == nullptr || dynamic_cast<Gxdataspace::TOrderItemsList*>(list) != nullptr)
        TObjectsFrame::SetObjectList(list);
}

bool TPlannedStocksFrame::IncludeObject(TObject& object)
{
    const auto* item = dynamic_cast<const Gxdataspace::TOrderItem*>(&object);
    // ForEachShownItem in the window repeats the stockItemId test. Change both together, or items
    // would be calculated that have no row.
    return item != nullptr && item->stockItemId != 0 && TObjectsFrame::IncludeObject(object);
}

void TPlannedStocksFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TOrderItem* order = OrderItemOf(item);
    // While a cell change is being handled the row is left alone: writing CheckCol from IsSelected
    // could put back the state from before the tick.
    if (order == nullptr || InCellChange())
        return;
    const Gxdataspace::TProductQuantity* quantity = order->GetQuantityObject();
    // An item without a quantity object is formatted as decimal, with -1 as its resolution.
    const bool decimal = quantity == nullptr || quantity->Prop<"is_decimal">().GetValue();
    const int resolution = quantity == nullptr ? -1 : quantity->Prop<"resolution">().GetValue();
    item.SetValues(CheckCol, order->IsSelected());
    item.SetValues(NameCol, ToQString(order->GetProduct()->Prop<"name">().GetValue()));
    item.SetValues(QtyCol, ToQString(Gxdataspace::FormatQuantityText(order->GetOrderedQuantity(), resolution, true, decimal)));
    item.SetValues(UnitCol, ToQString(order->GetProduct()->Prop<"unit_type">().GetValue()));
    item.SetValues(PendingCol, ToQString(MoveText(order->GetRemainingQuantity(), decimal)));
    item.SetValues(AvailableCol, ToQString(MoveText(order->availableQuantity, decimal)));
    item.SetValues(StatusCol, Clientdocuments::FrameText(PlannedSection, order->shortage ? "StatusOut" : "StatusOK"));
}

bool TPlannedStocksFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    // The tick is the one value that goes back to the item; the other cells are for display, so
    // there is nothing to refuse and the result is true.
    if (Gxdataspace::TOrderItem* order = OrderItemOf(item))
        order->SetSelected(item.GetValues(CheckCol).toBool());
    return true;
}

void TPlannedStocksFrame::CellChanged(TItem& item, int column)
{
    TObjectsFrame::CellChanged(item, column);
    // FSyncing stops the cells written by SyncChecks from starting another round, and Updating
    // leaves out changes made while the grid is being filled.
    if (column == CheckCol && OrderItemOf(item) != nullptr && !FSyncing && !Updating())
        SyncChecks(static_cast<std::size_t>(item.Index()));
}

void TPlannedStocksFrame::SyncAllChecks()
{
    SyncChecks(std::nullopt);
}

void TPlannedStocksFrame::SyncChecks(std::optional<std::size_t> changed)
{
    // The states are all read before one is written. A row without an item still gets an entry,
    // with stock item 0, because changed and checks are indexed by grid row. Example: rows of
    // stock items 7, 7 and 9 with just the first ticked become ticked, ticked, unticked without a
    // changed row; if the user then unticks row 1, row 0 is unticked too.
    std::vector<TStockCheckRow> rows;
    for (int row = 0; row < GetItemCount(); ++row) {
        const Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        const Gxdataspace::TOrderItem* order = OrderItemOf(item);
        rows.push_back({order == nullptr ? 0 : order->stockItemId, item.GetValues(CheckCol).toBool()});
    }
    const std::vector<bool> checks = SyncedStockChecks(rows, changed);
    FSyncing = true;
    for (int row = 0; row < GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        if (item.GetValues(CheckCol).toBool() != checks[static_cast<std::size_t>(row)])
            item.SetValues(CheckCol, checks[static_cast<std::size_t>(row)]);
        // Done even where the cell already had the right state: the row the user changed has its
        // new tick in the cell, but its item may still hold the old selection.
        if (Gxdataspace::TOrderItem* order = OrderItemOf(item))
            order->SetSelected(checks[static_cast<std::size_t>(row)]);
    }
    FSyncing = false;
}

} // namespace Clientwarehouse
