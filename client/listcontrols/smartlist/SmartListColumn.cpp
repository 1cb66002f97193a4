/*
 * Keeps the columns and the data that items hold for them in step. Setters store a value and then
 * tell the view, while Add and Delete also grow or shrink FValues and FCells of the items, so one
 * index fits the column list and both vectors. Positions are summed from the widths and compared
 * with the horizontal scroll bar.
 */
#include "client/listcontrols/smartlist/SmartListColumn.h"

#include "client/listcontrols/smartlist/SmartListView.h"

#include <QHeaderView>
#include <QScrollBar>

namespace Listcontrols {

void TSmartListColumn::SetDataType(TDataType value)
{
    FDataType = value;
    // Only the column's own settings change here; cells made earlier keep the copies they took.
    if (value == dtBitSet) {
        Editable = false;
        EditButtonPicture = FView.EditPicture;
    }
    FView.ColumnChanged();
}

void TSmartListColumn::SetWidth(int value)
{
    FWidth = value;
    FView.ColumnChanged();
}

void TSmartListColumn::SetAlignment(Qt::Alignment value)
{
    FAlignment = value;
    FView.ColumnChanged();
}

void TSmartListColumn::SetCaption(const QString& value)
{
    if (FDataType == dtCheck)
        return;
    FCaption = value;
    FView.ColumnChanged();
}

int TSmartListColumn::Index() const
{
    return FView.Columns().IndexOf(*this);
}

int TSmartListColumn::Left() const
{
    int left = 0;
    // With widths 50, 80 and 30, column 2 starts at 130. A column that isn't in the list has index
    // -1 and gets 0.
    for (int c = 0; c < Index(); ++c)
        left += FView.Columns().GetColumns(c).Width();
    return left;
}

bool TSmartListColumn::IsInView() const
{
    const int scroll = FView.horizontalScrollBar()->value();
    // The whole column must fit, so one wider than the viewport is never in view.
    return Left() >= scroll && Left() + FWidth <= scroll + FView.viewport()->width();
}

void TSmartListColumn::ScrollIntoView()
{
    QScrollBar* bar = FView.horizontalScrollBar();
    // Scrolls no further than needed: with left 300, width 100 and a viewport of 250, the bar goes
    // from 0 to 150.
    if (Left() < bar->value())
        bar->setValue(Left());
    else if (Left() + FWidth > bar->value() + FView.viewport()->width())
        bar->setValue(Left() + FWidth - FView.viewport()->width());
}

void TSmartListColumn::Delete()
{
    // The list owns this object, so it no longer exists when the call returns.
    FView.Columns().Delete(*this);
}

int TSmartListColumns::TotalWidth() const
{
    int total = 0;
    for (const auto& column : FColumns)
        total += column->Width();
    return total;
}

int TSmartListColumns::HeaderHeight() const
{
    return FView.ShowColumnHeaders() && FView.Header() ? FView.Header()->height() : 0;
}

TSmartListColumn* TSmartListColumns::CheckColumn() const
{
    for (const auto& column : FColumns) {
        if (column->DataType() == dtCheck)
            return column.get();
    }
    return nullptr;
}

int TSmartListColumns::IndexOf(const TSmartListColumn& column) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FColumns[i].get() == &column)
            return i;
    }
    return -1;
}

TSmartListColumn& TSmartListColumns::Add()
{
    FColumns.push_back(std::make_unique<TSmartListColumn>(FView));
    TSmartListColumn& column = *FColumns.back();
    for (int i = 0; i < FView.Items().Count(); ++i) {
        TSmartListItem& item = FView.Items().GetItems(i);
        item.FValues.emplace_back();
        // The fields are filled by position, as in the constructor of TSmartListItem; a change to
        // the order in TSmartListCell must reach both places.
        item.FCells.push_back(TSmartListCell{column.EditMode,
                                             column.Editable,
                                             column.ShowEditButton,
                                             column.EditDialog,
                                             column.EditButtonPicture,
                                             column.Digits,
                                             {},
                                             {}});
    }
    FView.ColumnAdded(column);
    return column;
}

void TSmartListColumns::Delete(TSmartListColumn& column)
{
    const int index = IndexOf(column);
    if (index < 0)
        return;
    // Editing ends while the column and its cells still exist.
    FView.EndEditing();
    for (int i = 0; i < FView.Items().Count(); ++i) {
        TSmartListItem& item = FView.Items().GetItems(i);
        item.FValues.erase(item.FValues.begin() + index);
        item.FCells.erase(item.FCells.begin() + index);
    }
    FColumns.erase(FColumns.begin() + index);
    // Passes the index, since the column object is already destroyed.
    FView.ColumnDeleted(index);
}

void TSmartListColumns::Clear()
{
    FView.Items().Clear();
    FColumns.clear();
    // -1 stands for all columns instead of a single one.
    FView.ColumnDeleted(-1);
}

} // namespace Listcontrols
