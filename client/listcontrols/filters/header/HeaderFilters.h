#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Datacore {
class TSelectResult;
}

// The header filters of a list: one multi-value filter per filterable column, made and dropped at
// each load, kept in the list's filter set (which owns their windows), placed over their columns'
// header sections, and their state saved and restored as the filter-state text. GUI thread only.
namespace Listcontrols {

class TColumnFilters;
class TFilterHeaderView;
class TListFilter;
class TListHeaderMultifilterWnd;

class THeaderFilters
{
public:
    explicit THeaderFilters(TColumnFilters& filters) : m_filters(filters) {}

    // Whether a column gets a header filter (the list's choice: hidden and key columns get none).
    std::function<bool(std::uint32_t column)> IsColumnFilterable;

    static TListHeaderMultifilterWnd* HeaderWindow(const TListFilter* filter);

    // Before the set is bound to a new result: a filter for every filterable column that lacks one,
    // in result order; header filters of columns gone or no longer filterable are removed.
    void Sync(const Datacore::TSelectResult& result);
    int Count() const;
    // The n-th header filter in the set's order; null past the end.
    TListFilter* At(int n) const;
    bool Has(std::uint32_t column) const;

    // Puts each header filter's button over the section of its column, for sections 0 to
    // sectionCount - 1 (the model's columns; the header may not know them yet); columnOfSection
    // gives the column id of a logical section.
    void Place(TFilterHeaderView& header, int sectionCount,
               const std::function<std::uint32_t(int logicalIndex)>& columnOfSection) const;

    std::string WriteState() const;
    // Restores what the text holds for existing header filters, then the set's change fires.
    void ReadState(std::string_view text);

private:
    TColumnFilters& m_filters;
};

} // namespace Listcontrols
