/*
 * Checks clearing, counting and the day range of the history through the server's replies. The
 * login itself leaves an entry, so the tests that need known contents clear the table first and
 * then insert times by SQL. A trigger provokes the failing statement for the case in which nothing
 * may change.
 */
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ServerTest;

// Compared as a whole, so the text must match the server's message letter for letter, including
// its spelling.
const std::vector<std::string> QueryFailed{
    "FAIL", "5",
    "Requested operation cannot be performed, because either the database server is not working properly or "
    "a "
    "database query contains errors or a conflict in data access occured."};

class HistoryBounds : public GxServerFixture
{
protected:
    // The server in this process dates by Now(): an empty history's day is the day the test reads.
    TestSupport::TFixedToday fixedToday;

    void AddEntry(long long time)
    {
        Sql("INSERT INTO tb_history (event, user, time) VALUES (1, 1, " + std::to_string(time) + ")");
    }
};

TEST_F(HistoryBounds, ClearingEmptiesTheHistoryAndRestartsItsIds)
{
    // Without an entry to begin with, the checks after clearing would prove nothing.
    ASSERT_NE(Rows("SELECT COUNT(*) FROM tb_history"), std::vector<std::string>{"0"})
        << "the login is logged";
    EXPECT_EQ(Extended(TExtendedAction::ClearHistory), std::vector<std::string>{"OK"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_history"), std::vector<std::string>{"0"});
    EXPECT_EQ(Extended(TExtendedAction::CountHistory), std::vector<std::string>{"0"});
    // Clearing an already empty history succeeds as well.
    EXPECT_EQ(Extended(TExtendedAction::ClearHistory), std::vector<std::string>{"OK"});
    AddEntry(1714730400);
    // Id 1 shows that the counter was reset; deleting the rows alone would let the ids continue
    // after the login's entry.
    EXPECT_EQ(Rows("SELECT id FROM tb_history"), std::vector<std::string>{"1"});
    AddEntry(1714730500);
    EXPECT_EQ(Extended(TExtendedAction::CountHistory), std::vector<std::string>{"2"});
}

TEST_F(HistoryBounds, TheRangeEndsOnTheDayAfterTheLastEntryUnlessThatIsAtMidnight)
{
    ASSERT_EQ(Extended(TExtendedAction::ClearHistory), std::vector<std::string>{"OK"});
    const std::string today = Velmocommons::DateToSqlText(Velmocommons::Now());
    EXPECT_EQ(Extended(TExtendedAction::GetHistoryDateRange), (std::vector<std::string>{today, today}));
    AddEntry(1714730400); // 2024-05-03 10:00
    // 10:00 on 3 May is rounded up to the midnight that starts 4 May.
    EXPECT_EQ(Extended(TExtendedAction::GetHistoryDateRange),
              (std::vector<std::string>{"2024-05-03", "2024-05-04"}));
    AddEntry(1714521600); // 2024-05-01 00:00
    AddEntry(1714867200); // 2024-05-05 00:00
    // Both ends lie at midnight, so 5 May stays as it is. The entry of 3 May now lies inside the
    // range and no longer matters.
    EXPECT_EQ(Extended(TExtendedAction::GetHistoryDateRange),
              (std::vector<std::string>{"2024-05-01", "2024-05-05"}));
}

TEST_F(HistoryBounds, AFailingDeleteLeavesTheHistoryAsItWas)
{
    // The trigger fires for each deleted row, so it needs the login's entry in the table to make
    // the first DELETE fail.
    Sql("CREATE TRIGGER keep_history BEFORE DELETE ON tb_history BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const std::vector<std::string> before = Rows("SELECT * FROM tb_history");
    EXPECT_EQ(Extended(TExtendedAction::ClearHistory), QueryFailed);
    EXPECT_EQ(Rows("SELECT * FROM tb_history"), before);
}

} // namespace
