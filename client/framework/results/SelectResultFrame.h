#pragma once

#include "client/commons/store/ObjectStore.h"
#include "client/framework/results/ColumnFit.h"
#include "client/framework/results/ColumnLayout.h"
#include "client/framework/results/ResultDelegate.h"
#include "client/framework/results/ResultRowFilter.h"
#include "client/framework/results/VisibleRecords.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class QHeaderView;
class QMenu;
class QTableView;
class QVBoxLayout;

namespace Datacore {
class TSelectQuery;
class TSelectRecord;
} // namespace Datacore

// The frame that shows the result of one predefined query as a list, in every list and pick window:
// the shown columns, the row filters, the order (on the client or by the server), the selection, the
// marks, the column layout and the sums strip under the list. The records stay in the query's
// result; the frame keeps the visible ones, so the owner calls LoadResults (or RefreshResults) after
// every run of the query. The owner sets the public fields before the first load. The query runs
// through the store over the owner's connection; its exceptions go on to the caller. GUI thread
// only; the query runs on it.
namespace Velmocommons {

class TResultModel;
class TSumsStrip;

class TSelectResultFrame : public QWidget
{
    Q_OBJECT

public:
    using TEvent = std::function<void(TSelectResultFrame& frame)>;

    explicit TSelectResultFrame(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TSelectResultFrame() override;

    // The store over the connection the frame was given: what the rows' owner loads of a picked row
    // goes the same road as the query.
    Clientcommons::TObjectStore& Store() { return m_store; }

    // Not owned.
    Datacore::TSelectQuery* Query = nullptr;
    // The column holding a row's object id; 0 for none. Hidden unless ShowKeyColumn.
    std::uint32_t KeyColumn = 0;
    bool ShowKeyColumn = false;
    // The column holding a row's object type where rows of several types are listed; 0 for none.
    std::uint32_t TypeColumn = 0;
    // A header click orders the rows here; otherwise the query runs again ordered by the column.
    bool ClientSort = false;
    bool AlignByType = false;
    // The key column shows 1, 2, 3 in the shown order.
    bool RowNumbers = false;
    bool MarksEnabled = false;
    bool HighlightSelection = true;
    std::set<std::uint32_t> HiddenColumns;
    // One fraction of the usable width per shown column; see ColumnLayout.h.
    std::vector<double> ColumnLayout;
    // A fit keeps each column at least as wide as its header caption (with its filter button) and
    // the texts of the rows in view need, so the list scrolls sideways when they do not fit W.
    bool ColumnsReadable = true;
    std::vector<TColumnAlignment> ColumnAlignments;
    // One per shown column, applied to Double and Currency values only when there are as many.
    std::vector<int> ColumnDecimals;
    // The decimals of the column in the query's result, known before the load builds its columns
    // (its filters ask while they bind). None where ColumnDecimals does not apply.
    std::optional<int> ShownDecimals(std::uint32_t columnId) const;

    std::uint32_t SortColumn = 0;
    int SortColumnIndex = -1;
    bool Ascending = true;

    TEvent OnSelectionChanged;
    TEvent OnResultChanged;
    // Double click or Enter on a selected row.
    TEvent OnActivate;
    // Replaces the order of the sort column's values on a client sort (see TVisibleRecords::SortBy).
    TVisibleRecords::TCompare OnCompare;

    // The owner draws cells itself (see TDrawCell).
    void SetOnDrawCell(TDrawCell draw);
    // What such drawing shows in place of a value, for the columns' widths (see TCellText).
    void SetOnCellText(TCellText text);
    // The images at the left of each row's first cell: state images, then small images; which one
    // a row shows the owner answers by the record.
    void SetStateImages(TImageList images);
    const TImageList& GetStateImages() const;
    void SetSmallImages(TImageList images);
    const TImageList& GetSmallImages() const;
    void SetOnItemImages(std::function<TItemImages(const Datacore::TSelectRecord& record)> images);
    // The menu a right click or the menu key on the list pops up; null for none. Not owned.
    void SetListPopupMenu(QMenu* menu);
    QMenu* GetListPopupMenu() const { return m_popupMenu; }

    // Filters stay with their owner; the frame asks them at every load and re-filter.
    void AddRowFilter(TResultRowFilter* filter);
    void RemoveRowFilter(TResultRowFilter* filter);
    // Puts a header (for example one with filter buttons) over the list; the list owns it.
    void SetHeaderView(QHeaderView* header);
    // Puts a panel (the filters of the simple view) above the list; the frame owns it.
    void SetFilterPanel(QWidget* panel);

    // Runs the query through the store; does not show its result.
    void RunQuery();
    // Shows the query's current result; does not run the query.
    void LoadResults();
    // Runs the query unless told to keep the result, loads it and selects the row of the key that
    // was selected before (none when that key is gone).
    void RefreshResults(bool keepResult = false);
    // Asks the filters again over the same result, keeping the order and the selected records.
    void ReapplyFilters();

    int GetRecordCount() const { return m_records.Count(); }
    Datacore::TSelectRecord* GetVisibleRecord(int position) const { return m_records.At(position); }
    int IndexOfRecord(const Datacore::TSelectRecord* record) const { return m_records.IndexOf(record); }
    // The object id of the record; 0 without a key column.
    std::int64_t KeyOf(const Datacore::TSelectRecord& record) const;

    // Selection, in list order.
    int GetSelectedCount() const;
    std::vector<Datacore::TSelectRecord*> SelectedRecords() const;
    std::vector<std::int64_t> SelectedKeys() const;
    // The object types of the selected rows in TypeColumn, 0 where a row has none.
    std::vector<std::uint32_t> SelectedTypes() const;
    // The only selected row becomes the first one with the key; nothing when none has it.
    void SelectByKey(std::int64_t key);
    void SelectIndexOnly(int position);
    // With rows and none selected: the current row (the first when there is none) becomes the
    // only selected one, true then. The list does it when Tab or a mnemonic gives it the focus, so
    // the row the keys act on always shows.
    bool SelectCurrentWhenNone();
    void SelectAll();
    void SelectNone();
    bool IsIndexSelected(int position) const;

    // Marks, in list order.
    std::vector<std::int64_t> MarkedKeys() const;
    void SetAllMarks(bool marked);

    // A header click: the order column again inverts the order, another orders by it ascending.
    void SortByColumn(std::uint32_t columnId);
    // Client sort only.
    void SetSortOrder(std::uint32_t columnId, bool ascending);
    // Removes the record from the list and from the result.
    void RemoveRecord(Datacore::TSelectRecord* record);

    // The usable width W of the list: its viewport's width.
    double UsableWidth() const;
    // ColumnLayout from the current widths over W.
    void StoreColumnLayout();
    // The widths from ColumnLayout (equal ones when it does not fit the columns) over W.
    void RestoreColumnWidths();
    std::vector<int> ColumnWidths() const;
    void StopResizeTimer();
    // 400 ms after the last change of W the columns are fitted to it again, keeping their
    // fractions; the first show fits them at once.
    QTimer& ResizeTimer() { return m_resizeTimer; }
    // No fit is waiting: the columns were last fitted to the current W.
    bool ColumnsFitted() const;
    // The W in which every column shows its caption and the rows in view whole.
    int ReadableUsableWidth() const;

    QTableView& List() const { return *m_list; }
    TResultModel& Model() const { return *m_model; }
    TSumsStrip& Sums() const { return *m_sums; }
    const TVisibleRecords& VisibleRecords() const { return m_records; }

Q_SIGNALS:
    // The columns were fitted to W again after it changed.
    void ColumnsRescaled();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsShownColumn(std::uint32_t id) const;
    void BuildColumns();
    void FilterRecords();
    void ApplySortIndicator();
    void SelectionChanged();
    void FitColumns();
    // Per column, the wider of its caption and the rows in view.
    std::vector<int> ReadableColumnWidths() const;
    void ViewportResized();
    void ConnectHeader();
    int KeyIndex() const;

    Clientcommons::TObjectStore m_store;
    TVisibleRecords m_records;
    std::vector<TResultRowFilter*> m_filters;
    QVBoxLayout* m_layout = nullptr;
    QTableView* m_list = nullptr;
    TResultModel* m_model = nullptr;
    TResultDelegate* m_delegate = nullptr;
    TSumsStrip* m_sums = nullptr;
    QWidget* m_filterPanel = nullptr;
    QMenu* m_popupMenu = nullptr;
    QTimer m_resizeTimer;
    TColumnFit m_fit;
    bool m_fittedShown = false;
};

} // namespace Velmocommons
