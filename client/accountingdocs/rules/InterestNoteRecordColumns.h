#pragma once

#include "client/accountingdocs/rules/ReminderRecordColumns.h"

#include <cstdint>
#include <vector>

// The interest note records frame as a declaration, free of Qt: the check, the invoice's number
// and date, the amount paid late, the due date, the payment date, the delay, the rate ("auto" in
// the statutory mode, typed only in the mode of a rate per row) and the interest; a linked row
// keeps its invoice's number; every finished cell goes into its row at once and the delay and the
// interest follow; the checked rows move and go. The sort menu's entries, the rate's only outside
// the statutory mode. Pure functions and constant data, any thread.
namespace Clientaccountingdocs {

struct TInterestNoteColumnIndexes
{
    enum : int { check, number, date, amount, maturity, paymentDate, delay, interestRate, interestAmount };
};

const Clientcommons::TItemsFrameSpec& InterestNoteRecordsSpec();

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
const TRecordSortMenu& InterestNoteSortMenu();

} // namespace Clientaccountingdocs
