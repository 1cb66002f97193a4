#pragma once

#include "client/listcontrols/smartlist/SmartListTypes.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// The items (rows) of a smart list: one value per column and one cell per column with the cell's
// own copy of the column's edit settings. Rows are drawn by the view's row widgets, which exist for
// the rows in view only. Indexes outside the counts find nothing. GUI thread only.
namespace Listcontrols {

class TSmartListView;
class TSmartListItems;
class TSmartListColumn;
class TSmartListEditDialog;

// A cell's settings, copied from its column when the item is made and changeable per cell.
struct TSmartListCell
{
    TEditMode EditMode = emEdit;
    bool Editable = true;
    bool ShowEditButton = false;
    TSmartListEditDialog* EditDialog = nullptr;
    int EditButtonPicture = -1;
    int Digits = 2;
    // Invalid: the window colour.
    QColor Color;
    // Drawn in silver in an empty text cell in grid mode.
    QString Placeholder;
};

class TSmartListItem
{
public:
    explicit TSmartListItem(TSmartListItems& items);

    TSmartListItems& Items() const { return FItems; }
    TSmartListView& View() const;
    // The caller's pointer; never touched by the list.
    void* Data = nullptr;

    int Index() const;
    int CellCount() const { return static_cast<int>(FCells.size()); }
    TSmartListCell& GetCell(int column) { return FCells.at(column); }
    const TSmartListCell& GetCell(int column) const { return FCells.at(column); }
    // Changes a cell's settings and redraws the row.
    void SetCellEditable(int column, bool editable);
    void SetCellDigits(int column, int digits);

    QVariant GetValues(int column) const;
    // A value set by the program: stored (unless equal while its editor has the focus), the
    // check rule applied, the cell refreshed, OnValueChanged raised.
    void SetValues(int column, const QVariant& value);
    // A value that came from the cell's own editor: stored and announced, the editor left alone.
    void DoValueChanged(const QVariant& value, int column);

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Checked() const;
    void SetChecked(bool value);
    // Every cell's background.
    void SetColor(const QColor& color);

    bool IsSelected() const;
    void Select(int column);
    bool IsInView() const;
    void ScrollIntoView();
    // Focuses the cell's editor (controls mode) when the item is visible and enabled.
    void SetFocus(int column);
    void Repaint();
    void Delete();
    void Up();
    void Down();

private:
    friend class TSmartListItems;
    friend class TSmartListColumns;
    friend class TSmartListView;
    void StoreValue(int column, const QVariant& value);

    TSmartListItems& FItems;
    std::vector<QVariant> FValues;
    std::vector<TSmartListCell> FCells;
    bool FVisible = true;
    bool FEnabled = true;
};

class TSmartListItems
{
public:
    explicit TSmartListItems(TSmartListView& view) : FView(view) {}

    TSmartListView& List() const { return FView; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TSmartListItem& GetItems(int index) const { return *FItems.at(index); }
    int IndexOf(const TSmartListItem& item) const;

    TSmartListItem& Add();
    // Asks OnItemDelete first; then removes the item and raises OnItemDeleted.
    void Delete(TSmartListItem& item);
    // Remove without asking; OnItemDeleted once.
    void DeleteChecked();
    void DeleteSelected();
    void Clear();
    void Up(TSmartListItem& item);
    void Down(TSmartListItem& item);
    void Swap(int first, int second);

    // Grid mode: the item and the column of the selected cell, or none.
    TSmartListItem* Selected() const;
    TSmartListCellPos SelectedCell() const;
    void Select(TSmartListItem& item, int column);
    void ClearSelection();

    int CheckedCount() const;
    // The first checked item, or none.
    TSmartListItem* Checked() const;
    // The n-th checked item from 0, or none.
    TSmartListItem* GetCheckedItems(int n) const;
    int EnabledCount() const;
    int VisibleCount() const;
    int EnabledAndVisibleCount() const;

    std::function<void(TSmartListItems&)> OnItemDeleted;

private:
    friend class TSmartListView;
    friend class TSmartListColumns;
    void RemoveAt(int index);

    TSmartListView& FView;
    std::vector<std::unique_ptr<TSmartListItem>> FItems;
    TSmartListItem* FSelectedItem = nullptr;
    int FSelectedColumn = -1;
};

} // namespace Listcontrols
