#pragma once

#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/rules/ListFilterBase.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Datacore {
class TSelectRecord;
class TSelectResult;
} // namespace Datacore

// The column filters of one list, in registration order: registration, the binding after each
// load, the row test of the whole set (by group) and the operations the list window calls on one
// column's filters or on all. A window stays its owner's unless it was handed over (header
// filters), then the set frees it with its record. GUI thread only; nothing reports errors, and a
// column without a filter makes the operations do nothing.
namespace Listcontrols {

class TColumnFilters
{
public:
    TColumnFilters() = default;
    TColumnFilters(const TColumnFilters&) = delete;
    TColumnFilters& operator=(const TColumnFilters&) = delete;
    ~TColumnFilters();

    // Called whenever a registered window fires its change; the host re-filters its rows.
    std::function<void()> OnFiltersChanged;

    // The shown texts of the cells for every filter (stored texts when null); not owned.
    void SetCellTexts(const TCellTexts* texts);

    // Registers the window for the column; result, when given, sets the column's index at once.
    TListFilter& AddColumnFilter(std::uint32_t column, std::int32_t valueType, TListFilterBase& window,
                                 std::int32_t group, const Datacore::TSelectResult* result = nullptr);
    // The same, and the set frees the window with its record.
    TListFilter& AddOwnedFilter(std::uint32_t column, std::int32_t valueType,
                                std::unique_ptr<TListFilterBase> window, std::int32_t group,
                                const Datacore::TSelectResult* result = nullptr);
    // The first filter of the column: its window no longer notifies, and it leaves the set.
    void RemoveColumnFilter(std::uint32_t column);
    // Removes the filter (and frees its window when owned); false when it is not the set's.
    bool RemoveFilter(const TListFilter* filter);
    TListFilter* FindColumnFilter(std::uint32_t column) const;
    bool OwnsWindow(const TListFilter* filter) const;

    int Count() const { return static_cast<int>(m_entries.size()); }
    TListFilter* At(int index) const;

    // After each load, in registration order: the column's index, the window's values (from
    // SourceColumn when set) and its description (the column's title and ":"; kept when the result
    // lacks the column).
    void Bind(const Datacore::TSelectResult& result);

    // Reads every active window's values once; then IsShown may be called for each row. A filter
    // that filters nothing (TListFilter::FiltersNothing) takes no part.
    void Prepare();
    // Every active group-0 filter passes the row, at least one active group-1 filter passes it when
    // any is active, and exactly one active group-2 filter when any is active.
    bool IsShown(const Datacore::TSelectRecord& record) const;
    // Prepare, then the result's shown records in result order into visible (cleared first).
    void FilterRecords(const Datacore::TSelectResult& result, std::vector<Datacore::TSelectRecord*>& visible);

    // The descriptions of the filters that took part in the last Prepare, in registration order:
    // what a list that hides rows names.
    std::vector<QString> NarrowingDescriptions() const;

    void DeactivateFilters();
    void ClearFilterValues();
    // Every filter of the column: switched on or off, and given the value when switched on.
    void SetColumnFilter(std::uint32_t column, const QString& value, bool active);
    void SetColumnFilterLocked(std::uint32_t column, bool locked);

private:
    struct TEntry
    {
        std::unique_ptr<TListFilter> filter;
        std::unique_ptr<TListFilterBase> ownedWindow;
    };

    TListFilter& Register(TEntry entry, std::uint32_t column, std::int32_t valueType,
                          TListFilterBase& window, std::int32_t group, const Datacore::TSelectResult* result);
    static void Release(TEntry& entry);

    std::vector<TEntry> m_entries;
    std::vector<TListFilter*> m_active;
    const TCellTexts* m_cellTexts = nullptr;
};

} // namespace Listcontrols
