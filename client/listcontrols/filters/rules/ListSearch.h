#pragma once

#include <QString>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Datacore {
class TSelectRecord;
class TSelectResult;
} // namespace Datacore

// The search of a list's shown rows: the first row, from a position on, whose cell in the chosen
// column contains the phrase (case-insensitive, by the shown text, else the stored one). The list
// (TSearchTarget) and the panel (TSearchQuery) are not owned. No Qt Widgets; GUI thread only.
namespace Listcontrols {

class TCellTexts;

// The list whose shown rows are searched; the result frame implements it.
class TSearchTarget
{
public:
    virtual ~TSearchTarget() = default;
    virtual const Datacore::TSelectResult* SearchedResult() const = 0;
    virtual int VisibleRowCount() const = 0;
    virtual const Datacore::TSelectRecord* VisibleRow(int position) const = 0;
    // -1 when no row is selected.
    virtual int FirstSelectedPosition() const = 0;
    // Selects the row, scrolls it into view and takes the focus.
    virtual void SelectVisibleRow(int position) = 0;
    virtual const TCellTexts& SearchedCellTexts() const = 0;
};

// What to look for; the search panel implements it.
class TSearchQuery
{
public:
    virtual ~TSearchQuery() = default;
    // 0 when none is chosen.
    virtual std::uint32_t GetColumn() const = 0;
    virtual QString GetPhrase() const = 0;
};

class TListSearch
{
public:
    TSearchTarget* ResultFrame = nullptr;
    TSearchQuery* SearchPanel = nullptr;

    virtual ~TListSearch() = default;
    virtual bool FindFrom(int start);
    virtual bool FindFirst();
    // From the row after the first selected one.
    virtual bool FindNext();
    // An empty phrase matches nothing. phrase: lower-case code points.
    virtual bool Matches(const Datacore::TSelectRecord& record, int columnIndex, std::u32string_view phrase) const;

private:
    mutable std::u32string m_cell;
    std::u32string m_phrase;
};

struct TSearchColumn
{
    std::uint32_t Id = 0;
    QString Caption;
};

// The columns a search may look in: text and varchar columns of the result, each once, in result
// order, none of the hidden ones.
std::vector<TSearchColumn> SearchableColumns(const Datacore::TSelectResult& result,
                                             const std::set<std::uint32_t>& hidden);

} // namespace Listcontrols
