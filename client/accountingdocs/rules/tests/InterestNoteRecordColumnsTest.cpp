// The interest note records' columns as tables: nine, their titles at the indexes the frame writes
// and reads, the widths summing to 1, and the sort menu's rate entry only outside the statutory
// mode.
#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

using namespace Clientaccountingdocs;
using C = TInterestNoteColumnIndexes;

TEST(InterestNoteRecordColumnsTest, NineColumnsWithTheirTitlesWhereTheFrameWritesThem)
{
    const std::vector<TRecordColumn>& columns = InterestNoteColumns();
    ASSERT_EQ(columns.size(), 9u);
    const double sum =
        std::accumulate(columns.begin(), columns.end(), 0.0,
                        [](double total, const TRecordColumn& column) { return total + column.width; });
    EXPECT_NEAR(sum, 1.0, 1e-12);
    struct TCase
    {
        int index;
        std::string key;
        TRecordAlignment alignment;
    } const cases[] = {
        {C::check, "", TRecordAlignment::Centre},
        {C::number, "SEQNO_COL", TRecordAlignment::Centre},
        {C::date, "DATE_COL", TRecordAlignment::Centre},
        {C::amount, "AMOUNT_COL", TRecordAlignment::Right},
        {C::maturity, "PAYMENTMATURITY_COL", TRecordAlignment::Centre},
        {C::paymentDate, "PAYMENTDATE_COL", TRecordAlignment::Centre},
        {C::delay, "DELAY_COL", TRecordAlignment::Centre},
        {C::interestRate, "INTERESTRATE_COL", TRecordAlignment::Centre},
        {C::interestAmount, "INTERESTAMOUNT_COL", TRecordAlignment::Right},
    };
    for (const TCase& c : cases) {
        const TRecordColumn& column = columns[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(column.key, c.key) << c.index;
        EXPECT_EQ(column.alignment, c.alignment) << c.index;
    }
}

TEST(InterestNoteRecordColumnsTest, TheRateEntrySortsOutsideTheStatutoryModeOnly)
{
    struct TCase
    {
        TInterestSortKey key;
        std::uint32_t mode;
        bool enabled;
    } const cases[] = {
        {TInterestSortKey::InterestRate, 1, true},  {TInterestSortKey::InterestRate, 2, true},
        {TInterestSortKey::InterestRate, 3, false}, {TInterestSortKey::InterestAmount, 3, true},
        {TInterestSortKey::PaymentDate, 3, true},   {TInterestSortKey::Number, 1, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(InterestNoteSortEnabled(c.key, c.mode), c.enabled)
            << static_cast<int>(c.key) << " " << c.mode;
    const std::vector<TInterestSortEntry>& entries = InterestNoteSortEntries();
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_STREQ(entries[4].name, "popPaymentDate");
    EXPECT_EQ(entries[4].key, TInterestSortKey::PaymentDate);
}

} // namespace
