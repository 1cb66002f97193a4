/*
 * Turns the items of an order or a supply into grid rows and reads the typed quantities back. Each
 * row's Data pointer leads to its record, from which MoveItemOf derives the ordered, done and
 * limit values that the filling and reading methods share. The mode decides both captions and
 * limits, so it has to be set before the columns and the list. What the user types stays in the
 * cells until ItemToObject writes it into the records; MoveRows reads the cells, so moves can be
 * judged before a record changes.
 */
#include "client/warehouse/moves/DispatchAndReturnFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/warehouse/moves/StockMarksCell.h"
#include "client/warehouse/rules/StockMarks.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/SupplyItem.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QColor>
#include <QPushButton>
#include <QToolButton>

namespace Clientwarehouse {

namespace {

constexpr std::string_view MovesFrameSection = "DISPATCHANDRETURNFRAME";

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The cast is unchecked and holds because SetObjectList lets in only lists of order or supply
// items. A row without data gives null, which the callers test for.
Gxdataspace::TStockManagingRecordBase* RecordOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TStockManagingRecordBase*>(item.Data);
}

// What a row shows of an order's or a supply's item.
struct TMoveItem
{
    double ordered = 0;
    // Dispatched (order items) or accepted (supply items).
    double done = 0;
    // The most that may move now: what is still open for a dispatch or acceptance, what has
    // already moved for a return.
    double limit = 0;
};

// Picks the numbers by the record's real type and the limit by the mode. With 10 ordered, 4
// dispatched and 6 remaining, an order item gets limit 6 in Dispatch but 4 in OrderReturn, since
// no more can come back than went out.
TMoveItem MoveItemOf(const Gxdataspace::TStockManagingRecordBase& record, TMoveMode mode)
{
    if (const auto* item = dynamic_cast<const Gxdataspace::TOrderItem*>(&record)) {
        return {item->GetOrderedQuantity(), item->Prop<"dispatched_qty">().GetValue(),
                mode == TMoveMode::OrderReturn ? item->GetDispatchedQuantity() : item->GetRemainingQuantity()};
    }
    if (const auto* item = dynamic_cast<const Gxdataspace::TSupplyItem*>(&record)) {
        return {item->GetOrderedQuantity(), item->GetAcceptedQuantity(),
                mode == TMoveMode::DeliveryReturn ? item->GetAcceptedQuantity() : item->GetRemainingQuantity()};
    }
    // A record of neither type gets zeros, so its limit lets nothing move.
    return {};
}

// A record without a quantity object counts as decimal, so fractions are not ruled out for want of
// data.
bool IsDecimal(const Gxdataspace::TStockManagingRecordBase& record)
{
    const Gxdataspace::TProductQuantity* quantity = record.GetQuantityObject();
    return quantity == nullptr || quantity->Prop<"is_decimal">().GetValue();
}

} // namespace

TDispatchAndReturnFrame::TDispatchAndReturnFrame(QWidget* parent) : TObjectsFrame(parent)
{
    setObjectName(QStringLiteral("DispatchAndReturnFrame"));
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    Listcontrols::TSmartListView& list = ListView();
    list.SetNavigationMode(Listcontrols::nmGrid);
    // The frame's own handler is looked up at the moment of the call, so the owner may set it
    // after construction, or leave it empty.
    list.OnWantToExit = [this](QObject&) {
        if (OnWantToExit)
            OnWantToExit();
    };
    // The shortage flag is read at each drawing, so after a stock check the marks need only a
    // redraw to change colour.
    list.OnDrawCell = [](Listcontrols::TSmartListView&, Listcontrols::TSmartListItem& item, int column,
                         const QString& text, const QRect& rect, QPainter& painter, bool& defaultDraw) {
        const Gxdataspace::TStockManagingRecordBase* record = RecordOf(item);
        // Other cells as the list draws them.
        defaultDraw = true;
        if (column != MarksCol || record == nullptr)
            return;
        defaultDraw = false;
        DrawStockMarksCell(painter, rect, text, record->shortage);
    };
}

TDispatchAndReturnFrame::~TDispatchAndReturnFrame()
{
    // The view outlives this class's members, as it belongs to the base. Without the reset, an
    // exit event during the base's destruction would reach an OnWantToExit that no longer exists.
    ListView().OnWantToExit = nullptr;
    ListView().OnDrawCell = nullptr;
}

void TDispatchAndReturnFrame::SetupColumns()
{
    const bool orderItems = FMode == TMoveMode::Dispatch || FMode == TMoveMode::OrderReturn;
    // Both kinds of return share one caption for the current quantity.
    const char* current = FMode == TMoveMode::Dispatch     ? "CurrentDispatchCol"
                          : FMode == TMoveMode::Acceptance ? "CurrentAcceptanceCol"
                                                           : "CurrentReturnCol";
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    // The keys stand in the order of the column constants, MarksCol to CurrentCol, and have to
    // move together with them; the empty key gives the marks column no caption.
    for (const char* key : {"", "NameCol", "OrderedQtyCol", "UnitCol", orderItems ? "DispatchedCol" : "AcceptedCol", current}) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.SetCaption(*key == '\0' ? QString() : Clientdocuments::FrameText(MovesFrameSection, key));
        column.Editable = false;
        column.SetAlignment(Qt::AlignCenter);
    }
    columns.GetColumns(NameCol).SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns.GetColumns(CurrentCol).Editable = true;
    // One share of the width per column, again in the constants' order; together they make 1.
    SetColumnLayout({0.05, 0.35, 0.15, 0.15, 0.15, 0.15});
}

// Any other list is passed over without a message and the present one stays. Null is let through,
// as the window uses it to detach the items.
void TDispatchAndReturnFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    if (list == nullptr || dynamic_cast<Gxdataspace::TOrderItemsList*>(list) != nullptr ||
        dynamic_cast<Gxdataspace::TSupplyItemsList*>(list) != nullptr)
        TObjectsFrame::SetObjectList(list);
}

void TDispatchAndReturnFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TStockManagingRecordBase* record = RecordOf(item);
    if (record == nullptr)
        return;
    const TMoveItem values = MoveItemOf(*record, FMode);
    const bool decimal = IsDecimal(*record);
    const Gxdataspace::TProductQuantity* quantity = record->GetQuantityObject();
    // Without a quantity object the resolution is -1; only the ordered quantity is formatted with
    // it, the done and current cells go by the decimal flag alone.
    const int resolution = quantity == nullptr ? -1 : quantity->Prop<"resolution">().GetValue();
    const Gxdataspace::TProduct* product = record->GetProduct();
    item.SetValues(MarksCol, ToQString(StockMarksText(*record)));
    item.SetValues(NameCol, product == nullptr ? QString() : ToQString(product->Prop<"name">().GetValue()));
    item.SetValues(OrderedCol, ToQString(Gxdataspace::FormatQuantityText(values.ordered, resolution, true, decimal)));
    item.SetValues(UnitCol, product == nullptr ? QString() : ToQString(product->Prop<"unit_type">().GetValue()));
    item.SetValues(DoneCol, ToQString(MoveText(values.done, decimal)));
    // The cell is filled from the record, so a refill replaces typed text that ItemToObject has
    // not yet written back.
    item.SetValues(CurrentCol, ToQString(MoveText(record->GetQuantity(), decimal)));
    // Every other row a shade darker.
    item.SetColor(item.Index() % 2 == 0 ? QColor(Qt::white) : QColor(242, 242, 242));
}

// Only the current quantity goes back, since no other cell can be edited. The result is true
// whatever the text and the validate flag is ignored, so the limits have to be checked through
// MoveRows beforehand.
bool TDispatchAndReturnFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TStockManagingRecordBase* record = RecordOf(item);
    if (record != nullptr)
        record->SetQuantity(Gxdataspace::ParseTimeText(ToStdString(item.GetValues(CurrentCol).toString().trimmed())));
    return true;
}

// Hands over the text as typed, only trimmed, next to the limit and decimal flag it is to be
// judged by. No record is changed.
std::vector<TMoveRow> TDispatchAndReturnFrame::MoveRows() const
{
    std::vector<TMoveRow> rows;
    for (int row = 0; row < GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        const Gxdataspace::TStockManagingRecordBase* record = RecordOf(item);
        if (record == nullptr)
            break;
        rows.push_back({ToStdString(item.GetValues(CurrentCol).toString().trimmed()), MoveItemOf(*record, FMode).limit,
                        IsDecimal(*record)});
    }
    return rows;
}

// Only the cells change: a typed 2 with a limit of 6 becomes 6, while the record keeps its
// quantity until ItemToObject runs.
void TDispatchAndReturnFrame::FillFullMoves()
{
    for (int row = 0; row < GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        const Gxdataspace::TStockManagingRecordBase* record = RecordOf(item);
        if (record == nullptr)
            break;
        item.SetValues(CurrentCol, ToQString(MoveText(MoveItemOf(*record, FMode).limit, IsDecimal(*record))));
    }
}

} // namespace Clientwarehouse
