/*
 * Collects the distinct years of a set of dates or of a range and sorts them. Both functions start
 * from the current year, so the result is never empty.
 */
#include "client/listcontrols/filters/periods/PeriodYears.h"

#include "client/listcontrols/filters/rules/ListFilter.h"

#include <algorithm>

namespace Listcontrols {

namespace {

void AddYear(std::vector<int>& years, int year)
{
    if (std::find(years.begin(), years.end(), year) == years.end())
        years.push_back(year);
}

} // namespace

std::vector<int> YearsOfDates(const std::vector<std::string>& dates, int currentYear)
{
    std::vector<int> years{currentYear};
    for (const auto& text : dates) {
        const auto day = FilterTextToDate(text);
        // Zero means the text gave no date; decoding it would wrongly offer 1899.
        if (day != 0)
            AddYear(years, Velmocommons::DecodeDate(day).year);
    }
    std::sort(years.begin(), years.end());
    return years;
}

std::vector<int> YearsOfRange(TDateTime from, TDateTime to, int currentYear)
{
    std::vector<int> years{currentYear};
    if (from != 0 && to != 0) {
        int first = Velmocommons::DecodeDate(from).year;
        int last = Velmocommons::DecodeDate(to).year;
        // Without the swap a reversed range would skip the loop below and add no years.
        if (last < first)
            std::swap(first, last);
        for (int year = first; year <= last; ++year)
            AddYear(years, year);
    }
    std::sort(years.begin(), years.end());
    return years;
}

} // namespace Listcontrols
