/*
 * Turns date texts into month or quarter entries and keeps track of the chosen one. Fill does the
 * main work: it notes the chosen period, rebuilds the lists, sorts the shown one and looks the
 * period up again. RangeDates produces texts in the form Fill accepts, for periods that come from
 * a range and not from a column. The selection is an index into the list of the current type, so
 * whatever changes the type or the lists has to set it anew.
 */
#include "client/listcontrols/filters/periods/MonthPeriods.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Listcontrols {

using Velmocommons::DateToSqlText;

TPeriodType PeriodTypeOfStored(int stored)
{
    return stored == 2 ? ptQuarters : ptMonths;
}

int StoredOfPeriodType(TPeriodType type)
{
    return type == ptQuarters ? 2 : 1;
}

void TMonthPeriods::Select(int index)
{
    m_selected = index >= 0 && index < static_cast<int>(Entries().size()) ? index : -1;
}

std::vector<std::string> TMonthPeriods::RangeDates() const
{
    std::vector<std::string> dates;
    if (RangeFrom == 0 || RangeTo == 0 || RangeFrom > RangeTo)
        return dates;
    const auto last = Velmocommons::DecodeDate(RangeTo);
    auto month = Velmocommons::DecodeDate(RangeFrom);
    // Only year and month are compared, so the days of both ends do not matter: 2023-11-15 to
    // 2024-02-03 gives four months.
    while (month.year < last.year || (month.year == last.year && month.month <= last.month)) {
        dates.push_back(DateToSqlText(MonthRange(month.year, month.month).From));
        if (++month.month > 12) {
            month.month = 1;
            ++month.year;
        }
    }
    return dates;
}

void TMonthPeriods::AddPeriod(std::vector<TPeriodEntry>& entries, int number, int year,
                              const TPeriodRange& range) const
{
    // Number and year together identify an entry, so 1/2023 and 1/2024 both stay while a second
    // date in January 2024 adds nothing.
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const TPeriodEntry& entry) {
        return entry.Number == number && entry.Year == year;
    });
    if (!known)
        entries.push_back({number, year, range.From, range.To});
}

void TMonthPeriods::Fill(const std::vector<std::string>& dates, TDateTime today)
{
    std::optional<std::pair<int, int>> remembered;
    // The period is kept by number and year because its index may change in the rebuild. In the
    // period filter a choice is not carried over when the type has just been switched.
    if (m_selected >= 0 && (!m_withQuarters || m_type == m_lastType))
        remembered = std::make_pair(Entries()[m_selected].Number, Entries()[m_selected].Year);

    // With column dates the period filter fills only the list of the current type. With a range it
    // fills both, so SwitchType has entries to show without another Fill.
    const bool months = !m_withQuarters || m_type == ptMonths || !FromColumn;
    const bool quarters = m_withQuarters && (m_type == ptQuarters || !FromColumn);
    m_months.clear();
    m_quarters.clear();
    // From is 1.0, so All starts on 1899-12-31, one day after the zero date where AllRange begins.
    const TPeriodEntry all{0, 1899, 1.0, AllRange().To};
    if (IncludeAll && months)
        m_months.push_back(all);
    if (IncludeAll && quarters)
        m_quarters.push_back(all);

    auto addDay = [&](TDateTime day) {
        const auto parts = Velmocommons::DecodeDate(day);
        if (months)
            AddPeriod(m_months, parts.month, parts.year, MonthRange(parts.year, parts.month));
        if (quarters) {
            const int quarter = QuarterOfMonth(parts.month);
            AddPeriod(m_quarters, quarter, parts.year, QuarterRange(parts.year, quarter));
        }
    };
    for (const auto& text : dates) {
        const auto day = Velmocommons::SqlTextToDate(text);
        // Zero is the result for a text that gives no date, so such texts add no entry.
        if (day != 0)
            addDay(day);
    }
    if (IncludeToday)
        addDay(std::floor(today));

    auto& shown = m_type == ptQuarters ? m_quarters : m_months;
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TPeriodEntry& a, const TPeriodEntry& b) { return a.From < b.From; });

    m_selected = -1;
    if (remembered) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].Number == remembered->first && shown[i].Year == remembered->second) {
                m_selected = static_cast<int>(i);
                break;
            }
        }
    }
    // With All leading, the period filter takes index 1 if a real period follows, otherwise 0; the
    // month filter takes 0, which is All. An empty list keeps -1.
    if (m_selected < 0 && !shown.empty())
        m_selected = m_withQuarters && IncludeAll && shown.size() > 1 ? 1 : 0;
    // Marks the choice as made for this type, so the next Fill may keep it.
    m_lastType = m_type;
}

int TMonthPeriods::IndexOfDay(TDateTime day) const
{
    const auto parts = Velmocommons::DecodeDate(std::floor(day));
    const int number = m_type == ptQuarters ? QuarterOfMonth(parts.month) : parts.month;
    const auto& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // All has number 0 and can never match, since months and quarters start at 1.
        if (entries[i].Number == number && entries[i].Year == parts.year)
            return static_cast<int>(i);
    }
    return -1;
}

void TMonthPeriods::SwitchType(TPeriodType type)
{
    m_lastType = m_type;
    m_type = type;
    const int count = static_cast<int>(Entries().size());
    // The old index belonged to the other list, so it is chosen afresh; if the new list has not
    // been filled, nothing is selected.
    m_selected = IncludeAll && count > 1 ? 1 : (count > 0 ? 0 : -1);
}

std::string TMonthPeriods::Value(unsigned index) const
{
    if (m_selected < 0 || index > 1)
        return {};
    const auto& entry = Entries()[m_selected];
    return DateToSqlText(index == 0 ? entry.From : entry.To);
}

} // namespace Listcontrols
