/*
 * Manages the header filters, which live in the same set as any panel filters and are told apart
 * by the type of their window. Sync adjusts them to the columns of a new result, Place then puts
 * their windows over the header's sections, and WriteState and ReadState carry their choices as
 * text. No list of its own is kept: counting and lookup walk the shared set.
 */
#include "client/listcontrols/filters/header/HeaderFilters.h"

#include "client/listcontrols/filters/header/FilterHeaderView.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/rules/FilterStateXml.h"
#include "client/listcontrols/filters/windows/MultifilterWnd.h"

#include "shared/datacore/requests/SelectResult.h"

namespace Listcontrols {

TListHeaderMultifilterWnd* THeaderFilters::HeaderWindow(const TListFilter* filter)
{
    // Null stands for a filter with another kind of window, or for no filter at all, so callers
    // can use this as the test for a header filter.
    return filter ? dynamic_cast<TListHeaderMultifilterWnd*>(filter->Window) : nullptr;
}

void THeaderFilters::Sync(const Datacore::TSelectResult& result)
{
    // While no callback is set, every column counts as filterable.
    auto filterable = [this](std::uint32_t column) { return !IsColumnFilterable || IsColumnFilterable(column); };
    for (int i = 0; i < result.GetColumnCount(); ++i) {
        const auto column = result.GetColumnSymbol(i);
        // A column that already has its header filter keeps it, and with it the choice made there.
        // A panel filter on the same column doesn't count.
        if (filterable(column) && !Has(column))
            m_filters.AddOwnedFilter(column, fvtText, std::make_unique<TListHeaderMultifilterWnd>(), fgAll);
    }
    for (int i = 0; i < m_filters.Count();) {
        const auto* filter = m_filters.At(i);
        // After a removal i stays put, because the next filter has moved into its place.
        if (HeaderWindow(filter) && (result.IndexOfColumn(filter->Column) < 0 || !filterable(filter->Column)))
            m_filters.RemoveFilter(filter);
        else
            ++i;
    }
}

int THeaderFilters::Count() const
{
    int count = 0;
    for (int i = 0; i < m_filters.Count(); ++i)
        count += HeaderWindow(m_filters.At(i)) ? 1 : 0;
    return count;
}

TListFilter* THeaderFilters::At(int n) const
{
    for (int i = 0; i < m_filters.Count(); ++i) {
        // n falls only on header filters. With the set holding panel, header, header, At(1) passes
        // the panel, uses up n on the second filter and returns the third.
        if (HeaderWindow(m_filters.At(i)) && n-- == 0)
            return m_filters.At(i);
    }
    return nullptr;
}

bool THeaderFilters::Has(std::uint32_t column) const
{
    for (int i = 0; i < m_filters.Count(); ++i) {
        if (m_filters.At(i)->Column == column && HeaderWindow(m_filters.At(i)))
            return true;
    }
    return false;
}

void THeaderFilters::Place(TFilterHeaderView& header, int sectionCount,
                           const std::function<std::uint32_t(int logicalIndex)>& columnOfSection) const
{
    // Clears widgets left over from a wider result. With a limit of 5 and 3 sections, sections 3
    // and 4 are emptied; the limit is read anew on each turn and shrinks as the last ones go.
    for (int section = sectionCount; section < header.SectionWidgetLimit(); ++section)
        header.SetSectionWidget(section, nullptr);
    for (int section = 0; section < sectionCount; ++section) {
        TListHeaderMultifilterWnd* window = nullptr;
        for (int n = 0; n < Count() && !window; ++n) {
            if (At(n)->Column == columnOfSection(section))
                window = HeaderWindow(At(n));
        }
        // A section without a header filter gets null, which takes away a widget left there.
        header.SetSectionWidget(section, window);
    }
}

std::string THeaderFilters::WriteState() const
{
    std::vector<TFilterStateEntry> entries;
    for (int n = 0; n < Count(); ++n)
        entries.push_back({At(n)->Column, At(n)->Window});
    return WriteFilterState(entries);
}

void THeaderFilters::ReadState(std::string_view text)
{
    for (const auto& saved : ReadFilterState(text)) {
        // Saved columns without a header filter now are skipped, so the filters must exist before
        // a state is read.
        if (auto* window = HeaderWindow(m_filters.FindColumnFilter(saved.Column)))
            window->RestoreState(saved.Values, saved.Rows, saved.Positive);
    }
    // Fires once after the whole text is restored, even when nothing matched, so that the frame
    // filters a single time.
    if (m_filters.OnFiltersChanged)
        m_filters.OnFiltersChanged();
}

} // namespace Listcontrols
