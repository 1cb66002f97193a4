/*
 * Connects a set of column filters to one result frame. BindResult compares the result with the
 * last one loaded; for a new one, Load updates the header filters, notes which columns need their
 * shown texts and binds the filters, after which IsShown answers for single rows. A filter change
 * runs through FiltersChanged back to the frame, which filters again unless m_binding is set. When
 * the frame's model resets, the header filters are placed over its sections.
 */
#include "client/listcontrols/filters/header/FrameFilters.h"

#include "client/listcontrols/filters/header/FilterHeaderView.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"

#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/ValueTexts.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QTableView>

namespace Listcontrols {

namespace {

// Texts and dates are compared as stored; numbers and yes/no values as the list shows them.
bool ShowsStoredText(std::uint32_t type)
{
    using namespace Velmocommons;
    return type == ctVarchar || type == ctText || type == ctDate || type == ctDateTime || type == ctTime;
}

} // namespace

TFrameFilters::TFrameFilters(Velmocommons::TSelectResultFrame& frame) : m_frame(frame)
{
    m_filters.SetCellTexts(this);
    m_filters.OnFiltersChanged = [this] { FiltersChanged(); };
    m_headers.IsColumnFilterable = [this](std::uint32_t column) { return IsColumnFilterable(column); };
    m_search.ResultFrame = this;
    m_frame.AddRowFilter(this);
    // The frame is the context object and outlives this one, so the connection wouldn't end by
    // itself when this object goes; it is kept for the destructor to cut.
    m_modelReset = QObject::connect(&m_frame.Model(), &QAbstractItemModel::modelReset, &m_frame,
                                    [this] { PlaceHeaderFilters(); });
}

TFrameFilters::~TFrameFilters()
{
    QObject::disconnect(m_modelReset);
    m_frame.RemoveRowFilter(this);
    SetSearchPanel(nullptr, false);
}

void TFrameFilters::SetHeaderFiltersEnabled(bool enabled)
{
    m_headerFiltersEnabled = enabled;
    // The header view is made once and stays when the filters are switched off; the next load's
    // Sync then removes the filters from the set.
    if (enabled && !m_header) {
        m_header = new TFilterHeaderView;
        m_frame.SetHeaderView(m_header);
    }
}

bool TFrameFilters::IsColumnFilterable(std::uint32_t column) const
{
    // The key column is filterable only while the frame shows it.
    return m_headerFiltersEnabled && NoFilterColumns.count(column) == 0 && m_frame.HiddenColumns.count(column) == 0 &&
           (column != m_frame.KeyColumn || m_frame.ShowKeyColumn);
}

void TFrameFilters::SetSearchPanel(TListSearchFrame* panel, bool enabled)
{
    // The panel bound before must let go of m_search first, or it would keep a pointer into this
    // object after being replaced.
    if (m_searchPanel)
        m_searchPanel->Search = nullptr;
    m_searchPanel = panel;
    m_searchEnabled = panel && enabled;
    m_search.SearchPanel = panel;
    if (panel)
        panel->Search = &m_search;
}

void TFrameFilters::BindResult(const Datacore::TSelectResult& result)
{
    const int count = result.GetRecordCount();
    // An empty result gives count 0 and two null records. That still differs from the initial
    // count of -1, so the first bind is always a load.
    const TFingerprint now{reinterpret_cast<std::uintptr_t>(&result), count,
                           reinterpret_cast<std::uintptr_t>(count > 0 ? result.GetRecord(0) : nullptr),
                           reinterpret_cast<std::uintptr_t>(count > 0 ? result.GetRecord(count - 1) : nullptr)};
    if (!(now == m_loaded)) {
        m_loaded = now;
        Load(result);
    } else {
        // The same load is being filtered again: the filters are bound anew, but the header
        // filters, the noted columns and the search panel stay as they are.
        for (int i = 0; i < m_filters.Count(); ++i)
            m_filters.At(i)->Bind(result);
    }
    m_filters.Prepare();
}

void TFrameFilters::Load(const Datacore::TSelectResult& result)
{
    // Changes the filters report while they are being bound must not make the frame filter again
    // in the middle of its own load.
    m_binding = true;
    m_headers.Sync(result);
    // This has to come after Sync, so that new header filters are counted, and before the filters
    // are bound, since they may read DisplayText, which relies on m_shownColumns and m_result.
    NoteShownColumns(result);
    m_filters.Bind(result);
    m_binding = false;
    if (m_searchPanel && m_searchEnabled) {
        m_searchPanel->LoadColumns(result, m_frame.HiddenColumns);
        m_searchPanel->Reset();
    }
}

void TFrameFilters::NoteShownColumns(const Datacore::TSelectResult& result)
{
    m_result = &result;
    // The texts are keyed by record address, which means nothing for the next load's records, so
    // both maps start empty.
    m_shownColumns.clear();
    m_shown.clear();
    for (int i = 0; i < m_filters.Count(); ++i) {
        const int index = result.IndexOfColumn(m_filters.At(i)->Column);
        // Skips columns missing from the result, columns compared as stored, and columns already
        // noted for another filter.
        if (index < 0 || ShowsStoredText(result.GetColumnType(index)) || m_shownColumns.count(index))
            continue;
        // The frame builds this load's columns only after filtering it.
        m_shownColumns.emplace(index, m_frame.ShownDecimals(m_filters.At(i)->Column));
    }
}

// Builds the texts of a noted column for all rows on the first request and answers from m_shown
// afterwards, so that filtering row by row formats a cell just once per load.
const TFrameFilters::TShownTexts* TFrameFilters::ShownTexts(int columnIndex) const
{
    if (const auto made = m_shown.find(columnIndex); made != m_shown.end())
        return &made->second;
    const auto column = m_shownColumns.find(columnIndex);
    if (column == m_shownColumns.end())
        return nullptr;
    const Datacore::TSelectResult& result = *m_result;
    const std::uint32_t type = result.GetColumnType(columnIndex);
    // The entry is made before the loop, so a result without rows is remembered too, as an empty
    // map.
    auto& texts = m_shown[columnIndex];
    texts.reserve(static_cast<std::size_t>(result.GetRecordCount()));
    for (int row = 0; row < result.GetRecordCount(); ++row) {
        const auto* record = result.GetRecord(row);
        texts.emplace(record, Velmocommons::ValueDisplayText(record->GetField(columnIndex)->GetText(), type,
                                                             column->second, m_frame.Model().locale)
                                  .toStdString());
    }
    return &texts;
}

bool TFrameFilters::IsShown(const Datacore::TSelectRecord& record) const
{
    return m_filters.IsShown(record);
}

// A view of a shown text points into m_shown and holds until the next load clears it. Columns that
// weren't noted, and records not in the map, get their stored text.
std::string_view TFrameFilters::DisplayText(const Datacore::TSelectRecord& record, int columnIndex) const
{
    if (const TShownTexts* texts = ShownTexts(columnIndex)) {
        if (const auto text = texts->find(&record); text != texts->end())
            return text->second;
    }
    return TStoredCellTexts::Instance().DisplayText(record, columnIndex);
}

void TFrameFilters::PlaceHeaderFilters()
{
    if (!m_header)
        return;
    const auto& columns = m_frame.Model().Columns();
    // A section beyond the model's columns gets the id 0.
    m_headers.Place(*m_header, static_cast<int>(columns.size()), [&columns](int section) {
        return section < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(section)].id : 0u;
    });
}

void TFrameFilters::FiltersChanged()
{
    if (!m_binding)
        m_frame.ReapplyFilters();
}

const Datacore::TSelectResult* TFrameFilters::SearchedResult() const
{
    return m_frame.Query ? &m_frame.Query->result : nullptr;
}

int TFrameFilters::VisibleRowCount() const
{
    return m_frame.GetRecordCount();
}

const Datacore::TSelectRecord* TFrameFilters::VisibleRow(int position) const
{
    return m_frame.GetVisibleRecord(position);
}

int TFrameFilters::FirstSelectedPosition() const
{
    const auto selected = m_frame.SelectedRecords();
    // With several rows selected, the first of the selected records counts; with none the answer
    // is -1.
    return selected.empty() ? -1 : m_frame.IndexOfRecord(selected.front());
}

void TFrameFilters::SelectVisibleRow(int position)
{
    m_frame.SelectIndexOnly(position);
    m_frame.List().setFocus();
}

} // namespace Listcontrols
