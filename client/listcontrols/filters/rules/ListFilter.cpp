/*
 * Tests rows against one column filter. Prepare turns the window's values into typed, lower-cased
 * entries, and Test runs them one after another against the row's cell through Compare until one
 * matches. The prepared entries are a snapshot: Prepare has to run again after the window's values
 * change, and Bind after a new result arrives, since a column index belongs to one result. Test
 * reuses a mutable buffer for the cell, so even const calls on one object must not overlap.
 */
#include "client/listcontrols/filters/rules/ListFilter.h"

#include "client/listcontrols/filters/rules/FilterText.h"
#include "client/listcontrols/filters/rules/ListFilterBase.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QString>

#include <utility>

namespace Listcontrols {

using Velmocommons::ctDate;
using Velmocommons::ctDateTime;
using Velmocommons::ctTime;

namespace {

bool IsDateOrTimeColumn(std::uint32_t type)
{
    return type == ctDateTime || type == ctDate || type == ctTime;
}

} // namespace

std::int64_t FilterTextToInt(std::string_view text)
{
    try {
        return Velmocommons::TextToInt(text);
    } catch (...) {
        return 0;
    }
}

double FilterTextToFloat(std::string_view text)
{
    try {
        return Velmocommons::SqlTextToFloat(text);
    } catch (...) {
        return 0;
    }
}

Velmocommons::TDateTime FilterTextToDate(std::string_view text)
{
    // A date with a time, such as "2024-05-15 13:45", is cut to its day, so the time never pushes
    // a cell out of the last day of a range.
    if (text.size() < 10)
        return 0;
    return Velmocommons::SqlTextToDate(text.substr(0, 10));
}

void TListFilter::SetCellTexts(const TCellTexts* texts)
{
    m_cellTexts = texts ? texts : &TStoredCellTexts::Instance();
}

void TListFilter::Bind(const Datacore::TSelectResult& result)
{
    ColumnIndex = result.IndexOfColumn(Column);
    m_columnType = ColumnIndex >= 0 ? result.GetColumnType(ColumnIndex) : 0;
}

bool TListFilter::Accepts(const Datacore::TSelectRecord& record)
{
    Prepare();
    return Test(record);
}

void TListFilter::PrepareValue(TPrepared& target, const QString& value)
{
    // Lower-casing a value that is lower-case already changes nothing, so ValueLowerCase needs no
    // path of its own here.
    LowerInto(target.text, QStringView(value));
    const auto utf8 = value.toUtf8();
    const std::string_view raw(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    switch (ValueType) {
    case fvtInteger:
    case fvtBoolean:
        target.number = FilterTextToInt(raw);
        break;
    case fvtReal:
        target.real = FilterTextToFloat(raw);
        break;
    case fvtDate:
    case fvtDateRange:
        target.date = FilterTextToDate(raw);
        break;
    default:
        break;
    }
}

void TListFilter::Prepare()
{
    m_valueCount = 0;
    m_range = false;
    m_exclusion = false;
    if (!Window)
        return;
    const unsigned accepted = Window->GetValueCount();
    if (ValueType == fvtDateRange && accepted >= 2) {
        m_range = true;
        m_from = FilterTextToDate(Window->GetValue(0).toStdString());
        m_to = FilterTextToDate(Window->GetValue(1).toStdString());
        // Bounds given in reverse, say 2024-05-31 and 2024-05-01, still span the same days.
        if (m_from > m_to)
            std::swap(m_from, m_to);
        return;
    }
    const unsigned excluded = Window->GetExcludedCount();
    // With 8 values accepted and 2 excluded only the 2 are compared, and a match then rejects the
    // row. A tie of 5 and 5 stays with the accepted values.
    m_exclusion = Window->ExclusionTest && Window->ClosedList && accepted > excluded;
    const unsigned count = m_exclusion ? excluded : accepted;
    // The vector only grows, so entries from m_valueCount on may be left from an earlier call and
    // must not be read.
    if (m_values.size() < count)
        m_values.resize(count);
    for (unsigned i = 0; i < count; ++i)
        PrepareValue(m_values[i], m_exclusion ? Window->GetExcludedValue(i) : Window->GetValue(i));
    m_valueCount = count;
}

bool TListFilter::FiltersNothing() const
{
    if (Window == nullptr || !Window->MatchText || m_range || m_exclusion || ValueType != fvtText)
        return false;
    // Having no values at all gives true as well, whereas Test would then reject a row that has
    // the cell. Test does not ask this method, so its caller has to.
    for (std::size_t i = 0; i < m_valueCount; ++i) {
        if (!IsBlank(m_values[i].text))
            return false;
    }
    return true;
}

bool TListFilter::Compare(const TPrepared& value, std::u32string_view cell, std::string_view raw,
                          bool byMatchMode) const
{
    switch (ValueType) {
    case fvtInteger:
        return value.number == FilterTextToInt(raw);
    case fvtReal:
        return value.real == FilterTextToFloat(raw);
    case fvtBoolean:
        // Any non-zero number counts as true, so 1 and 5 match.
        return (value.number == 0) == (FilterTextToInt(raw) == 0);
    case fvtDate:
    case fvtDateRange:
        return value.date == FilterTextToDate(raw);
    default:
        return byMatchMode ? MatchesByMode(cell, value.text, Window->MatchMode) : cell == value.text;
    }
}

bool TListFilter::Test(const Datacore::TSelectRecord& record) const
{
    if (ColumnIndex < 0 || !Window)
        return true;
    const auto* field = record.GetField(ColumnIndex);
    if (!field)
        return true;
    std::string_view raw = field->GetText();
    // Text filters compare the shown text, but date and time columns keep their stored text.
    if (ValueType == fvtText && !IsDateOrTimeColumn(m_columnType)) {
        const auto shown = m_cellTexts->DisplayText(record, ColumnIndex);
        if (!shown.empty())
            raw = shown;
    }
    if (m_range) {
        const auto date = FilterTextToDate(raw);
        return m_from <= date && date <= m_to;
    }
    if (ValueType == fvtText)
        LowerInto(m_cell, raw);
    for (std::size_t i = 0; i < m_valueCount; ++i) {
        // Excluded values are compared whole, so excluding "Ala" does not hide "Alabama".
        if (Compare(m_values[i], m_cell, raw, !m_exclusion && Window->MatchText))
            return !m_exclusion;
    }
    // Without a match the accepted values reject the row and the excluded ones pass it, even when
    // the window never offered the cell's text.
    return m_exclusion;
}

} // namespace Listcontrols
