#pragma once

#include "client/listcontrols/filters/periods/PeriodMath.h"

#include <string>
#include <vector>

// What the month and period filters offer and which entry is chosen: All (when asked for) and
// every month, or quarter, that the given dates touch, earliest first. The month filter knows only
// months; the period filter keeps months and quarters and switches between them. Values are the
// first and last day as "yyyy-mm-dd". No Qt; GUI thread only.
namespace Listcontrols {

struct TPeriodEntry
{
    // Month 1-12 or quarter 1-4; 0 for All.
    int Number = 0;
    // 1899 for All.
    int Year = 0;
    TDateTime From = 0;
    TDateTime To = 0;
};

enum TPeriodType : int { ptMonths = 0, ptQuarters = 1 };

// The lists store months as 1 and quarters as 2; anything else counts as months.
TPeriodType PeriodTypeOfStored(int stored);
int StoredOfPeriodType(TPeriodType type);

class TMonthPeriods
{
public:
    explicit TMonthPeriods(bool withQuarters) : m_withQuarters(withQuarters) {}

    // True: Fill gets the column's dates; false: RangeDates gives every month of the range.
    bool FromColumn = true;
    TDateTime RangeFrom = 0;
    TDateTime RangeTo = 0;
    bool IncludeToday = false;
    bool IncludeAll = false;

    TPeriodType PeriodType() const { return m_type; }
    TPeriodType LastPeriodType() const { return m_lastType; }

    // The entries shown, of the current type.
    const std::vector<TPeriodEntry>& Entries() const { return m_type == ptQuarters ? m_quarters : m_months; }
    int Selected() const { return m_selected; }
    // -1 for none; out of range counts as none.
    void Select(int index);

    // The first days of every month from RangeFrom's to RangeTo's; nothing for a reversed range or
    // a zero end.
    std::vector<std::string> RangeDates() const;
    // Rebuilds the entries from "yyyy-mm-dd" texts (others skipped) and keeps the chosen period
    // when it is still offered; otherwise chooses the first (the period filter: the first real
    // period when All leads).
    void Fill(const std::vector<std::string>& dates, TDateTime today);
    // The index of the entry holding the day, -1 when none.
    int IndexOfDay(TDateTime day) const;
    // Switches months and quarters without refilling; the choice moves to the first real period.
    void SwitchType(TPeriodType type);

    // 0 the first day, 1 the last day of the chosen entry; empty without a choice or another index.
    std::string Value(unsigned index) const;

private:
    void AddPeriod(std::vector<TPeriodEntry>& entries, int number, int year, const TPeriodRange& range) const;

    bool m_withQuarters;
    TPeriodType m_type = ptMonths;
    TPeriodType m_lastType = ptMonths;
    std::vector<TPeriodEntry> m_months;
    std::vector<TPeriodEntry> m_quarters;
    int m_selected = -1;
};

} // namespace Listcontrols
