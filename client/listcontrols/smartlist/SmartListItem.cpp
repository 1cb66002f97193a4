/*
 * Holds the rows with their values and cell settings, and tells the view when they change.
 * SetValues and DoValueChanged write through StoreValue and then report to ValueStored; StoreValue
 * alone reports nothing. The list owns its items by pointer and keeps the selection as an item
 * pointer and a column, so the selection stays with its item when rows swap. Single and bulk
 * deletions all go through RemoveAt, which also drops a selection on the removed item.
 */
#include "client/listcontrols/smartlist/SmartListItem.h"

#include "client/listcontrols/smartlist/SmartListView.h"

#include <algorithm>

namespace Listcontrols {

TSmartListItem::TSmartListItem(TSmartListItems& items) : FItems(items)
{
    TSmartListColumns& columns = items.List().Columns();
    for (int c = 0; c < columns.Count(); ++c) {
        const TSmartListColumn& column = columns.GetColumns(c);
        // One value and one cell per column, in column order. A check starts as false, other types
        // as null.
        FValues.push_back(column.DataType() == dtCheck ? QVariant(false) : QVariant());
        FCells.push_back(TSmartListCell{column.EditMode,
                                        column.Editable,
                                        column.ShowEditButton,
                                        column.EditDialog,
                                        column.EditButtonPicture,
                                        column.Digits,
                                        {},
                                        {}});
    }
}

TSmartListView& TSmartListItem::View() const
{
    return FItems.List();
}

int TSmartListItem::Index() const
{
    return FItems.IndexOf(*this);
}

void TSmartListItem::SetCellEditable(int column, bool editable)
{
    // Rebinding a shown row remakes its editors: only a change is worth it.
    if (FCells.at(column).Editable == editable)
        return;
    FCells.at(column).Editable = editable;
    View().RedrawItem(*this);
}

void TSmartListItem::SetCellDigits(int column, int digits)
{
    FCells.at(column).Digits = digits;
    View().RefreshCell(*this, column);
}

QVariant TSmartListItem::GetValues(int column) const
{
    // A column out of range, such as -1, reads as null instead of throwing.
    return column >= 0 && column < static_cast<int>(FValues.size()) ? FValues[column] : QVariant();
}

void TSmartListItem::StoreValue(int column, const QVariant& value)
{
    // at throws for a bad column; SetValues and DoValueChanged test the range before they come
    // here.
    FValues.at(column) = value;
}

void TSmartListItem::SetValues(int column, const QVariant& value)
{
    if (column < 0 || column >= static_cast<int>(FValues.size()))
        return;
    // The row's index costs a walk over the rows: asked only of an equal value in the edited column.
    if (FValues[column] == value) {
        // An equal value in the edited cell ends here without a report; in any other cell it is
        // still stored and passed to the view.
        const TSmartListCellPos edited = View().EditedCell();
        if (edited.column == column && edited.item >= 0 && edited.item == Index())
            return;
    }
    StoreValue(column, value);
    View().ValueStored(*this, column, false);
}

void TSmartListItem::DoValueChanged(const QVariant& value, int column)
{
    if (column < 0 || column >= static_cast<int>(FValues.size()))
        return;
    // Unlike SetValues, an equal value isn't held back, and the view gets true as the last
    // argument.
    StoreValue(column, value);
    View().ValueStored(*this, column, true);
}

void TSmartListItem::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    // Without AutoArrange only the flag changes, and the view isn't told.
    if (View().AutoArrange)
        View().ItemsChanged();
}

void TSmartListItem::SetEnabled(bool value)
{
    if (FEnabled == value)
        return;
    // Editing ends while the item still counts as enabled, and only when this item is the one
    // being edited.
    if (!value && View().FEditingItem == this)
        View().EndEditing();
    FEnabled = value;
    View().RedrawItem(*this);
}

bool TSmartListItem::Checked() const
{
    const TSmartListColumn* check = View().Columns().CheckColumn();
    // In a list without a check column no item is checked, and SetChecked does nothing.
    return check && GetValues(check->Index()).toBool();
}

void TSmartListItem::SetChecked(bool value)
{
    if (const TSmartListColumn* check = View().Columns().CheckColumn())
        SetValues(check->Index(), value);
}

void TSmartListItem::SetColor(const QColor& color)
{
    // Replaces colours given to single cells as well.
    for (TSmartListCell& cell : FCells)
        cell.Color = color;
    View().RedrawItem(*this);
}

bool TSmartListItem::IsSelected() const
{
    return FItems.Selected() == this;
}

void TSmartListItem::Select(int column)
{
    FItems.Select(*this, column);
}

bool TSmartListItem::IsInView() const
{
    return View().IsItemInView(*this);
}

void TSmartListItem::ScrollIntoView()
{
    View().ScrollItemIntoView(*this);
}

void TSmartListItem::SetFocus(int column)
{
    if (!FVisible || !FEnabled)
        return;
    // Scrolls first, because row widgets are bound to items as the rows scroll, and the editor
    // belongs to such a row. A cell without an editor leaves the focus where it is.
    View().ScrollItemIntoView(*this);
    if (QWidget* editor = View().EditorOf({Index(), column}))
        editor->setFocus(Qt::TabFocusReason);
}

void TSmartListItem::Repaint()
{
    View().RedrawItem(*this);
}

void TSmartListItem::Delete()
{
    // Unless a handler refuses, this item is destroyed by the call and must not be used after it.
    FItems.Delete(*this);
}

void TSmartListItem::Up()
{
    FItems.Up(*this);
}

void TSmartListItem::Down()
{
    FItems.Down(*this);
}

int TSmartListItems::IndexOf(const TSmartListItem& item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems[i].get() == &item)
            return i;
    }
    return -1;
}

TSmartListItem& TSmartListItems::Add()
{
    // The constructor reads the view's columns, so the item is complete before the view hears of
    // it. The returned reference stays good as the list grows, since the vector moves only
    // pointers.
    FItems.push_back(std::make_unique<TSmartListItem>(*this));
    FView.ItemsChanged();
    return *FItems.back();
}

void TSmartListItems::RemoveAt(int index)
{
    // Out of the list before anyone hears of it: a selection handler that arranges the rows must
    // not bind a row to the item on its way out.
    const std::unique_ptr<TSmartListItem> item = std::move(FItems[index]);
    FItems.erase(FItems.begin() + index);
    // The local pointer keeps the item alive until the method ends, so the view can still compare
    // or read it, but IndexOf already gives -1.
    FView.ItemRemoving(*item);
    // The selection is emptied before the handler runs, so Selected gives none there. The column
    // goes back to -1 along with it.
    if (FSelectedItem == item.get()) {
        FSelectedItem = nullptr;
        FSelectedColumn = -1;
        if (FView.OnSelectionChanged)
            FView.OnSelectionChanged(FView);
    }
}

void TSmartListItems::Delete(TSmartListItem& item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return;
    // Only this method asks OnItemDelete; DeleteChecked, DeleteSelected and Clear remove without
    // asking.
    bool allow = true;
    if (FView.OnItemDelete)
        FView.OnItemDelete(*this, item, allow);
    if (!allow)
        return;
    // The item is destroyed here, so the reference passed in is dead for the lines below.
    RemoveAt(index);
    FView.ItemsChanged();
    if (OnItemDeleted)
        OnItemDeleted(*this);
}

void TSmartListItems::DeleteChecked()
{
    // Runs backwards because a removal shifts the rows behind it: going forwards with rows 2 and 3
    // checked, removing 2 would move 3 into its place and skip it.
    for (int i = Count() - 1; i >= 0; --i) {
        if (FItems[i]->Checked())
            RemoveAt(i);
    }
    FView.ItemsChanged();
    if (OnItemDeleted)
        OnItemDeleted(*this);
}

void TSmartListItems::DeleteSelected()
{
    // With nothing selected no row goes, but the view and OnItemDeleted are still called.
    if (FSelectedItem)
        RemoveAt(IndexOf(*FSelectedItem));
    FView.ItemsChanged();
    if (OnItemDeleted)
        OnItemDeleted(*this);
}

void TSmartListItems::Clear()
{
    // Taking the last row each time means no other row has to shift. OnItemDeleted isn't raised
    // here.
    while (!FItems.empty())
        RemoveAt(Count() - 1);
    FView.ItemsChanged();
}

void TSmartListItems::Up(TSmartListItem& item)
{
    const int index = IndexOf(item);
    // Covers the first row and, with -1, an item that isn't in the list.
    if (index <= 0)
        return;
    bool allow = true;
    if (FView.OnItemMove)
        FView.OnItemMove(*this, item, +1, allow);
    if (!allow)
        return;
    Swap(index, index - 1);
}

void TSmartListItems::Down(TSmartListItem& item)
{
    const int index = IndexOf(item);
    if (index < 0 || index >= Count() - 1)
        return;
    bool allow = true;
    if (FView.OnItemMove)
        FView.OnItemMove(*this, item, -1, allow);
    if (!allow)
        return;
    Swap(index, index + 1);
}

void TSmartListItems::Swap(int first, int second)
{
    // Swaps the pointers only, so the items keep their addresses and a selected item stays
    // selected at its new index.
    std::swap(FItems.at(first), FItems.at(second));
    FView.ItemsChanged();
}

TSmartListItem* TSmartListItems::Selected() const
{
    return FSelectedItem;
}

TSmartListCellPos TSmartListItems::SelectedCell() const
{
    if (!FSelectedItem)
        return {};
    return {IndexOf(*FSelectedItem), FSelectedColumn};
}

void TSmartListItems::Select(TSmartListItem& item, int column)
{
    const TSmartListCellPos target{IndexOf(item), column};
    if (!FView.CanSelect(target))
        return;
    // Selecting the cell that is already selected returns before EndEditing, so an edit in
    // progress goes on.
    const TSmartListCellPos old = SelectedCell();
    if (old == target)
        return;
    // Editing ends while the old selection still stands; the view hears of the move only after
    // both fields are set.
    FView.EndEditing();
    FSelectedItem = &item;
    FSelectedColumn = column;
    FView.SelectionMoved(old, target);
}

void TSmartListItems::ClearSelection()
{
    // Outside grid mode a selection can't be cleared this way.
    if (!FSelectedItem || FView.NavigationMode() != nmGrid)
        return;
    FView.EndEditing();
    const TSmartListCellPos old = SelectedCell();
    FSelectedItem = nullptr;
    FSelectedColumn = -1;
    FView.SelectionMoved(old, {});
}

int TSmartListItems::CheckedCount() const
{
    return static_cast<int>(
        std::count_if(FItems.begin(), FItems.end(), [](const auto& item) { return item->Checked(); }));
}

TSmartListItem* TSmartListItems::Checked() const
{
    return GetCheckedItems(0);
}

TSmartListItem* TSmartListItems::GetCheckedItems(int n) const
{
    for (const auto& item : FItems) {
        // n goes down only at checked items, as && skips the rest: with rows 1, 4 and 6 checked, n
        // = 1 gives row 4. A negative n or one past the last checked item gives none.
        if (item->Checked() && n-- == 0)
            return item.get();
    }
    return nullptr;
}

int TSmartListItems::EnabledCount() const
{
    return static_cast<int>(
        std::count_if(FItems.begin(), FItems.end(), [](const auto& item) { return item->Enabled(); }));
}

int TSmartListItems::VisibleCount() const
{
    return static_cast<int>(
        std::count_if(FItems.begin(), FItems.end(), [](const auto& item) { return item->Visible(); }));
}

int TSmartListItems::EnabledAndVisibleCount() const
{
    // Counts rows that pass both tests: of 5 rows, one hidden and another disabled leave 3.
    return static_cast<int>(std::count_if(
        FItems.begin(), FItems.end(), [](const auto& item) { return item->Enabled() && item->Visible(); }));
}

} // namespace Listcontrols
