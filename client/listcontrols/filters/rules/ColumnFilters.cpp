/*
 * Keeps a list's filters, each tied to the window it reads, and decides which rows stay visible.
 * Registration links filter and window in both directions and routes the window's change to the
 * host's callback. After a load, Bind renews column indexes and window values; Prepare then
 * collects the filters that narrow something into m_active, and IsShown tests a row against those
 * alone. FilterRecords runs Prepare and the row tests in the needed order.
 */
#include "client/listcontrols/filters/rules/ColumnFilters.h"

#include "client/listcontrols/filters/rules/ListFilterBase.h"

#include "shared/datacore/requests/SelectResult.h"

#include <algorithm>

namespace Listcontrols {

TColumnFilters::~TColumnFilters()
{
    // Windows that belong to others may outlive the set, and their callback holds this object's
    // address, so each is unlinked first. The unlinking writes to the window, so a window not
    // owned here must still exist at this point.
    for (auto& entry : m_entries)
        Release(entry);
}

void TColumnFilters::Release(TEntry& entry)
{
    if (entry.filter && entry.filter->Window) {
        entry.filter->Window->OnChange = nullptr;
        entry.filter->Window->ColumnFilter = nullptr;
    }
}

void TColumnFilters::SetCellTexts(const TCellTexts* texts)
{
    // The pointer is kept as well as passed on, so that filters registered later get the same
    // source.
    m_cellTexts = texts;
    for (auto& entry : m_entries)
        entry.filter->SetCellTexts(texts);
}

TListFilter& TColumnFilters::Register(TEntry entry, std::uint32_t column, std::int32_t valueType,
                                      TListFilterBase& window, std::int32_t group,
                                      const Datacore::TSelectResult* result)
{
    // The filter lives on the heap, so its address stays the same when m_entries grows or loses an
    // entry; the window's ColumnFilter, m_active and the returned reference all rely on that.
    entry.filter = std::make_unique<TListFilter>();
    auto& filter = *entry.filter;
    filter.Window = &window;
    filter.ValueType = valueType;
    filter.Column = column;
    filter.Group = group;
    filter.SetCellTexts(m_cellTexts);
    if (result)
        filter.Bind(*result);
    window.ColumnFilter = &filter;
    // OnFiltersChanged is looked up when the window fires, not now, so the host may set or replace
    // it after registering. The captured this is one reason the set must not be copied.
    window.OnChange = [this](TListFilterBase&) {
        if (OnFiltersChanged)
            OnFiltersChanged();
    };
    m_entries.push_back(std::move(entry));
    return filter;
}

TListFilter& TColumnFilters::AddColumnFilter(std::uint32_t column, std::int32_t valueType,
                                             TListFilterBase& window, std::int32_t group,
                                             const Datacore::TSelectResult* result)
{
    return Register({}, column, valueType, window, group, result);
}

TListFilter& TColumnFilters::AddOwnedFilter(std::uint32_t column, std::int32_t valueType,
                                            std::unique_ptr<TListFilterBase> window, std::int32_t group,
                                            const Datacore::TSelectResult* result)
{
    // The reference is taken before the pointer is moved into the entry; the move leaves the
    // window itself in place. The window must not be null.
    auto& target = *window;
    TEntry entry;
    entry.ownedWindow = std::move(window);
    return Register(std::move(entry), column, valueType, target, group, result);
}

bool TColumnFilters::RemoveFilter(const TListFilter* filter)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [filter](const TEntry& entry) { return entry.filter.get() == filter; });
    if (it == m_entries.end())
        return false;
    // Unlinking comes before the erase, which frees the filter and, if owned, the window.
    Release(*it);
    m_entries.erase(it);
    return true;
}

void TColumnFilters::RemoveColumnFilter(std::uint32_t column)
{
    // Without a filter for the column the search gives null, which matches no entry, so nothing is
    // removed.
    RemoveFilter(FindColumnFilter(column));
}

TListFilter* TColumnFilters::FindColumnFilter(std::uint32_t column) const
{
    for (const auto& entry : m_entries) {
        if (entry.filter->Column == column)
            return entry.filter.get();
    }
    return nullptr;
}

bool TColumnFilters::OwnsWindow(const TListFilter* filter) const
{
    // True only for a filter of this set whose window was handed over; an unknown filter gives
    // false, as does a window owned elsewhere.
    return std::any_of(m_entries.begin(), m_entries.end(), [filter](const TEntry& entry) {
        return entry.filter.get() == filter && entry.ownedWindow;
    });
}

TListFilter* TColumnFilters::At(int index) const
{
    return index >= 0 && index < Count() ? m_entries[static_cast<std::size_t>(index)].filter.get() : nullptr;
}

void TColumnFilters::Bind(const Datacore::TSelectResult& result)
{
    for (auto& entry : m_entries) {
        auto& filter = *entry.filter;
        filter.Bind(result);
        // A SourceColumn of 0 means that the values come from the filtered column itself.
        filter.Window->ReloadValues(result, filter.SourceColumn != 0 ? filter.SourceColumn : filter.Column);
        // A column the result lacks has no title to show.
        if (filter.ColumnIndex >= 0)
            filter.Window->SetDescription(QString::fromStdString(result.GetColumnAlias(filter.ColumnIndex)) +
                                          QLatin1Char(':'));
    }
}

void TColumnFilters::Prepare()
{
    // Rebuilt from nothing each time, so a window switched on or off since the last call changes
    // the row test only after the next Prepare.
    m_active.clear();
    for (auto& entry : m_entries) {
        if (!entry.filter->Window->IsActive())
            continue;
        // FiltersNothing is asked after the filter has read its window's values. Leaving such
        // filters out matters for the groups: an idle one would otherwise count as a member that
        // passes or fails.
        entry.filter->Prepare();
        if (!entry.filter->FiltersNothing())
            m_active.push_back(entry.filter.get());
    }
}

bool TColumnFilters::IsShown(const Datacore::TSelectRecord& record) const
{
    // -1 means that the group has no active filter; from 0 up it is the number of its filters that
    // passed.
    int anyPassed = -1;
    int exactlyPassed = -1;
    for (const auto* filter : m_active) {
        const bool passed = filter->Test(record);
        if (filter->Group == fgAny && anyPassed < 0)
            anyPassed = 0;
        if (filter->Group == fgExactly && exactlyPassed < 0)
            exactlyPassed = 0;
        // One failed fgAll filter settles the row; the other two groups need the whole loop.
        if (!passed && filter->Group == fgAll)
            return false;
        if (passed && filter->Group == fgAny)
            ++anyPassed;
        if (passed && filter->Group == fgExactly)
            ++exactlyPassed;
    }
    // With two active fgExactly filters, one pass gives 1 and shows the row, while two passes give
    // 2 and hide it. With two active fgAny filters, 0 hides the row and 1 or 2 show it. With no
    // active filters both counts stay -1 and every row is shown.
    return (exactlyPassed == -1 || exactlyPassed == 1) && anyPassed != 0;
}

void TColumnFilters::FilterRecords(const Datacore::TSelectResult& result,
                                   std::vector<Datacore::TSelectRecord*>& visible)
{
    Prepare();
    visible.clear();
    for (int row = 0; row < result.GetRecordCount(); ++row) {
        auto* record = result.GetRecord(row);
        if (IsShown(*record))
            visible.push_back(record);
    }
}

std::vector<QString> TColumnFilters::NarrowingDescriptions() const
{
    std::vector<QString> descriptions;
    for (const TListFilter* filter : m_active)
        descriptions.push_back(filter->Window->GetDescription());
    return descriptions;
}

void TColumnFilters::DeactivateFilters()
{
    for (auto& entry : m_entries)
        entry.filter->Window->SetActive(false);
}

void TColumnFilters::ClearFilterValues()
{
    for (auto& entry : m_entries)
        entry.filter->Window->ClearValue();
}

void TColumnFilters::SetColumnFilter(std::uint32_t column, const QString& value, bool active)
{
    for (auto& entry : m_entries) {
        if (entry.filter->Column != column)
            continue;
        // The window is switched on before it is given the value; when switching off, value is
        // ignored.
        entry.filter->Window->SetActive(active);
        if (active)
            entry.filter->Window->SelectValue(value);
    }
}

void TColumnFilters::SetColumnFilterLocked(std::uint32_t column, bool locked)
{
    for (auto& entry : m_entries) {
        if (entry.filter->Column == column)
            entry.filter->Window->SetLocked(locked);
    }
}

} // namespace Listcontrols
