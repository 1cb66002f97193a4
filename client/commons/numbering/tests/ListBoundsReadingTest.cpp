// Replies of the list-bounds actions read as dates and counts, and the kinds' names.
#include "client/commons/numbering/DocumentKindNames.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/numbering/NumberingRequests.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/storage/ServerShells.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

// Dereferences the result unchecked, so it may be given existing days only; 30 February would have
// no value to read.
double DayOf(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

struct TDateLineCase
{
    const char* line;
    // 0 stands for a line that must be refused.
    double date;
};

class DateLineTest : public testing::TestWithParam<TDateLineCase>
{
};

TEST_P(DateLineTest, ReadsTheFirstTenCharactersAsADay)
{
    // The line is printed on failure, since the cases differ in nothing else a reader could
    // recognise.
    EXPECT_EQ(ReadDateLine(GetParam().line), GetParam().date) << GetParam().line;
}

// The second case needs both the trimming and the cut after ten characters. The refusals fail at
// different steps: "2024-02-30" has good digits but is no day, "2024-3-5" is too short with 8
// characters, and "abcd-ef-gh" is long enough but has no numbers.
INSTANTIATE_TEST_SUITE_P(Lines, DateLineTest,
                         testing::Values(TDateLineCase{"2024-03-05", DayOf(2024, 3, 5)},
                                         TDateLineCase{"  2024-12-31 23:59:59 ", DayOf(2024, 12, 31)},
                                         TDateLineCase{"2024-02-30", 0}, TDateLineCase{"2024-3-5", 0},
                                         TDateLineCase{"NULL", 0}, TDateLineCase{"", 0},
                                         TDateLineCase{"abcd-ef-gh", 0}));

TEST(DateRangeTest, OnlyTwoLinesMakeARange)
{
    EXPECT_EQ(ReadDateRange({"2024-01-02", "2024-11-30"}), (TDateRange{DayOf(2024, 1, 2), DayOf(2024, 11, 30)}));
    EXPECT_EQ(ReadDateRange({"2024-01-02"}), TDateRange{});
    EXPECT_EQ(ReadDateRange({}), TDateRange{});
    // Three lines are refused as a whole, not cut to the first two.
    EXPECT_EQ(ReadDateRange({"2024-01-02", "2024-01-03", "2024-01-04"}), TDateRange{});
    // Here the line count is right, so the first date survives although the second is no day.
    EXPECT_EQ(ReadDateRange({"2024-01-02", "2024-02-30"}), (TDateRange{DayOf(2024, 1, 2), 0}));
}

struct TCountCase
{
    // The raw reply text, with any blanks and line ends still in it.
    const char* reply;
    std::int32_t count;
};

class CountReplyTest : public testing::TestWithParam<TCountCase>
{
};

TEST_P(CountReplyTest, KeepsTheDigitsAndALeadingMinus)
{
    EXPECT_EQ(ReadCount(GetParam().reply), GetParam().count) << GetParam().reply;
}

// "-" passes the filter but is no number, and 99999999999 exceeds the largest 32-bit value,
// 2147483647; both end as 0.
INSTANTIATE_TEST_SUITE_P(Replies, CountReplyTest,
                         testing::Values(TCountCase{"17", 17}, TCountCase{" 1 204\r\n", 1204}, TCountCase{"", 0},
                                         TCountCase{"NULL", 0}, TCountCase{"-3", -3}, TCountCase{"-", 0},
                                         TCountCase{"99999999999", 0}));

// Names come from the language shells, so these must be loaded and one activated before the first
// lookup. Shell 1 gives the English names and shell 0 the Polish ones.
TEST(DocumentKindNameTest, NamesKindsInTheActiveLanguage)
{
    StorageTest::LoadServerShells();
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(1));
    EXPECT_EQ(DocumentKindName(17), "Accounting note");
    EXPECT_EQ(DocumentKindName(1), "VAT invoice");
    EXPECT_EQ(DocumentKindName(23), "Order");
    EXPECT_EQ(DocumentKindName(24), "Supply");
    EXPECT_EQ(DocumentKindName(25), "") << "a stocktaking has no kind's name";
    // 0 and 26 lie on either side of the kinds tested above and must give an empty text, not a
    // failure.
    EXPECT_EQ(DocumentKindName(0), "");
    EXPECT_EQ(DocumentKindName(26), "");
    // The same kind is asked again after the switch, which proves that a name follows the active
    // shell and is not kept from the earlier lookup.
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(0));
    EXPECT_EQ(DocumentKindName(17), "Nota księgowa");
}

} // namespace

namespace {

using ClientTest::TRecordingServerConnection;

TEST(UnreadableRepliesTest, GiveEmptyDatesNoDocumentsAndNoNumberingInfo)
{
    TRecordingServerConnection connection;
    // One reply per request, in the order of the calls below: one date line where two are needed,
    // a word without digits, the NULL word, and no lines at all.
    connection.replies = {{"2024-01-01"}, {"brak"}, {"NULL"}, {}};
    EXPECT_EQ(RequestDocumentsDateRange(connection, TDocumentsList::Orders), TDateRange{});
    EXPECT_EQ(RequestDocumentsCount(connection, TDocumentsList::Orders), 0);
    EXPECT_EQ(RequestNumberingInfo(connection, 1), "");
    EXPECT_EQ(RequestDocumentsCount(connection, TDocumentsList::History), 0);
    // Four calls make four requests, so an unreadable reply is not asked for again. It is an
    // ASSERT because the requests are indexed next.
    ASSERT_EQ(connection.requests.size(), 4u);
    const auto& orders = connection.requests[0].Fields();
    ASSERT_EQ(orders.size(), 2u);
    // The order of the fields is checked as well: the general action first, the extended action
    // second. That is why index 1 is read in the later checks.
    EXPECT_EQ(orders[0], (Datacore::TRequest::TField{"action", "51"}));
    EXPECT_EQ(orders[1], (Datacore::TRequest::TField{"exaction", "54"}));
    EXPECT_EQ(connection.requests[1].Fields()[1].second, "53");
    // Index 3 is the History count; the numbering request at index 2 lies between the two counts.
    EXPECT_EQ(connection.requests[3].Fields()[1].second, "40");
}

} // namespace
