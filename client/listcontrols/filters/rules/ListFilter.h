#pragma once

#include "client/listcontrols/filters/rules/CellTexts.h"

#include "shared/foundation/dates/DateTimeCore.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace Datacore {
class TSelectRecord;
class TSelectResult;
} // namespace Datacore

// One column filter of a list: the window that holds the values, the column it tests and how, and
// the row test. Prepare() reads the window's values once (lower-cased, converted), Test() then
// checks one row without allocating; Accepts() does both. The record does not own the window.
// Conversions never fail: a text without a number or date counts as 0. GUI thread only.
namespace Listcontrols {

class TListFilterBase;

// How values and cells are compared.
enum TFilterValueType : std::int32_t {
    fvtText = 0,     // case-insensitive text, or by MatchMode when MatchText is set
    fvtInteger = 1,  // as integers
    fvtReal = 2,     // as "." numbers
    fvtBoolean = 3,  // both zero or both non-zero
    fvtDate = 4,     // as "yyyy-mm-dd" dates
    fvtDateRange = 23 // between values 0 and 1, both included
};

// How a filter combines with the others of its list.
enum TFilterGroup : std::int32_t {
    fgAll = 0,    // every active filter of the group passes the row
    fgAny = 1,    // at least one active filter of the group passes it
    fgExactly = 2 // exactly one active filter of the group passes it
};

class TListFilter
{
public:
    TListFilter() = default;
    virtual ~TListFilter() = default;

    TListFilterBase* Window = nullptr;
    std::int32_t ValueType = fvtText;
    std::uint32_t Column = 0;
    // The column whose values fill the window; 0 means Column.
    std::uint32_t SourceColumn = 0;
    // Index of Column in the current result; -1 passes every row.
    std::int32_t ColumnIndex = -1;
    std::int32_t Group = fgAll;

    // Where the shown texts of cells come from; stored texts when never set.
    const TCellTexts& CellTexts() const { return *m_cellTexts; }
    void SetCellTexts(const TCellTexts* texts);

    virtual bool Accepts(const Datacore::TSelectRecord& record);
    // Reads the window's values for the rows that Test checks next.
    void Prepare();
    bool Test(const Datacore::TSelectRecord& record) const;
    // After Prepare: a typed phrase that is blank (white space only, or nothing once adjusted) is no
    // filter, so that a stray space never hides every row while the field looks empty.
    bool FiltersNothing() const;

    // ColumnIndex from the result (-1 when the column is missing).
    void Bind(const Datacore::TSelectResult& result);

private:
    struct TPrepared
    {
        std::u32string text;
        std::int64_t number = 0;
        double real = 0;
        Velmocommons::TDateTime date = 0;
    };

    bool Compare(const TPrepared& value, std::u32string_view cell, std::string_view raw,
                 bool byMatchMode) const;
    void PrepareValue(TPrepared& target, const QString& value);

    const TCellTexts* m_cellTexts = &TStoredCellTexts::Instance();
    std::vector<TPrepared> m_values;
    std::size_t m_valueCount = 0;
    bool m_exclusion = false;
    bool m_range = false;
    Velmocommons::TDateTime m_from = 0;
    Velmocommons::TDateTime m_to = 0;
    std::uint32_t m_columnType = 0;
    mutable std::u32string m_cell;
};

// The filter conversions of a cell or value text: never throw, 0 for no value.
std::int64_t FilterTextToInt(std::string_view text);
double FilterTextToFloat(std::string_view text);
// By the first ten characters; 0 for a shorter text or no date.
Velmocommons::TDateTime FilterTextToDate(std::string_view text);

} // namespace Listcontrols
