#pragma once

#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListNavigation.h"
#include "client/listcontrols/smartlist/SmartListUserActions.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QIcon>

#include <functional>
#include <memory>
#include <vector>

class QHeaderView;
class QStandardItemModel;

// The editable item list of the document windows. A scroll area whose viewport holds one row
// widget per row in view; cells are painted by their row and a standalone header follows the
// horizontal scroll. Controls mode shows every editable cell's editor (made for the rows in view
// only) and Tab walks them; grid mode draws text, keeps one selected cell and edits it on demand
// (Enter, F2, typing, a click on the selected cell). Callers add the columns first, then the items,
// then set values. Events are plain callbacks, raised on the GUI thread; only this thread uses it.
namespace Listcontrols {

class TSmartListBar;
class TSmartListCheckBox;
class TSmartListMultiSelWnd;

class TSmartListView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TSmartListView(QWidget* parent = nullptr);
    ~TSmartListView() override;

    TSmartListItems& Items() { return *FItems; }
    TSmartListColumns& Columns() { return *FColumns; }
    TSmartListUserActions& UserActions() { return FUserActions; }
    int Count() const;

    TNavigationMode NavigationMode() const { return FNavigationMode; }
    void SetNavigationMode(TNavigationMode mode);
    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool value);
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool value);
    bool AllowMultiCheck() const { return FAllowMultiCheck; }
    void SetAllowMultiCheck(bool value);
    // Minimum row height in pixels; -1 for none.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);

    bool AllowUp = true;
    bool AllowDown = true;
    bool AllowDelete = true;
    // Asks "Na pewno usunąć rekord?" before a row's delete button deletes.
    bool DeleteConfirmation = false;
    bool AutoArrange = true;
    bool GridLines = true;
    // Grid mode: combo, check box and date cells keep their editors shown.
    bool AllowControlsInGrid = false;
    // Tab past the last cell moves the focus to the next control of the window.
    bool AutoDefocus = true;
    int UpPicture = 0;
    int DownPicture = 1;
    int DeletePicture = 2;
    int EditPicture = 3;
    // Button images by index; standard icons stand in when empty.
    std::vector<QIcon> ButtonImages;

    bool UnderUpdate() const { return FUnderUpdate; }
    // Rows of one page; -1 without items.
    int ItemsPerPage() const;
    int RowHeight() const { return FRowHeight; }
    // A cell is being edited: a focused editor (controls mode) or the selected cell's.
    bool Editing() const;
    TSmartListCellPos EditedCell() const;

    void Clear() { FItems->Clear(); }
    void BeginUpdate();
    void EndUpdate();
    void Arrange();
    // Orders the items by OnCompare; not stable.
    void Sort();
    // Controls mode: the first visible, enabled item's first editor; grid mode: selects the first
    // editable cell when none is.
    void SetFocus();
    // Shows the cell's edit dialog modally (a bit-set cell without one: the multi-choice list).
    void OpenEditDialog(TSmartListItem& item, int column);

    // Grid mode editing of the selected cell; typed, when given, replaces the editor's text.
    bool StartEditing(const QString* typed = nullptr);
    void EndEditing();
    // Ends the edit and puts back the value it started from.
    void CancelEditing();
    bool CanSelect(TSmartListCellPos cell) const;
    void ScrollCellIntoView(TSmartListCellPos cell);
    void ScrollItemIntoView(const TSmartListItem& item);
    bool IsItemInView(const TSmartListItem& item) const;
    // The editor of a shown cell, or none (its row is out of view or the cell draws text).
    QWidget* EditorOf(TSmartListCellPos cell) const;
    // The row widget that shows item, or none while the item is out of view.
    QWidget* RowOf(const TSmartListItem& item) const;
    QHeaderView* Header() const { return FHeader; }
    // The header's check box of the check column, or none.
    TSmartListCheckBox* HeaderCheckBox() const { return FHeaderCheckBox; }

    std::function<void(TSmartListItems&, TSmartListItem&, int move, bool& allow)> OnItemMove;
    std::function<void(TSmartListItems&, TSmartListItem&, bool& allow)> OnItemDelete;
    std::function<void(TSmartListView&, TSmartListItem&, int column)> OnValueChanged;
    // A handler that leaves defaultDraw false has drawn the cell itself.
    std::function<void(TSmartListView&, TSmartListItem&, int column, const QString& text, const QRect& rect,
                       QPainter& painter, bool& defaultDraw)>
        OnDrawCell;
    // Negative: the first goes before the second.
    std::function<void(TSmartListView&, TSmartListItem&, TSmartListItem&, int& compare)> OnCompare;
    // A key in a row's editor, or on the selected cell in grid mode; setting key to 0 swallows it.
    std::function<void(TSmartListView&, TSmartListItem&, int column, int& key, Qt::KeyboardModifiers)>
        OnItemKeyDown;
    // A cell's edit button was pressed; when set, it stands in for opening the cell's edit dialog.
    std::function<void(TSmartListView&, TSmartListItem&, int column)> OnEditButton;
    std::function<void(QObject& sender)> OnWantNewItem;
    std::function<void(QObject& sender)> OnWantToExit;
    std::function<void(TSmartListView&)> OnSelectionChanged;
    std::function<void(TSmartListView&, TSmartListItem&, int column, bool& allow)> OnWantStartEditing;
    std::function<void(TSmartListItem&, int column)> OnStartEditing;
    std::function<void(TSmartListItem&, int column)> OnEndEditing;
    std::function<void(TSmartListColumn&)> OnMultiCheck;
    std::function<void(TSmartListView&)> OnScrolled;
    std::function<void(TSmartListView&, TSmartListItem&)> OnItemClick;
    std::function<void(TSmartListView&, TSmartListColumn&)> OnColumnClick;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    // Selects the first (else the last) cell that can be; false when none can.
    bool SelectEndCell(bool first);
    // Gives the focus to the next (previous) control outside the view.
    void Leave(bool forwards);
    friend class TSmartListBar;
    friend class TSmartListItem;
    friend class TSmartListItems;
    friend class TSmartListColumn;
    friend class TSmartListColumns;
    class TGrid;

    // Told by the items and columns.
    void ItemsChanged();
    void ColumnAdded(TSmartListColumn& column);
    void ColumnDeleted(int index);
    void ColumnChanged();
    void ValueStored(TSmartListItem& item, int column, bool fromEditor);
    void ItemRemoving(TSmartListItem& item);
    void RefreshCell(const TSmartListItem& item, int column);
    void RedrawItem(const TSmartListItem& item);
    void SelectionMoved(TSmartListCellPos old, TSmartListCellPos now);

    void BuildHeader();
    void UpdateHeaderCheckBox();
    void PlaceHeaderCheckBox();
    void OnHeaderCheckClicked();
    void RecalculateRowHeight();
    void UpdateScrollBars();
    void LayoutBars();
    std::vector<int> VisibleItems() const;
    TSmartListBar* BarOf(const TSmartListItem& item) const;
    void ApplySingleCheck(TSmartListItem& checked, int column);

    bool IsSelectionControl(const TSmartListCell& cell) const;
    // The cell's editor stays shown: controls mode, or a selection control with AllowControlsInGrid.
    bool ShowsEditor(const TSmartListItem& item, int column) const;
    bool CanFocusCell(TSmartListCellPos cell) const;
    void MoveTo(TSmartListCellPos cell, bool scroll);
    void RunStep(const TGridStep& step, QObject& sender);
    TGridExits Exits() const;
    bool HandleEditorKey(TSmartListItem& item, int column, QKeyEvent& key);
    // Ctrl+Tab in a grid on a page turns the page (an open edit ends first): false off a page.
    bool TurnPage(const QKeyEvent& key);
    void ControlsTab(TSmartListCellPos from, TGridKey tab, QObject& sender);
    void ClickedCell(TSmartListItem& item, int column, bool doubleClick);
    void AskAndDelete(TSmartListItem& item);
    // Gives the rows the editor's keys first.
    void WatchEditor(QWidget& editor);
    // Square buttons: 22 pixels at 96 dots per inch.
    int ButtonSize() const;

    std::unique_ptr<TSmartListItems> FItems;
    std::unique_ptr<TSmartListColumns> FColumns;
    TSmartListUserActions FUserActions;
    QHeaderView* FHeader = nullptr;
    QStandardItemModel* FHeaderModel = nullptr;
    TSmartListCheckBox* FHeaderCheckBox = nullptr;
    std::vector<TSmartListBar*> FBars;
    TNavigationMode FNavigationMode = nmControls;
    bool FShowColumnHeaders = true;
    bool FColumnClick = false;
    bool FAllowMultiCheck = true;
    bool FUnderUpdate = false;
    // The header's box waits for the end of the bulk change.
    bool FHeaderCheckStale = false;
    bool FUpdatingHeader = false;
    int FItemHeight = -1;
    int FRowHeight = 22;
    // The item and column being edited in grid mode, and the value it started from.
    TSmartListItem* FEditingItem = nullptr;
    int FEditingColumn = -1;
    QVariant FBackupValue;
    QElapsedTimer FLastWheelTime;
    TSmartListMultiSelWnd* FMultiSelWnd = nullptr;
};

} // namespace Listcontrols
