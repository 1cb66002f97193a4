#pragma once

#include "client/accountingdocs/rules/ReminderRecordColumns.h"

#include <cstdint>
#include <vector>

// The columns of an interest note's records, free of Qt: the check, the invoice's number and date,
// the amount paid late, the due date, the payment date, the delay, the rate and the interest, with
// their title keys, alignments and width shares; and the sort menu's entries, the rate's only
// outside the statutory mode. Pure functions, any thread.
namespace Clientaccountingdocs {

struct TInterestNoteColumnIndexes
{
    static constexpr int check = 0;
    static constexpr int number = 1;
    static constexpr int date = 2;
    static constexpr int amount = 3;
    static constexpr int maturity = 4;
    static constexpr int paymentDate = 5;
    static constexpr int delay = 6;
    static constexpr int interestRate = 7;
    static constexpr int interestAmount = 8;
};

// In index order; the widths sum to 1.
const std::vector<TRecordColumn>& InterestNoteColumns();

enum class TInterestSortKey {
    Number,
    Date,
    Amount,
    Maturity,
    PaymentDate,
    Delay,
    InterestRate,
    InterestAmount
};

struct TInterestSortEntry
{
    const char* name;
    TInterestSortKey key;
};

const std::vector<TInterestSortEntry>& InterestNoteSortEntries();
bool InterestNoteSortEnabled(TInterestSortKey key, std::uint32_t interestMode);

} // namespace Clientaccountingdocs
