/*
 * Shows the items through a pool of row widgets that LayoutBars binds to the rows in view, so an
 * item scrolled away has no widget and no editor. Keys, reaching the view directly or through the
 * event filter on the editors, are turned by TSmartListNavigation into steps that RunStep carries
 * out. In grid mode one cell is selected and at most one editor is opened for it, tracked by
 * FEditingItem and FEditingColumn; in controls mode cells keep their editors and the focus marks
 * the current one. Changes to items, columns or sizes end in LayoutBars, directly or after an
 * update block.
 */
#include "client/listcontrols/smartlist/SmartListView.h"

#include "client/framework/forms/AltLetters.h"
#include "client/listcontrols/smartlist/SmartListBar.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "client/listcontrols/smartlist/SmartListCheckRule.h"
#include "client/listcontrols/smartlist/SmartListEditDialog.h"
#include "client/listcontrols/smartlist/SmartListEditors.h"
#include "client/listcontrols/smartlist/SmartListMultiSelWnd.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>

#include <cmath>
#include <functional>
#include <utility>

namespace Listcontrols {

// The view's items and columns as the navigation rules see them.
class TSmartListView::TGrid : public TSmartListGrid
{
public:
    explicit TGrid(const TSmartListView& view) : FView(view) {}
    int ItemCount() const override { return FView.FItems->Count(); }
    int ColumnCount() const override { return FView.FColumns->Count(); }
    bool IsStepColumn(int column) const override
    {
        const TSmartListColumn& settings = FView.FColumns->GetColumns(column);
        switch (settings.DataType()) {
        case dtActions:
        case dtDate:
        case dtTime:
        case dtDateTime:
            return false;
        default:
            return settings.EditMode != emDateTime;
        }
    }
    bool IsEditable(TSmartListCellPos cell) const override
    {
        // Reads the cell's own flag alone; whether the row is visible and enabled is answered by
        // CanSelect and CanFocus. An index out of range throws from at().
        return FView.FItems->GetItems(cell.item).GetCell(cell.column).Editable;
    }
    bool CanSelect(TSmartListCellPos cell) const override { return FView.CanSelect(cell); }
    bool CanFocus(TSmartListCellPos cell) const override { return FView.CanFocusCell(cell); }

private:
    const TSmartListView& FView;
};

namespace {

// The returned key counts only when known is true. For other keys Enter is returned as a filler,
// so callers must test known first.
TGridKey GridKeyOf(int key, bool& known)
{
    known = true;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TGridKey::Enter;
    case Qt::Key_F2:
        return TGridKey::F2;
    case Qt::Key_Right:
        return TGridKey::Right;
    case Qt::Key_Left:
        return TGridKey::Left;
    case Qt::Key_Down:
        return TGridKey::Down;
    case Qt::Key_Up:
        return TGridKey::Up;
    case Qt::Key_Home:
        return TGridKey::Home;
    case Qt::Key_End:
        return TGridKey::End;
    case Qt::Key_PageDown:
        return TGridKey::PageDown;
    case Qt::Key_PageUp:
        return TGridKey::PageUp;
    case Qt::Key_Tab:
        return TGridKey::Tab;
    case Qt::Key_Backtab:
        return TGridKey::Backtab;
    default:
        known = false;
        return TGridKey::Enter;
    }
}

bool IsTab(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// A widget counts as its own descendant, and a null widget as nobody's. Focus tests can therefore
// pass a null focus widget without checking it.
bool IsDescendant(const QWidget* widget, const QWidget* ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

} // namespace

TSmartListView::TSmartListView(QWidget* parent)
    : QAbstractScrollArea(parent), FItems(std::make_unique<TSmartListItems>(*this)),
      FColumns(std::make_unique<TSmartListColumns>(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The timer must run before the first wheel event asks how much time has passed.
    FLastWheelTime.start();
    BuildHeader();
    RecalculateRowHeight();
}

TSmartListView::~TSmartListView()
{
    // The rows reach the items while Qt deletes them; the focus leaving their editors comes back
    // to the event filter, which must find no rows any more.
    FEditingItem = nullptr;
    // Members such as FItems are destroyed after this body, so rows deleted here still find their
    // items. FBars is emptied before the first delete, not after the last.
    const std::vector<TSmartListBar*> bars = std::exchange(FBars, {});
    for (TSmartListBar* bar : bars)
        delete bar;
}

int TSmartListView::Count() const
{
    return FItems->Count();
}

int TSmartListView::ButtonSize() const
{
    // Scales 27 pixels at 120 dpi to the screen and rounds to the nearest pixel: 96 dpi gives
    // 21.6, so 22, and 144 dpi gives 32.4, so 32.
    return static_cast<int>(std::floor(logicalDpiX() * 27.0 / 120.0 + 0.5));
}

void TSmartListView::SetNavigationMode(TNavigationMode mode)
{
    if (mode == FNavigationMode)
        return;
    // The edit and the selection belong to the old mode and are closed while it is still in force.
    // The rows are reset only after the new mode is stored, because ShowsEditor answers by mode.
    EndEditing();
    FItems->ClearSelection();
    FNavigationMode = mode;
    for (TSmartListBar* bar : FBars)
        bar->Reset();
    LayoutBars();
}

void TSmartListView::SetShowColumnHeaders(bool value)
{
    FShowColumnHeaders = value;
    FHeader->setVisible(value);
    // The header lies in a margin above the viewport, so hiding it gives that height back to the
    // rows. BuildHeader then adds or drops the header's check box to match.
    setViewportMargins(0, value ? FHeader->height() : 0, 0, 0);
    BuildHeader();
    LayoutBars();
}

void TSmartListView::SetColumnClick(bool value)
{
    FColumnClick = value;
    FHeader->setSectionsClickable(value);
    FHeader->setHighlightSections(value);
}

void TSmartListView::SetAllowMultiCheck(bool value)
{
    FAllowMultiCheck = value;
    BuildHeader();
}

void TSmartListView::SetItemHeight(int value)
{
    // This is a lower bound and not the exact height: RecalculateRowHeight keeps the larger of
    // this and what the font and buttons need.
    FItemHeight = value;
    RecalculateRowHeight();
    LayoutBars();
}

// Creates the header on the first call and on later calls brings its sections and check box in
// line with the columns. It can be called again after a change to columns or header settings.
void TSmartListView::BuildHeader()
{
    if (!FHeader) {
        FHeaderModel = new QStandardItemModel(this);
        FHeader = new QHeaderView(Qt::Horizontal, this);
        FHeader->setModel(FHeaderModel);
        FHeader->setSectionsClickable(FColumnClick);
        FHeader->setStretchLastSection(false);
        FHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FHeader->setFixedHeight(FHeader->fontMetrics().height() + 10);
        connect(FHeader, &QHeaderView::sectionResized, this, [this](int index, int, int size) {
            // Widths set by the code below arrive with the flag already up and are ignored. A
            // user's drag raises the flag around SetWidth, so that a ColumnChanged raised
            // meanwhile takes its geometry-only path and does not rebuild the header under the
            // mouse.
            if (FUpdatingHeader || index >= FColumns->Count())
                return;
            const QScopedValueRollback guard(FUpdatingHeader, true);
            FColumns->GetColumns(index).SetWidth(size);
        });
        connect(FHeader, &QHeaderView::sectionClicked, this, [this](int index) {
            if (FColumnClick && OnColumnClick && index < FColumns->Count())
                OnColumnClick(*this, FColumns->GetColumns(index));
        });
        setViewportMargins(0, FHeader->height(), 0, 0);
    }
    {
        // resizeSection emits sectionResized, which without this guard would write the widths back
        // into the columns while they are being read.
        const QScopedValueRollback guard(FUpdatingHeader, true);
        FHeaderModel->setColumnCount(FColumns->Count());
        for (int c = 0; c < FColumns->Count(); ++c) {
            const TSmartListColumn& column = FColumns->GetColumns(c);
            FHeaderModel->setHeaderData(c, Qt::Horizontal, column.Caption());
            FHeaderModel->setHeaderData(c, Qt::Horizontal,
                                        static_cast<int>(column.Alignment() | Qt::AlignVCenter),
                                        Qt::TextAlignmentRole);
            FHeader->resizeSection(c, column.Width());
        }
    }
    const TSmartListColumn* check = FColumns->CheckColumn();
    // The box exists only while there is a check column, several checks are allowed and the
    // headers are shown. It is created and deleted here, so other code must test the pointer.
    const bool wantsBox = check && FAllowMultiCheck && FShowColumnHeaders;
    if (wantsBox && !FHeaderCheckBox) {
        FHeaderCheckBox = new TSmartListCheckBox(FHeader->viewport());
        FHeaderCheckBox->setFocusPolicy(Qt::NoFocus);
        connect(FHeaderCheckBox, &QCheckBox::clicked, this, &TSmartListView::OnHeaderCheckClicked);
        FHeaderCheckBox->show();
    } else if (!wantsBox && FHeaderCheckBox) {
        delete FHeaderCheckBox;
        FHeaderCheckBox = nullptr;
    }
    PlaceHeaderCheckBox();
    UpdateHeaderCheckBox();
}

void TSmartListView::PlaceHeaderCheckBox()
{
    const TSmartListColumn* check = FColumns->CheckColumn();
    if (!FHeaderCheckBox || !check)
        return;
    // The box is a square no higher than the header, centred in its section. A side of 16 in a 30
    // pixel column leaves 7 pixels on the left.
    const int side = std::min(FHeaderCheckBox->sizeHint().height(), FHeader->height());
    const int left = FHeader->sectionViewportPosition(check->Index()) + (check->Width() - side) / 2;
    FHeaderCheckBox->setGeometry(left, (FHeader->height() - side) / 2, side, side);
}

void TSmartListView::UpdateHeaderCheckBox()
{
    const TSmartListColumn* check = FColumns->CheckColumn();
    if (!FHeaderCheckBox || !check)
        return;
    // Every row is read: a bulk change of many rows counts them once, at its end.
    if (FUnderUpdate) {
        // The mark makes EndUpdate do the count that is skipped here.
        FHeaderCheckStale = true;
        return;
    }
    FHeaderCheckStale = false;
    const int column = check->Index();
    std::vector<bool> checks;
    checks.reserve(static_cast<std::size_t>(FItems->Count()));
    for (int i = 0; i < FItems->Count(); ++i)
        checks.push_back(FItems->GetItems(i).GetValues(column).toBool());
    const QSignalBlocker blocker(FHeaderCheckBox);
    switch (TSmartListCheckRule::HeaderCheckOf(checks)) {
    case THeaderCheck::Off:
        FHeaderCheckBox->setCheckState(Qt::Unchecked);
        break;
    case THeaderCheck::On:
        FHeaderCheckBox->setCheckState(Qt::Checked);
        break;
    case THeaderCheck::Partial:
        FHeaderCheckBox->setCheckState(Qt::PartiallyChecked);
        break;
    }
}

void TSmartListView::OnHeaderCheckClicked()
{
    TSmartListColumn* check = FColumns->CheckColumn();
    if (!check || !FAllowMultiCheck)
        return;
    // The box already holds its state after the click. It is read once, before the rows change,
    // and given to hidden and disabled rows too. OnMultiCheck is raised once, when the whole
    // column holds the new value.
    const bool state = FHeaderCheckBox->checkState() == Qt::Checked;
    for (int i = 0; i < FItems->Count(); ++i) {
        FItems->GetItems(i).StoreValue(check->Index(), state);
        RefreshCell(FItems->GetItems(i), check->Index());
    }
    UpdateHeaderCheckBox();
    if (OnMultiCheck)
        OnMultiCheck(*check);
}

void TSmartListView::RecalculateRowHeight()
{
    // A frameless line edit that is never shown gives the height text needs in the list's font.
    // Columns with buttons raise it to the button size plus one: 23 pixels at 96 dpi.
    QLineEdit probe;
    probe.setFont(font());
    probe.setFrame(false);
    int height = probe.sizeHint().height() + 1;
    for (int c = 0; c < FColumns->Count(); ++c) {
        const TSmartListColumn& column = FColumns->GetColumns(c);
        if (column.DataType() == dtActions || column.ShowEditButton || column.DataType() == dtDate ||
            column.DataType() == dtDateTime)
            height = std::max(height, ButtonSize() + 1);
    }
    FRowHeight = std::max(height, FItemHeight);
}

// Maps positions on screen to item indexes. With item 1 of four hidden the result is 0, 2, 3, so
// the second row shown is item 2. Layout and scrolling count rows by position in this vector.
std::vector<int> TSmartListView::VisibleItems() const
{
    std::vector<int> visible;
    for (int i = 0; i < FItems->Count(); ++i) {
        if (FItems->GetItems(i).Visible())
            visible.push_back(i);
    }
    return visible;
}

void TSmartListView::UpdateScrollBars()
{
    const int rows = static_cast<int>(VisibleItems().size());
    // Scroll values are pixels: 50 rows of 24 in a 300 pixel viewport give a range of 0 to 900.
    // Narrowing a range can clamp the value, which comes back through scrollContentsBy into
    // LayoutBars.
    verticalScrollBar()->setRange(0, std::max(0, rows * FRowHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(FRowHeight);
    horizontalScrollBar()->setRange(0, std::max(0, FColumns->TotalWidth() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

// Gives the rows in view a widget each, moving widgets between items as needed. It must run after
// a change to items, heights or scroll position, because BarOf and EditorOf answer from these
// bindings.
void TSmartListView::LayoutBars()
{
    UpdateScrollBars();
    const std::vector<int> visible = VisibleItems();
    // Read after UpdateScrollBars, which may have clamped both values.
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    // With rows of 24 and a scroll value of 100, the first row is 4. A 300 pixel viewport holds 12
    // whole rows; the two extra cover the rows cut off at the top and bottom.
    const int first = FRowHeight > 0 ? top / FRowHeight : 0;
    const int needed = viewport()->height() / std::max(FRowHeight, 1) + 2;
    while (static_cast<int>(FBars.size()) < needed)
        FBars.push_back(new TSmartListBar(*this));
    // A row keeps its item when that item stays in view, so a focused editor keeps the focus.
    std::vector<TSmartListBar*> free;
    std::vector<TSmartListBar*> placed(needed, nullptr);
    for (TSmartListBar* bar : FBars) {
        const int index = bar->Item() ? bar->Item()->Index() : -1;
        const auto at = std::find(visible.begin(), visible.end(), index);
        // The slot is the row's distance from the first row shown. Unbound widgets have index -1,
        // which is not in the list, so they go to the free ones along with those scrolled out.
        const int slot = at == visible.end() ? -1 : static_cast<int>(at - visible.begin()) - first;
        if (slot >= 0 && slot < needed && !placed[slot])
            placed[slot] = bar;
        else
            free.push_back(bar);
    }
    for (int slot = 0; slot < needed; ++slot) {
        const int row = first + slot;
        TSmartListItem* item =
            row < static_cast<int>(visible.size()) ? &FItems->GetItems(visible[row]) : nullptr;
        TSmartListBar* bar = placed[slot];
        if (!bar) {
            // There is a free widget for each empty slot: the pool holds at least as many widgets
            // as slots, and each one is either placed or free.
            bar = free.back();
            free.pop_back();
        }
        // The widget is about to lose the row being edited. The edit ends before Bind, while BarOf
        // can still find the widget whose editor must be closed.
        if (bar->Item() != item && FEditingItem && bar->Item() == FEditingItem)
            EndEditing();
        bar->Bind(item);
        // Row 4 at a scroll value of 100 gets y = 96 - 100 = -4, partly above the viewport. The
        // width fills the viewport even when the columns are narrower.
        bar->setGeometry(-left, row * FRowHeight - top, std::max(FColumns->TotalWidth(), viewport()->width()),
                         FRowHeight);
    }
    // Widgets left over are unbound, so an item has a widget only while it is near the view.
    for (TSmartListBar* bar : free) {
        if (FEditingItem && bar->Item() == FEditingItem)
            EndEditing();
        bar->Bind(nullptr);
    }
    // The header scrolls sideways with the rows. Its offset is set before the check box is placed,
    // because the box's position is computed from it.
    FHeader->setOffset(left);
    PlaceHeaderCheckBox();
}

// Null means that the item has no widget at the moment. Callers take that as nothing to redraw,
// since a widget bound later is given the item anew.
TSmartListBar* TSmartListView::BarOf(const TSmartListItem& item) const
{
    for (TSmartListBar* bar : FBars) {
        if (bar->Item() == &item)
            return bar;
    }
    return nullptr;
}

QWidget* TSmartListView::RowOf(const TSmartListItem& item) const
{
    return BarOf(item);
}

void TSmartListView::ItemsChanged()
{
    if (AutoArrange && !FUnderUpdate)
        LayoutBars();
    // Called during an update block as well, where it only marks the count as stale.
    UpdateHeaderCheckBox();
}

void TSmartListView::ColumnAdded(TSmartListColumn&)
{
    ColumnChanged();
}

void TSmartListView::ColumnDeleted(int)
{
    ColumnChanged();
}

void TSmartListView::ColumnChanged()
{
    // The column count is compared too, so that a column added or removed goes through the full
    // rebuild even while the flag is up.
    if (FUpdatingHeader && FColumns->Count() == FHeaderModel->columnCount()) {
        // A section dragged wider: only the geometry changes.
        for (TSmartListBar* bar : FBars) {
            bar->PlaceControls();
            bar->update();
        }
        UpdateScrollBars();
        LayoutBars();
        return;
    }
    // Other changes may call for different editors. The edit is closed and the rows are reset
    // before the header and row height are worked out, and the layout that uses both comes last.
    EndEditing();
    for (TSmartListBar* bar : FBars)
        bar->Reset();
    BuildHeader();
    RecalculateRowHeight();
    LayoutBars();
}

void TSmartListView::ItemRemoving(TSmartListItem& item)
{
    // The edit is dropped without OnEndEditing, as its item is going away. It is forgotten before
    // the row is unbound, so a focus change caused by Bind finds no edit to end.
    if (FEditingItem == &item) {
        FEditingItem = nullptr;
        FEditingColumn = -1;
    }
    if (TSmartListBar* bar = BarOf(item))
        bar->Bind(nullptr);
}

void TSmartListView::RefreshCell(const TSmartListItem& item, int column)
{
    if (TSmartListBar* bar = BarOf(item))
        bar->RefreshCell(column);
}

void TSmartListView::RedrawItem(const TSmartListItem& item)
{
    // Binding the row to the item it already shows makes it take the settings again. The cast is
    // needed because the lookup takes a const item while Bind does not.
    if (TSmartListBar* bar = BarOf(item))
        bar->Bind(const_cast<TSmartListItem*>(&item));
}

// Keeps a check column to a single check where the rule asks for it. The new value must already be
// stored, because it is read back from the item.
void TSmartListView::ApplySingleCheck(TSmartListItem& checked, int column)
{
    const bool value = checked.GetValues(column).toBool();
    // Most values stored uncheck nothing: the rows' checks are read only when one may.
    if (FColumns->GetColumns(column).DataType() != dtCheck ||
        !TSmartListCheckRule::UnchecksOthers(value, FAllowMultiCheck))
        return;
    std::vector<bool> checks;
    checks.reserve(static_cast<std::size_t>(FItems->Count()));
    for (int i = 0; i < FItems->Count(); ++i)
        checks.push_back(FItems->GetItems(i).GetValues(column).toBool());
    for (int row : TSmartListCheckRule::RowsToUncheck(checks, checked.Index(), value, FAllowMultiCheck)) {
        FItems->GetItems(row).StoreValue(column, false);
        RefreshCell(FItems->GetItems(row), column);
    }
}

// Follows up a value that the item already holds. Other rows are unchecked first, then the header
// box is counted, and OnValueChanged comes last, so its handler sees a settled list.
void TSmartListView::ValueStored(TSmartListItem& item, int column, bool fromEditor)
{
    ApplySingleCheck(item, column);
    // A value set by the program is written into the cell's widget. One that came from the editor
    // just repaints the cell, leaving the editor and its cursor alone.
    if (!fromEditor)
        RefreshCell(item, column);
    else if (TSmartListBar* bar = BarOf(item))
        bar->update(bar->CellRect(column));
    if (FColumns->GetColumns(column).DataType() == dtCheck)
        UpdateHeaderCheckBox();
    if (OnValueChanged)
        OnValueChanged(*this, item, column);
}

int TSmartListView::ItemsPerPage() const
{
    // An empty list gives -1, which the navigation treats as a page of 0 rows. Otherwise whole
    // rows are counted: 300 pixels at 24 a row give 12.
    if (FItems->Count() == 0)
        return -1;
    return viewport()->height() / std::max(FRowHeight, 1);
}

bool TSmartListView::IsSelectionControl(const TSmartListCell& cell) const
{
    return cell.EditMode == emCombo || cell.EditMode == emComboList || cell.EditMode == emCheckBox ||
           cell.EditMode == emDateTime;
}

// Tells whether a cell keeps an editor without being edited. Controls mode gives one to each cell
// that can have it; grid mode does so for combo, check and date controls when AllowControlsInGrid
// is set, and other cells wait for StartEditing.
bool TSmartListView::ShowsEditor(const TSmartListItem& item, int column) const
{
    const TSmartListCell& cell = item.GetCell(column);
    if (!TSmartListEditors::HasEditor(FColumns->GetColumns(column), cell))
        return false;
    if (FNavigationMode == nmControls)
        return true;
    return AllowControlsInGrid && IsSelectionControl(cell);
}

bool TSmartListView::CanSelect(TSmartListCellPos cell) const
{
    // The bounds come first because the accessors below throw on a bad index. This lets callers
    // pass the {-1, -1} of an empty selection and get false.
    if (FNavigationMode != nmGrid || cell.item < 0 || cell.item >= FItems->Count() || cell.column < 0 ||
        cell.column >= FColumns->Count())
        return false;
    const TSmartListItem& item = FItems->GetItems(cell.item);
    const TSmartListCell& settings = item.GetCell(cell.column);
    switch (FColumns->GetColumns(cell.column).DataType()) {
    case dtDateTime:
    case dtDate:
    case dtTime:
    case dtActions:
        return false;
    default:
        break;
    }
    // A cell that shows its own control in the grid takes the focus instead of the selection.
    return item.Visible() && item.Enabled() && settings.Editable &&
           !(AllowControlsInGrid && IsSelectionControl(settings));
}

bool TSmartListView::CanFocusCell(TSmartListCellPos cell) const
{
    if (cell.item < 0 || cell.item >= FItems->Count() || cell.column < 0 || cell.column >= FColumns->Count())
        return false;
    // A cell is either selectable or focusable, not both, so MoveTo and the navigation can treat
    // the two as separate cases.
    if (CanSelect(cell))
        return false;
    const TSmartListItem& item = FItems->GetItems(cell.item);
    if (!item.Visible() || !item.Enabled() || !ShowsEditor(item, cell.column))
        return false;
    switch (FColumns->GetColumns(cell.column).DataType()) {
    case dtDateTime:
    case dtDate:
    case dtTime:
    case dtActions:
        return false;
    default:
        return true;
    }
}

// Null for a row out of view as well as for a cell without an editor. Scroll the cell into view
// first when its editor is needed.
QWidget* TSmartListView::EditorOf(TSmartListCellPos cell) const
{
    if (cell.item < 0 || cell.item >= FItems->Count())
        return nullptr;
    const TSmartListBar* bar = BarOf(FItems->GetItems(cell.item));
    return bar ? bar->Editor(cell.column) : nullptr;
}

bool TSmartListView::Editing() const
{
    return EditedCell().item >= 0;
}

// Looks in two places: the edit opened by StartEditing, then a standing editor that holds the
// focus. Item and column are -1 when neither exists.
TSmartListCellPos TSmartListView::EditedCell() const
{
    if (FEditingItem)
        return {FEditingItem->Index(), FEditingColumn};
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this)
        return {};
    for (const TSmartListBar* bar : FBars) {
        if (!bar->Item())
            continue;
        for (int c = 0; c < FColumns->Count(); ++c) {
            const QWidget* editor = bar->Editor(c);
            // The focus may sit on a part inside the editor, such as a combo box's line edit, so
            // ancestors are compared too.
            if (editor && IsDescendant(focus, editor))
                return {bar->Item()->Index(), c};
        }
    }
    return {};
}

void TSmartListView::SelectionMoved(TSmartListCellPos old, TSmartListCellPos now)
{
    // The old index is checked against the count because the list may have become shorter since
    // that cell was selected.
    if (old.item >= 0 && old.item < FItems->Count())
        RefreshCell(FItems->GetItems(old.item), old.column);
    if (now.item >= 0)
        RefreshCell(FItems->GetItems(now.item), now.column);
    if (!(old == now) && OnSelectionChanged)
        OnSelectionChanged(*this);
}

void TSmartListView::ScrollItemIntoView(const TSmartListItem& item)
{
    const std::vector<int> visible = VisibleItems();
    const auto at = std::find(visible.begin(), visible.end(), item.Index());
    if (at == visible.end())
        return;
    // Scrolls no further than needed. With rows of 24 and a viewport of 300, row 20 ends at 504,
    // so a smaller scroll value becomes 204; a row above the view is put at its top. Hidden items
    // have no position and are skipped.
    const int top = static_cast<int>(at - visible.begin()) * FRowHeight;
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + FRowHeight > bar->value() + viewport()->height())
        bar->setValue(top + FRowHeight - viewport()->height());
}

bool TSmartListView::IsItemInView(const TSmartListItem& item) const
{
    const TSmartListBar* bar = BarOf(item);
    // Having a widget is not enough, since rows cut off at either edge have one too. The whole
    // height must fit in the viewport.
    return bar && bar->y() >= 0 && bar->y() + bar->height() <= viewport()->height();
}

void TSmartListView::ScrollCellIntoView(TSmartListCellPos cell)
{
    if (cell.item < 0 || cell.item >= FItems->Count())
        return;
    FColumns->GetColumns(cell.column).ScrollIntoView();
    ScrollItemIntoView(FItems->GetItems(cell.item));
}

void TSmartListView::MoveTo(TSmartListCellPos cell, bool scroll)
{
    // A selectable cell leaves the focus on the list itself, so the next key comes to
    // keyPressEvent and not to an editor.
    if (CanSelect(cell)) {
        FItems->Select(FItems->GetItems(cell.item), cell.column);
        if (scroll)
            ScrollCellIntoView(cell);
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // Scrolling comes before EditorOf, because a row outside the view has no editor to focus.
    // Without scrolling, an editor that does not exist leaves the focus where it was.
    if (scroll)
        ScrollCellIntoView(cell);
    if (QWidget* editor = EditorOf(cell))
        editor->setFocus(Qt::TabFocusReason);
}

TGridExits TSmartListView::Exits() const
{
    // The exits offered mirror the handlers assigned, which is why RunStep calls OnWantNewItem and
    // OnWantToExit without testing them.
    return TGridExits{static_cast<bool>(OnWantNewItem), static_cast<bool>(OnWantToExit), AutoDefocus};
}

void TSmartListView::RunStep(const TGridStep& step, QObject& sender)
{
    switch (step.kind) {
    case TGridStep::None:
        break;
    case TGridStep::Move:
        MoveTo(step.target, step.scroll);
        break;
    case TGridStep::StartEditing:
        StartEditing();
        break;
    case TGridStep::WantNewItem:
        OnWantNewItem(sender);
        break;
    case TGridStep::WantToExit: {
        OnWantToExit(sender);
        // A handler with nowhere to go leaves the grid for the next control: Tab never stays.
        const QWidget* focus = window()->focusWidget();
        if (focus == this || IsDescendant(focus, this))
            Leave(true);
        break;
    }
    case TGridStep::Defocus:
        Leave(true);
        break;
    case TGridStep::DefocusBackwards:
        Leave(false);
        break;
    }
}

// Opens an editor over the selected cell and returns false if it could not. A null typed leaves
// the editor as OpenEditor made it; otherwise the typed text is put in before the focus moves
// there.
bool TSmartListView::StartEditing(const QString* typed)
{
    const TSmartListCellPos cell = FItems->SelectedCell();
    if (FEditingItem || !CanSelect(cell))
        return false;
    TSmartListItem& item = FItems->GetItems(cell.item);
    if (!TSmartListEditors::HasEditor(FColumns->GetColumns(cell.column), item.GetCell(cell.column)))
        return false;
    bool allow = true;
    // The handler can refuse by clearing allow. It is asked before anything has changed, so a
    // refusal leaves nothing to undo.
    if (OnWantStartEditing)
        OnWantStartEditing(*this, item, cell.column, allow);
    if (!allow)
        return false;
    // An edit needs a row widget, and a selected row scrolled out of view gets one from this
    // scroll.
    ScrollCellIntoView(cell);
    TSmartListBar* bar = BarOf(item);
    if (!bar)
        return false;
    // Kept for CancelEditing, and read before the editor opens and can change the value.
    FBackupValue = item.GetValues(cell.column);
    FEditingItem = &item;
    FEditingColumn = cell.column;
    QWidget* editor = bar->OpenEditor(cell.column);
    if (!editor) {
        // Without an editor the edit state must be taken back, or later calls would be refused as
        // already editing.
        FEditingItem = nullptr;
        FEditingColumn = -1;
        return false;
    }
    if (typed)
        TSmartListEditors::SetTypedText(editor, *typed);
    editor->setFocus(Qt::OtherFocusReason);
    bar->update();
    if (OnStartEditing)
        OnStartEditing(item, cell.column);
    return true;
}

void TSmartListView::EndEditing()
{
    if (!FEditingItem)
        return;
    TSmartListItem& item = *FEditingItem;
    const int column = FEditingColumn;
    // Cleared before the editor closes: closing it can send a focus event back to the event
    // filter, which would end the same edit again. The item and column are kept in locals for the
    // steps below.
    FEditingItem = nullptr;
    FEditingColumn = -1;
    // The window's own focus, not the application's: a window manager may hand a window the keys
    // while Qt names no window active, and the grid must keep them as the editor goes.
    const bool hadFocus = EditorOf({item.Index(), column}) && IsDescendant(window()->focusWidget(), this);
    if (TSmartListBar* bar = BarOf(item))
        bar->CloseEditor(column);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    // Raised last, with no edit recorded any more, so that a handler is free to start another one.
    if (OnEndEditing)
        OnEndEditing(item, column);
}

void TSmartListView::CancelEditing()
{
    if (!FEditingItem)
        return;
    TSmartListItem& item = *FEditingItem;
    const int column = FEditingColumn;
    // Copied first, because an OnEndEditing handler may start another edit and overwrite
    // FBackupValue. The value is put back after the editor is closed, through SetValues, so it is
    // announced like a change made by the program.
    const QVariant backup = FBackupValue;
    EndEditing();
    item.SetValues(column, backup);
}

// Finds the first or last selectable cell in reading order, moves there and returns true; returns
// false if there is none.
bool TSmartListView::SelectEndCell(bool first)
{
    const int columns = FColumns->Count();
    const int cells = FItems->Count() * columns;
    for (int step = 0; step < cells; ++step) {
        const int at = first ? step : cells - 1 - step;
        // Cells are numbered row by row: with 3 columns, number 7 is row 2, column 1. Without
        // columns the loop does not run, so there is no division by zero.
        const TSmartListCellPos cell{at / columns, at % columns};
        if (CanSelect(cell)) {
            MoveTo(cell, true);
            return true;
        }
    }
    return false;
}

// Controls mode focuses the first cell that can take it. Grid mode keeps a cell already selected
// and otherwise selects the first one. When no cell qualifies, the list itself takes the focus.
void TSmartListView::SetFocus()
{
    if (FNavigationMode == nmControls) {
        for (int i = 0; i < FItems->Count(); ++i) {
            TSmartListItem& item = FItems->GetItems(i);
            if (!item.Visible() || !item.Enabled())
                continue;
            for (int c = 0; c < FColumns->Count(); ++c) {
                if (CanFocusCell({i, c})) {
                    item.SetFocus(c);
                    return;
                }
            }
        }
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // A successful SelectEndCell has already set the focus through MoveTo.
    if (FItems->SelectedCell().item < 0 && SelectEndCell(true)) {
        return;
    }
    setFocus(Qt::OtherFocusReason);
}

void TSmartListView::Leave(bool forwards)
{
    const auto step = [forwards](QWidget* from) {
        return forwards ? from->nextInFocusChain() : from->previousInFocusChain();
    };
    // Qt's focus chain is a ring that also holds widgets Tab cannot reach. The walk passes over
    // the list's own children and stops on coming back to the list; the focus then stays where it
    // is.
    for (QWidget* next = step(this); next && next != this; next = step(next)) {
        if (IsDescendant(next, this))
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(window())) {
            next->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TSmartListView::BeginUpdate()
{
    // A flag and not a counter: the first EndUpdate closes the block, however many times
    // BeginUpdate was called.
    FUnderUpdate = true;
    setUpdatesEnabled(false);
}

void TSmartListView::EndUpdate()
{
    // Lowered before the header count, which would otherwise be put off again.
    FUnderUpdate = false;
    setUpdatesEnabled(true);
    if (FHeaderCheckStale)
        UpdateHeaderCheckBox();
    // Runs even with AutoArrange off. OnScrolled follows because the rows in view may have
    // changed.
    LayoutBars();
    viewport()->update();
    if (OnScrolled)
        OnScrolled(*this);
}

void TSmartListView::Arrange()
{
    LayoutBars();
    viewport()->update();
}

// Orders the items in place by OnCompare's sign. Equal items may change places. The selection is
// held as a pointer to an item, so it follows its item to the new position.
void TSmartListView::Sort()
{
    if (!OnCompare || FItems->Count() == 0)
        return;
    auto& items = FItems->FItems;
    const auto compare = [this](TSmartListItem& a, TSmartListItem& b) {
        int result = 0;
        OnCompare(*this, a, b, result);
        return result;
    };
    std::function<void(int, int)> quickSort = [&](int lo, int hi) {
        int i = lo;
        int j = hi;
        // Swaps move the owning pointers and not the items, so this pointer stays valid while the
        // pivot changes places.
        TSmartListItem* pivot = items[(lo + hi) / 2].get();
        do {
            // The scans have no bounds test and rely on OnCompare giving a consistent order, with
            // 0 for an item against itself. Keys 3, 1, 2 have pivot 1: 3 and 1 are swapped, then
            // the part 3, 2 is sorted by the second call.
            while (compare(*items[i], *pivot) < 0)
                ++i;
            while (compare(*items[j], *pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j)
            quickSort(lo, j);
        if (i < hi)
            quickSort(i, hi);
    };
    quickSort(0, FItems->Count() - 1);
    LayoutBars();
}

void TSmartListView::AskAndDelete(TSmartListItem& item)
{
    // With DeleteConfirmation off no question is asked. Closing the box counts as No, since
    // anything but Yes returns.
    if (DeleteConfirmation && QMessageBox::question(this, QApplication::applicationDisplayName(),
                                                    QStringLiteral("Na pewno usunąć rekord?"),
                                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The item may be gone after this call and must not be used again.
    item.Delete();
}

void TSmartListView::OpenEditDialog(TSmartListItem& item, int column)
{
    // An open edit is closed first, so the dialog starts from the stored value.
    EndEditing();
    TSmartListEditDialog* dialog = item.GetCell(column).EditDialog;
    // The cell's own dialog has priority. Bit-set cells without one share a single list dialog,
    // made on first use and kept as a child of the view.
    if (!dialog && FColumns->GetColumns(column).DataType() == dtBitSet) {
        if (!FMultiSelWnd)
            FMultiSelWnd = new TSmartListMultiSelWnd(this);
        dialog = FMultiSelWnd;
    }
    if (!dialog)
        return;
    // Set before exec, because the dialog fills itself from both when it is shown. They are set on
    // each opening, as one dialog serves many cells.
    dialog->Item = &item;
    dialog->Column = &FColumns->GetColumns(column);
    dialog->exec();
}

void TSmartListView::WatchEditor(QWidget& editor)
{
    // Keys go to the widget with the focus, which may be a part inside the editor, so its present
    // children are watched too. Children added later are not.
    editor.installEventFilter(this);
    for (QWidget* child : editor.findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TSmartListView::ClickedCell(TSmartListItem& item, int column, bool doubleClick)
{
    const TSmartListCellPos cell{item.Index(), column};
    if (FNavigationMode == nmGrid && column >= 0) {
        // The first click on a cell selects it and another click on it starts the edit. A double
        // click does not move the selection; it edits only a cell already selected.
        if (doubleClick || FItems->SelectedCell() == cell) {
            if (FItems->SelectedCell() == cell)
                StartEditing();
        } else if (CanSelect(cell)) {
            MoveTo(cell, true);
        }
    }
    if (OnItemClick)
        OnItemClick(*this, item);
}

void TSmartListView::ControlsTab(TSmartListCellPos from, TGridKey tab, QObject& sender)
{
    const TGrid grid(*this);
    const TSmartListNavigation navigation(grid);
    // Ctrl is passed as false because HandleEditorKey has dealt with Ctrl+Tab before this.
    RunStep(navigation.Step(from, tab, false, ItemsPerPage(), Exits()), sender);
}

// Handles a key pressed inside a cell's editor. True means that the key is used up and the editor
// must not see it; false lets the editor act on it.
bool TSmartListView::HandleEditorKey(TSmartListItem& item, int column, QKeyEvent& key)
{
    if (OnItemKeyDown && key.key() != 0) {
        int code = key.key();
        OnItemKeyDown(*this, item, column, code, key.modifiers());
        // The handler swallows the key by setting the code to 0. Another code has no effect, as
        // the tests below read the event itself.
        if (code == 0)
            return true;
    }
    const bool editingHere = FEditingItem == &item && FEditingColumn == column;
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    if (IsTab(key)) {
        // Ctrl+Tab turns the page of an enclosing tab widget if there is one, and otherwise asks
        // to leave the list. It is used up in both cases.
        if (ctrl && TurnPage(key))
            return true;
        if (ctrl) {
            if (OnWantToExit)
                OnWantToExit(*this);
            return true;
        }
        const TGridKey tab = key.key() == Qt::Key_Backtab ? TGridKey::Backtab : TGridKey::Tab;
        // Tab closes an open edit and steps on from the selected cell. In a standing editor there
        // may be no selection, so the step starts from that editor's own cell.
        if (editingHere) {
            EndEditing();
            ControlsTab(FItems->SelectedCell(), tab, *this);
        } else {
            ControlsTab({item.Index(), column}, tab, *this);
        }
        return true;
    }
    // A standing editor keeps Escape and Enter for itself; they end or cancel only an edit opened
    // by StartEditing.
    if (!editingHere)
        return false;
    if (key.key() == Qt::Key_Escape) {
        CancelEditing();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        EndEditing();
        return true;
    }
    return false;
}

// Finds the nearest tab widget above the list and passes the key to it. Returns false, with
// nothing changed, when the list is in no tab widget.
bool TSmartListView::TurnPage(const QKeyEvent& key)
{
    QWidget* pages = parentWidget();
    while (pages != nullptr && qobject_cast<QTabWidget*>(pages) == nullptr)
        pages = pages->parentWidget();
    if (pages == nullptr)
        return false;
    if (FEditingItem)
        EndEditing();
    // The tab widget turns its page by the key it gets from a page's control.
    QKeyEvent turn(key.type(), key.key(), key.modifiers());
    // Sent synchronously, so the event can live on the stack.
    QApplication::sendEvent(pages, &turn);
    return true;
}

// Watches the editors and their children for two things: focus leaving the list during an edit,
// and keys, which are matched to a cell by finding the editor that holds the watched widget.
bool TSmartListView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && FEditingItem) {
        // Leaving the list for another control ends the edit; a popup or another window does not.
        const QWidget* focus = window()->focusWidget();
        if (focus && !IsDescendant(focus, this))
            EndEditing();
        return QAbstractScrollArea::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QAbstractScrollArea::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto& key = static_cast<QKeyEvent&>(*event);
    for (const TSmartListBar* bar : FBars) {
        if (!bar->Item())
            continue;
        for (int c = 0; c < FColumns->Count(); ++c) {
            const QWidget* editor = bar->Editor(c);
            if (!editor || !IsDescendant(widget, editor))
                continue;
            if (event->type() == QEvent::ShortcutOverride) {
                // Escape and Enter belong to the edit, not to the dialog's buttons.
                const bool editing = FEditingItem == bar->Item() && FEditingColumn == c;
                if (editing && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Return ||
                                key.key() == Qt::Key_Enter)) {
                    // Accepting the override makes Qt deliver the key as an ordinary key press,
                    // which comes back here and goes to HandleEditorKey.
                    event->accept();
                    return true;
                }
                // A window's letter ends the edit, keeping the typed value, before its shortcut
                // acts: no focus event may come to end it (a window that has the keys while Qt
                // names none active), and a save must see the edit ended.
                if (editing && Velmocommons::IsAltLetter(key))
                    EndEditing();
                return false;
            }
            return HandleEditorKey(*bar->Item(), c, key);
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TSmartListView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // A grid that Tab reaches draws the cell its keys act on: the first, or the last from behind.
    if (FNavigationMode != nmGrid || FItems->SelectedCell().item >= 0)
        return;
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        SelectEndCell(event->reason() == Qt::TabFocusReason);
}

bool TSmartListView::focusNextPrevChild(bool next)
{
    // Returning false keeps Qt from moving the focus on Tab, so that the grid can step between its
    // cells.
    if (FNavigationMode == nmGrid)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

bool TSmartListView::event(QEvent* event)
{
    if (FNavigationMode == nmGrid && event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        // Tab is handed over here, before QWidget's own handling of it as a focus key.
        if (IsTab(key)) {
            keyPressEvent(&key);
            return true;
        }
    }
    if (FNavigationMode == nmGrid && event->type() == QEvent::ShortcutOverride) {
        auto& key = static_cast<QKeyEvent&>(*event);
        // With a cell selected, Enter and Escape come to the list as key presses and do not set
        // off a shortcut of the window.
        if (FItems->SelectedCell().item >= 0 &&
            (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Runs the grid's keys in order: a first cell if none is selected, the caller's handler, page
// turning, navigation, and last a printable character that starts an edit. Controls mode leaves
// the key to the base class.
void TSmartListView::keyPressEvent(QKeyEvent* event)
{
    const TSmartListCellPos selected = FItems->SelectedCell();
    bool known = false;
    const TGridKey key = GridKeyOf(event->key(), known);
    // A grid focused otherwise than by Tab may have no cell yet: a key that moves takes the first.
    if (FNavigationMode == nmGrid && selected.item < 0 && known && key != TGridKey::Tab &&
        key != TGridKey::Backtab && key != TGridKey::Enter && key != TGridKey::F2 && SelectEndCell(true)) {
        return;
    }
    if (FNavigationMode != nmGrid || selected.item < 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // A key that an open editor did not use can travel up to the list. HandleEditorKey has already
    // shown it to the handler, so it is not announced twice.
    if (OnItemKeyDown && !FEditingItem) {
        int code = event->key();
        OnItemKeyDown(*this, FItems->GetItems(selected.item), selected.column, code, event->modifiers());
        if (code == 0)
            return;
    }
    // Without a tab widget around the list, Ctrl+Tab goes on to the navigation, which asks to
    // leave if a handler is set.
    if (IsTab(*event) && (event->modifiers() & Qt::ControlModifier) && TurnPage(*event))
        return;
    if (known) {
        const TGrid grid(*this);
        const TSmartListNavigation navigation(grid);
        RunStep(
            navigation.Step(selected, key, event->modifiers() & Qt::ControlModifier, ItemsPerPage(), Exits()),
            *this);
        return;
    }
    const QString text = event->text();
    if (!FEditingItem && !text.isEmpty() && text != u"\t" && text != u"\r" && text != u"\x1b" &&
        text.at(0).isPrint()) {
        // A letter replaces the cell's text through StartEditing. A space is trimmed to nothing,
        // so it opens the editor without typed text.
        const QString typed = text.trimmed();
        if (typed.size() == 1 || (typed.size() == 2 && typed.at(0).isHighSurrogate()))
            StartEditing(&typed);
        else
            StartEditing();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TSmartListView::wheelEvent(QWheelEvent* event)
{
    // The base class scrolls first; then the selection moves one editable cell the same way. Wheel
    // events within 50 ms of the last move only scroll, so a fast turn does not race through the
    // rows.
    QAbstractScrollArea::wheelEvent(event);
    const int delta = event->angleDelta().y();
    const TSmartListCellPos selected = FItems->SelectedCell();
    if (FNavigationMode != nmGrid || selected.item < 0 || delta == 0 || FLastWheelTime.elapsed() < 50)
        return;
    const TGrid grid(*this);
    const TSmartListNavigation navigation(grid);
    const auto target = delta < 0 ? navigation.FindNextEditableDownwards(selected)
                                  : navigation.FindNextEditableUpwards(selected);
    // The search looks at the editable flag alone, so a target in a hidden or disabled row is
    // dropped here.
    if (target && CanSelect(*target)) {
        FItems->Select(FItems->GetItems(target->item), target->column);
        ScrollCellIntoView(*target);
    }
    FLastWheelTime.restart();
}

void TSmartListView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const QRect area = viewport()->geometry();
    // Puts the header in the margin directly above the viewport, with the same width. It is a
    // child of the list and not of the viewport, so it has to be moved by hand.
    FHeader->setGeometry(area.left(), area.top() - FHeader->height(), area.width(), FHeader->height());
    LayoutBars();
}

void TSmartListView::scrollContentsBy(int, int)
{
    // The distances are ignored: rows are placed from the scroll bars' current values, not
    // shifted.
    LayoutBars();
    if (OnScrolled)
        OnScrolled(*this);
}

void TSmartListView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The row height is measured again with the new font before the layout uses it.
        for (TSmartListBar* bar : FBars)
            bar->Reset();
        RecalculateRowHeight();
        LayoutBars();
    } else if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // A disabled list gets no keys, so an edit left open could not be finished from the
        // keyboard.
        EndEditing();
    }
}

} // namespace Listcontrols
