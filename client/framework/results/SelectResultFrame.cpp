/*
 * Runs a query, shows its result in a table and keeps selection, sorting, column widths and the
 * sums strip in step with it. A load goes from Query->result through the row filters into
 * m_records, which the model reads by reference and the delegate draws. Records are changed first
 * and the model told afterwards, except where the model itself sorts or removes. Selection changes
 * meet in SelectionChanged, which refills the sums before calling the owner. Column widths pass
 * through m_fit, which is given the real widths before a fit and again after it.
 */
#include "client/framework/results/SelectResultFrame.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/results/ResultDelegate.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SortKeys.h"
#include "client/framework/results/SumsStrip.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/datacore/requests/SelectQuery.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace Velmocommons {

namespace {

// The columns are fitted once the viewport has gone this long without another resize that needs a
// fit, so dragging a window edge does not measure the cells at every step.
constexpr int ResizeDelayMs = 400;

} // namespace

TSelectResultFrame::TSelectResultFrame(Clientcommons::TServerConnection& connection, QWidget* parent)
    : QWidget(parent), m_store(connection)
{
    setObjectName(QStringLiteral("SelectResultFrame"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("List"));
    m_model = new TResultModel(m_records, this);
    // The view does not take ownership of a delegate, so the list is made its parent.
    m_delegate = new TResultDelegate(m_list);
    // The view gets its selection model here; the connection to selectionChanged further down
    // depends on it.
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setShowGrid(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height, the font's plus 6: 22 for a font of 16. ReadableColumnWidths
    // counts on this to tell how many rows fit the screen.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are chosen whole with the arrows; Tab went from cell to cell round the rows for good.
    m_list->setTabKeyNavigation(false);
    // Focus and key events arrive at the list itself, resize and show events at its viewport, so
    // eventFilter is installed on both.
    m_list->installEventFilter(this);
    m_layout->addWidget(m_list, 1);
    setFocusProxy(m_list);

    m_sums = new TSumsStrip(this);
    m_layout->addWidget(m_sums);

    ConnectHeader();
    // The strip lies outside the table and does not scroll with it, so it is laid out again from
    // the header.
    connect(m_list->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { m_sums->Layout(*m_list->horizontalHeader()); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectionChanged(); });
    connect(m_list, &QTableView::doubleClicked, this, [this] {
        if (OnActivate && GetSelectedCount() > 0) {
            OnActivate(*this);
        }
    });

    connect(m_list, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_popupMenu != nullptr) {
            TBaseForm::PopupMenuAt(m_list->viewport(), m_popupMenu, at);
        }
    });

    m_resizeTimer.setSingleShot(true);
    m_resizeTimer.setInterval(ResizeDelayMs);
    // ColumnsRescaled reports just these delayed fits, not the ones made at a load or at the first
    // show.
    connect(&m_resizeTimer, &QTimer::timeout, this, [this] {
        FitColumns();
        Q_EMIT ColumnsRescaled();
    });
    m_list->viewport()->installEventFilter(this);
}

TSelectResultFrame::~TSelectResultFrame() = default;

// Runs once for every header the list gets, since connections belong to one header object. The
// clicked section is a logical index, so it names the right model column even after the user has
// moved columns.
void TSelectResultFrame::ConnectHeader()
{
    QHeaderView* header = m_list->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < m_model->columnCount()) {
            SortByColumn(m_model->Columns()[static_cast<std::size_t>(section)].id);
        }
    });
    const auto layoutSums = [this] { m_sums->Layout(*m_list->horizontalHeader()); };
    connect(header, &QHeaderView::sectionResized, this, layoutSums);
    connect(header, &QHeaderView::sectionMoved, this, layoutSums);
    connect(header, &QHeaderView::geometriesChanged, this, layoutSums);
}

// Null and a filter already in the list are ignored. The frame stores the bare pointer and never
// deletes it, so a filter has to be removed before it is destroyed. Adding one does not change the
// shown rows until the next load or ReapplyFilters.
void TSelectResultFrame::AddRowFilter(TResultRowFilter* filter)
{
    if (filter != nullptr && std::find(m_filters.begin(), m_filters.end(), filter) == m_filters.end()) {
        m_filters.push_back(filter);
    }
}

void TSelectResultFrame::RemoveRowFilter(TResultRowFilter* filter)
{
    m_filters.erase(std::remove(m_filters.begin(), m_filters.end(), filter), m_filters.end());
}

void TSelectResultFrame::SetHeaderView(QHeaderView* header)
{
    // A new header starts with default sections; the columns keep the widths they had.
    const std::vector<int> widths = ColumnWidths();
    // Qt deletes the list's former header here, and its connections go with it; ConnectHeader has
    // to run again for the new one.
    m_list->setHorizontalHeader(header);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        m_list->setColumnWidth(static_cast<int>(c), widths[c]);
    }
    ConnectHeader();
    ApplySortIndicator();
}

// The frame deletes the former panel and puts the new one above the list. Null just takes the
// former one away.
void TSelectResultFrame::SetFilterPanel(QWidget* panel)
{
    delete m_filterPanel;
    m_filterPanel = panel;
    if (panel != nullptr) {
        m_layout->insertWidget(0, panel);
    }
}

void TSelectResultFrame::SetOnDrawCell(TDrawCell draw)
{
    m_delegate->onDrawCell = std::move(draw);
    m_list->viewport()->update();
}

// No repaint is needed: the delegate uses this text for measuring alone, so it takes effect the
// next time widths are measured.
void TSelectResultFrame::SetOnCellText(TCellText text)
{
    m_delegate->cellText = std::move(text);
}

void TSelectResultFrame::SetStateImages(TImageList images)
{
    m_delegate->stateImages = std::move(images);
    m_list->viewport()->update();
}

const TImageList& TSelectResultFrame::GetStateImages() const
{
    return m_delegate->stateImages;
}

void TSelectResultFrame::SetSmallImages(TImageList images)
{
    m_delegate->smallImages = std::move(images);
    m_list->viewport()->update();
}

const TImageList& TSelectResultFrame::GetSmallImages() const
{
    return m_delegate->smallImages;
}

void TSelectResultFrame::SetOnItemImages(
    std::function<TItemImages(const Datacore::TSelectRecord& record)> images)
{
    m_delegate->itemImages = std::move(images);
    m_list->viewport()->update();
}

void TSelectResultFrame::SetListPopupMenu(QMenu* menu)
{
    m_popupMenu = menu;
    // The list emits customContextMenuRequested under the custom policy alone, so this line is
    // what switches the menu on and off.
    m_list->setContextMenuPolicy(menu != nullptr ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

// HiddenColumns wins over ShowKeyColumn. With KeyColumn 5 and ShowKeyColumn off, column 5 is left
// out; with KeyColumn 0 no column counts as the key.
bool TSelectResultFrame::IsShownColumn(std::uint32_t id) const
{
    return HiddenColumns.count(id) == 0 && (ShowKeyColumn || id != KeyColumn || KeyColumn == 0);
}

// ColumnDecimals is indexed by position among the shown columns, not by result index. With result
// columns 3, 8, 5, column 3 hidden and ColumnDecimals {2, 0}, column 8 gets 2 and column 5 gets 0.
std::optional<int> TSelectResultFrame::ShownDecimals(std::uint32_t columnId) const
{
    if (Query == nullptr) {
        return std::nullopt;
    }
    const Datacore::TSelectResult& result = Query->result;
    std::size_t shownCount = 0;
    std::optional<std::size_t> position;
    for (int i = 0; i < result.GetColumnCount(); ++i) {
        const std::uint32_t id = result.GetColumnSymbol(i);
        if (!IsShownColumn(id)) {
            continue;
        }
        if (id == columnId && !position) {
            position = shownCount;
        }
        ++shownCount;
    }
    // A list of another length cannot be matched to the shown columns, so it is ignored as a
    // whole.
    if (!position || ColumnDecimals.size() != shownCount) {
        return std::nullopt;
    }
    return ColumnDecimals[*position];
}

int TSelectResultFrame::KeyIndex() const
{
    return KeyColumn == 0 || Query == nullptr ? -1 : Query->result.IndexOfColumn(KeyColumn);
}

// Answers 0 when there is no key column or the record lacks the field, so 0 cannot be told from a
// real key of 0.
std::int64_t TSelectResultFrame::KeyOf(const Datacore::TSelectRecord& record) const
{
    const int index = KeyIndex();
    const Datacore::TSelectField* field = index < 0 ? nullptr : record.GetField(index);
    return field == nullptr ? 0 : IntegerSortKey(field->GetText());
}

void TSelectResultFrame::BuildColumns()
{
    // Read before the model is reset, while the list still has its old sections.
    const std::vector<int> previousWidths = ColumnWidths();
    std::vector<TFrameColumn> columns;
    const Datacore::TSelectResult& result = Query->result;
    for (int i = 0; i < result.GetColumnCount(); ++i) {
        const std::uint32_t id = result.GetColumnSymbol(i);
        if (!IsShownColumn(id)) {
            continue;
        }
        TFrameColumn column;
        column.resultIndex = i;
        column.id = id;
        column.type = result.GetColumnType(i);
        column.caption = QString::fromStdString(result.GetColumnAlias(i));
        column.alignment = AlignByType ? AlignmentOfType(column.type) : TColumnAlignment::Left;
        column.decimals = ShownDecimals(id);
        columns.push_back(column);
    }
    // With AlignByType, ColumnAlignments is an output, rewritten from the column types. Without it
    // the list is the owner's input, and it counts only when it has one entry per shown column;
    // otherwise the columns stay left-aligned.
    if (AlignByType) {
        ColumnAlignments.clear();
        for (const TFrameColumn& column : columns) {
            ColumnAlignments.push_back(column.alignment);
        }
    } else if (ColumnAlignments.size() == columns.size()) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            columns[c].alignment = ColumnAlignments[c];
        }
    }
    m_model->rowNumberColumn = -1;
    // Row numbers take the place of the key's values only when the key is the first shown column.
    if (RowNumbers && !columns.empty() && KeyColumn != 0 && columns.front().id == KeyColumn) {
        m_model->rowNumberColumn = 0;
    }
    const std::size_t count = columns.size();
    m_model->Reset(std::move(columns));
    // An equal number of columns is taken as the same table: widths are carried over by position,
    // without comparing ids. With another number the stored ColumnLayout is applied.
    if (previousWidths.size() == count) {
        for (std::size_t c = 0; c < count; ++c) {
            m_list->setColumnWidth(static_cast<int>(c), previousWidths[c]);
        }
        // The widths were fitted to the rows before: the new rows get room for their texts, and
        // a width the user set stays his share.
        if (m_fittedShown && ColumnsReadable) {
            FitColumns();
        }
    } else {
        RestoreColumnWidths();
    }
}

void TSelectResultFrame::FilterRecords()
{
    m_records.Fill(Query->result, m_filters);
}

void TSelectResultFrame::LoadResults()
{
    if (Query == nullptr) {
        return;
    }
    TWaitCursor wait;
    const Datacore::TSelectResult& result = Query->result;
    // Keeps the list from painting while records and columns do not yet match.
    m_list->setUpdatesEnabled(false);
    m_records.Clear();
    m_delegate->marksEnabled = MarksEnabled;
    m_delegate->highlightSelection = HighlightSelection;
    // The records are refilled without telling the model. BuildColumns resets it right after, and
    // that makes the view read the new rows, so the two must stay in this order.
    FilterRecords();
    BuildColumns();
    switch (Query->GetOrderMode()) {
    case Datacore::TSelectQuery::TOrderMode::ByIndex:
        // The query counts its order index from 1: order 1 is result column 0.
        SortColumn = result.GetColumnSymbol(static_cast<int>(Query->GetOrder()) - 1);
        break;
    case Datacore::TSelectQuery::TOrderMode::ByColumn:
        SortColumn = Query->GetOrder();
        break;
    case Datacore::TSelectQuery::TOrderMode::None:
        SortColumn = 0;
        break;
    }
    SortColumnIndex = SortColumn == 0 ? -1 : result.IndexOfColumn(SortColumn);
    Ascending = Query->GetAscending();
    ApplySortIndicator();
    m_list->setUpdatesEnabled(true);
    // The strip needs the new columns before SelectionChanged fills it with values.
    m_sums->Build(m_model->Columns());
    SelectionChanged();
    if (OnResultChanged) {
        OnResultChanged(*this);
    }
}

void TSelectResultFrame::RunQuery()
{
    if (Query != nullptr) {
        m_store.Select(*Query);
    }
}

// The selection is carried over by key, as a new run of the query may replace the records. Only
// the topmost selected row returns: with keys 12 and 40 selected, 12 is selected again. A key of 0
// or below is not restored. The owner's OnSelectionChanged can run several times in one refresh.
void TSelectResultFrame::RefreshResults(bool keepResult)
{
    const std::vector<std::int64_t> selected = SelectedKeys();
    const std::int64_t previousKey = selected.empty() ? 0 : selected.front();
    if (!keepResult) {
        TWaitCursor wait;
        RunQuery();
    }
    LoadResults();
    if (previousKey > 0) {
        SelectByKey(previousKey);
    }
    SelectionChanged();
}

void TSelectResultFrame::ReapplyFilters()
{
    // Nothing is shown before the first load.
    if (Query == nullptr || Query->result.GetColumnCount() == 0) {
        return;
    }
    // The result stays the same here, so record pointers remain valid and several selected rows
    // can be restored, even without a key column. A record the filters now hide drops out of the
    // selection.
    const std::vector<Datacore::TSelectRecord*> selected = SelectedRecords();
    // Cleared while its rows still mean the old records.
    m_list->selectionModel()->clear();
    FilterRecords();
    if (ClientSort && SortColumnIndex >= 0) {
        m_records.Sort(SortColumnIndex, Query->result.GetColumnType(SortColumnIndex), Ascending);
    }
    // The reset has to come before the selection is restored, since it would wipe it.
    m_model->RecordsReset();
    for (Datacore::TSelectRecord* record : selected) {
        const int row = m_records.IndexOf(record);
        if (row >= 0) {
            m_list->selectionModel()->select(m_model->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    SelectionChanged();
    if (OnResultChanged) {
        OnResultChanged(*this);
    }
}

// When the sort column is not shown, ColumnOfId gives -1 and the arrow is hidden.
void TSelectResultFrame::ApplySortIndicator()
{
    const int section = m_model->ColumnOfId(SortColumn);
    QHeaderView* header = m_list->horizontalHeader();
    header->setSortIndicatorShown(section >= 0);
    header->setSortIndicator(section, Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int TSelectResultFrame::GetSelectedCount() const
{
    return static_cast<int>(m_list->selectionModel()->selectedRows().size());
}

// The selection model promises no row order, so the rows are sorted: callers get the records as
// shown, top to bottom.
std::vector<Datacore::TSelectRecord*> TSelectResultFrame::SelectedRecords() const
{
    QModelIndexList rows = m_list->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<Datacore::TSelectRecord*> records;
    records.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& row : rows) {
        if (Datacore::TSelectRecord* record = m_records.At(row.row())) {
            records.push_back(record);
        }
    }
    return records;
}

std::vector<std::int64_t> TSelectResultFrame::SelectedKeys() const
{
    std::vector<std::int64_t> keys;
    if (KeyIndex() < 0) {
        return keys;
    }
    for (const Datacore::TSelectRecord* record : SelectedRecords()) {
        keys.push_back(KeyOf(*record));
    }
    return keys;
}

// Gives one entry per selected record, 0 where the type is unknown, so the list stays parallel to
// SelectedRecords. SelectedKeys differs: without a key column it is empty.
std::vector<std::uint32_t> TSelectResultFrame::SelectedTypes() const
{
    std::vector<std::uint32_t> types;
    const int index = TypeColumn == 0 || Query == nullptr ? -1 : Query->result.IndexOfColumn(TypeColumn);
    for (const Datacore::TSelectRecord* record : SelectedRecords()) {
        const Datacore::TSelectField* field = index < 0 ? nullptr : record->GetField(index);
        types.push_back(field == nullptr ? 0 : static_cast<std::uint32_t>(IntegerSortKey(field->GetText())));
    }
    return types;
}

// Takes the first shown row with the key. When no row has it, the selection stays as it was.
void TSelectResultFrame::SelectByKey(std::int64_t key)
{
    if (KeyIndex() < 0) {
        return;
    }
    for (int row = 0; row < m_records.Count(); ++row) {
        if (KeyOf(*m_records.At(row)) == key) {
            SelectIndexOnly(row);
            return;
        }
    }
}

void TSelectResultFrame::SelectIndexOnly(int position)
{
    if (position < 0 || position >= m_records.Count() || m_model->columnCount() == 0) {
        return;
    }
    const QModelIndex index = m_model->index(position, 0);
    // Moves the current index together with the selection, so the arrow keys go on from this row.
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    m_list->scrollTo(index);
}

// True only when it made a selection; eventFilter relies on this to swallow the key press that
// caused it.
bool TSelectResultFrame::SelectCurrentWhenNone()
{
    if (GetSelectedCount() > 0 || m_records.Count() == 0) {
        return false;
    }
    const QModelIndex current = m_list->currentIndex();
    SelectIndexOnly(current.isValid() ? current.row() : 0);
    return true;
}

void TSelectResultFrame::SelectAll()
{
    m_list->selectAll();
}

void TSelectResultFrame::SelectNone()
{
    // Unlike clear(), this leaves the current index, so SelectCurrentWhenNone can come back to the
    // same row.
    m_list->selectionModel()->clearSelection();
}

bool TSelectResultFrame::IsIndexSelected(int position) const
{
    return m_list->selectionModel()->isRowSelected(position, {});
}

// Looks at the shown records alone: a marked record that a filter hides is not listed. Its mark
// stays in the record and counts again once it is shown.
std::vector<std::int64_t> TSelectResultFrame::MarkedKeys() const
{
    std::vector<std::int64_t> keys;
    for (const Datacore::TSelectRecord* record : m_records.Records()) {
        if (record->marked) {
            keys.push_back(KeyOf(*record));
        }
    }
    return keys;
}

void TSelectResultFrame::SetAllMarks(bool marked)
{
    if (!MarksEnabled) {
        return;
    }
    for (Datacore::TSelectRecord* record : m_records.Records()) {
        record->marked = marked;
    }
    m_model->RowsChanged();
}

// Without ClientSort the order is the query's matter: another column runs it again, ascending, and
// the column already sorted by is left alone. With ClientSort a second click on the same column
// turns the direction round.
void TSelectResultFrame::SortByColumn(std::uint32_t columnId)
{
    if (Query == nullptr) {
        return;
    }
    TWaitCursor wait;
    if (!ClientSort) {
        if (columnId != SortColumn) {
            Query->SetOrderByColumn(columnId);
            Query->SetAscending(true);
            RefreshResults(false);
        }
        return;
    }
    if (columnId == SortColumn) {
        Ascending = !Ascending;
    } else {
        SortColumn = columnId;
        SortColumnIndex = Query->result.IndexOfColumn(columnId);
        Ascending = true;
    }
    SetSortOrder(SortColumn, Ascending);
}

// Does nothing unless ClientSort is on. The owner's OnCompare goes before the column's own sort. A
// column the result lacks leaves the rows in place, though it is stored as SortColumn.
void TSelectResultFrame::SetSortOrder(std::uint32_t columnId, bool ascending)
{
    if (!ClientSort || Query == nullptr) {
        return;
    }
    TWaitCursor wait;
    SortColumn = columnId;
    SortColumnIndex = Query->result.IndexOfColumn(columnId);
    Ascending = ascending;
    if (SortColumnIndex >= 0) {
        const int section = m_model->ColumnOfId(columnId);
        if (OnCompare) {
            m_model->ReorderRecords([&](TVisibleRecords& records) { records.SortBy(OnCompare, ascending); });
        } else if (section >= 0) {
            m_model->SortRecords(section, ascending);
        } else {
            // A hidden column still orders the rows; the model reads them all again.
            m_records.Sort(SortColumnIndex, Query->result.GetColumnType(SortColumnIndex), ascending);
            m_model->RecordsReset();
        }
    }
    ApplySortIndicator();
    // The current index followed its record to a new row, which may now be out of sight.
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    if (current.isValid()) {
        m_list->scrollTo(current);
    }
}

void TSelectResultFrame::RemoveRecord(Datacore::TSelectRecord* record)
{
    // The model drops its row first, while the record is still in the result; the rows are
    // pointers into it.
    if (Query == nullptr || !m_model->RemoveRecord(record)) {
        return;
    }
    Query->result.Remove(record);
    // Called even if the record was not selected, because the sums strip also takes the number of
    // shown rows.
    SelectionChanged();
}

double TSelectResultFrame::UsableWidth() const
{
    return static_cast<double>(m_list->viewport()->width());
}

std::vector<int> TSelectResultFrame::ColumnWidths() const
{
    std::vector<int> widths;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        widths.push_back(m_list->columnWidth(c));
    }
    return widths;
}

void TSelectResultFrame::StoreColumnLayout()
{
    // Before the first load there are no widths, and storing them would overwrite a saved layout
    // with nothing.
    if (m_model->columnCount() > 0) {
        m_fit.Keep(ColumnWidths());
        ColumnLayout = m_fit.Fractions();
    }
}

void TSelectResultFrame::RestoreColumnWidths()
{
    // The fit happens now, so a delayed one still waiting would be repeated work.
    StopResizeTimer();
    m_fit.Reset(ColumnLayout, m_model->columnCount());
    FitColumns();
}

void TSelectResultFrame::StopResizeTimer()
{
    m_resizeTimer.stop();
}

// Keep comes first so that widths the user dragged enter the fit. Applied gets the widths read
// back from the list, because the header may not take a requested width exactly, for instance
// below its minimum section size.
void TSelectResultFrame::FitColumns()
{
    m_fit.Keep(ColumnWidths());
    const std::vector<int> readable = ColumnsReadable ? ReadableColumnWidths() : std::vector<int>();
    const std::vector<int> widths = m_fit.Fit(UsableWidth(), readable);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        m_list->setColumnWidth(static_cast<int>(c), widths[c]);
    }
    m_fit.Applied(ColumnWidths());
    // Turns true at the first fit made while the viewport is visible and stays so; from then on
    // resizes go through the timer.
    m_fittedShown = m_fittedShown || m_list->viewport()->isVisible();
}

std::vector<int> TSelectResultFrame::ReadableColumnWidths() const
{
    // Only the rows a screen shows: measuring the table's first thousand cost a third of a large
    // list's opening.
    const int rowHeight = std::max(1, m_list->verticalHeader()->defaultSectionSize());
    // A viewport 440 high with rows of 22 gives 440 / 22 + 1 = 21 rows to measure; the extra one
    // covers a row cut off at the bottom.
    m_list->horizontalHeader()->setResizeContentsPrecision(m_list->viewport()->height() / rowHeight + 1);
    const QAbstractItemView& rows = *m_list; // the table's own hint is not public
    std::vector<int> readable;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // The wider of heading and measured cells, so neither is cut.
        readable.push_back(std::max(m_list->horizontalHeader()->sectionSizeHint(c), rows.sizeHintForColumn(c)));
    }
    return readable;
}

// The viewport width at which every shown column is readable; hidden columns add nothing.
int TSelectResultFrame::ReadableUsableWidth() const
{
    const std::vector<int> readable = ReadableColumnWidths();
    int width = 0;
    for (int c = 0; c < static_cast<int>(readable.size()); ++c) {
        width += m_list->isColumnHidden(c) ? 0 : readable[static_cast<std::size_t>(c)];
    }
    return width;
}

bool TSelectResultFrame::ColumnsFitted() const
{
    return !m_resizeTimer.isActive() && !m_fit.NeedsFit(UsableWidth());
}

void TSelectResultFrame::ViewportResized()
{
    // Before the first show W is a guess; the show fits the columns at once.
    if (m_fittedShown && m_fit.NeedsFit(UsableWidth())) {
        // Starting a running timer begins its delay anew.
        m_resizeTimer.start();
    }
}

void TSelectResultFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_sums->Layout(*m_list->horizontalHeader());
}

bool TSelectResultFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize) {
        ViewportResized();
    } else if (watched == m_list->viewport() && event->type() == QEvent::Show && !m_fittedShown) {
        StopResizeTimer();
        FitColumns();
    }
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus by keyboard selects a row so that the keys have something to act on. A mouse click
        // chooses its own row and is left alone.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            SelectCurrentWhenNone();
        }
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is swallowed only when it activated something; otherwise the list gets it as
        // usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && OnActivate &&
            GetSelectedCount() > 0) {
            OnActivate(*this);
            return true;
        }
        // With no row selected the first cursor key selects the row the cursor is on: Down on a
        // one-row list would move nowhere and select nothing.
        const bool cursorKey = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
                               key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
        if (cursorKey && key->modifiers() == Qt::NoModifier && SelectCurrentWhenNone()) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Connected to Qt's signal and also called by hand after loads, filtering and removals, because a
// model reset drops the selection without that signal.
void TSelectResultFrame::SelectionChanged()
{
    m_sums->Fill(SelectedRecords(), m_records.Count());
    m_sums->Layout(*m_list->horizontalHeader());
    if (OnSelectionChanged) {
        OnSelectionChanged(*this);
    }
}

} // namespace Velmocommons
