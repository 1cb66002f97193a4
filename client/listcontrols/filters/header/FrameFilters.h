#pragma once

#include "client/listcontrols/filters/header/HeaderFilters.h"
#include "client/listcontrols/filters/rules/CellTexts.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/rules/ListSearch.h"

#include "client/framework/results/ResultRowFilter.h"

#include <QMetaObject>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmocommons {
class TSelectResultFrame;
}

// The column filters of one result frame: the frame asks this set which rows it shows, a change of
// any filter makes the frame filter again, the filters get their values from each newly loaded
// result (an untouched header filter once it is opened; they compare the texts the frame shows),
// the header filters sit in a header view over their columns, and their state is saved and
// restored as the filter-state text. It also lets the search panel look through the shown rows.
// It registers itself with the frame and leaves it when it goes; the frame must outlive it. GUI
// thread only.
namespace Listcontrols {

class TFilterHeaderView;
class TListSearchFrame;

class TFrameFilters final : public Velmocommons::TResultRowFilter, public TCellTexts, public TSearchTarget
{
public:
    explicit TFrameFilters(Velmocommons::TSelectResultFrame& frame);
    ~TFrameFilters() override;
    TFrameFilters(const TFrameFilters&) = delete;
    TFrameFilters& operator=(const TFrameFilters&) = delete;

    TColumnFilters& Filters() { return m_filters; }
    THeaderFilters& HeaderFilters() { return m_headers; }

    // Columns that never get a header filter.
    std::set<std::uint32_t> NoFilterColumns;
    // On: the list's header carries a multi-value filter over every filterable column (from the
    // next load on). Off: header filters go at the next load.
    void SetHeaderFiltersEnabled(bool enabled);
    bool HeaderFiltersEnabled() const { return m_headerFiltersEnabled; }
    bool IsColumnFilterable(std::uint32_t column) const;
    TFilterHeaderView* HeaderView() const { return m_header; }

    std::string WriteFilterState() const { return m_headers.WriteState(); }
    void ReadFilterState(std::string_view text) { m_headers.ReadState(text); }

    // The panel searches this frame's shown rows; while enabled, each load offers it the frame's
    // text columns and resets it. Null unbinds.
    void SetSearchPanel(TListSearchFrame* panel, bool enabled);

    void BindResult(const Datacore::TSelectResult& result) override;
    bool IsShown(const Datacore::TSelectRecord& record) const override;

    std::string_view DisplayText(const Datacore::TSelectRecord& record, int columnIndex) const override;

    const Datacore::TSelectResult* SearchedResult() const override;
    int VisibleRowCount() const override;
    const Datacore::TSelectRecord* VisibleRow(int position) const override;
    int FirstSelectedPosition() const override;
    void SelectVisibleRow(int position) override;
    const TCellTexts& SearchedCellTexts() const override { return *this; }

private:
    // What tells one loaded result from the next: a load makes new records.
    struct TFingerprint
    {
        std::uintptr_t result = 0;
        int count = -1;
        std::uintptr_t first = 0;
        std::uintptr_t last = 0;
        bool operator==(const TFingerprint&) const = default;
    };

    using TShownTexts = std::unordered_map<const Datacore::TSelectRecord*, std::string>;

    void Load(const Datacore::TSelectResult& result);
    void NoteShownColumns(const Datacore::TSelectResult& result);
    // Null for a column whose cells show their stored texts.
    const TShownTexts* ShownTexts(int columnIndex) const;
    void PlaceHeaderFilters();
    void FiltersChanged();

    Velmocommons::TSelectResultFrame& m_frame;
    TColumnFilters m_filters;
    THeaderFilters m_headers{m_filters};
    TListSearch m_search;
    TListSearchFrame* m_searchPanel = nullptr;
    bool m_searchEnabled = false;
    bool m_headerFiltersEnabled = false;
    TFilterHeaderView* m_header = nullptr;
    bool m_binding = false;
    TFingerprint m_loaded;
    QMetaObject::Connection m_modelReset;
    const Datacore::TSelectResult* m_result = nullptr;
    // The filtered columns whose shown texts differ from the stored ones, per result column
    // index, with the decimals the list showed at the load.
    std::unordered_map<int, std::optional<int>> m_shownColumns;
    // Their texts, made for a column when it is first read after a load: a filter untouched
    // since needs none.
    mutable std::unordered_map<int, TShownTexts> m_shown;
};

} // namespace Listcontrols
