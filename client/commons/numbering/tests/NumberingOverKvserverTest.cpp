// Numbering and list bounds asked of a real business server on 127.0.0.1.
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/numbering/NumberingRequests.h"
#include "client/commons/connection/ExtendedRequest.h"
#include "shared/protocol/BusinessFields.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/business/GxDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;
using Protocol::TExtendedAction;

// Requests go through the fixture's recorder, which passes them to the server and keeps them, so a
// test can check both the answer and what was sent.
class NumberingOverKvserverTest : public ServerTest::GxClientFixture
{
};

TEST_F(NumberingOverKvserverTest, TheNextNumberIsAskedForTheDayOfTheDate)
{
    // 5 March 2024, 23:30.
    const double date = *Velmocommons::TryEncodeDate(2024, 3, 5) + 23.5 / 24;
    // A time close to midnight would show up as 6 March if the date were rounded instead of cut to
    // its day.
    const std::string number = RequestSequentialNumber(recorder, 1, date, "FV", "X", 4);
    EXPECT_EQ(recorder.LastField(Protocol::BusinessFields::DocumentDate), "2024-03-05");
    EXPECT_EQ(recorder.LastField(Protocol::BusinessFields::SeqNoPadding), "4");
    // The same question is put again as raw fields, and its answer is the expected value, so no
    // number has to be written into the test. This works because asking does not use up the
    // proposed number: both answers must be equal.
    const std::vector<std::string> proposal =
        Extended(TExtendedAction::GetNextDocumentNumber,
                 "&documenttype=1&documentdate=2024-03-05&seqnoprefix=FV&seqnosuffix=X&seqnopadding=4");
    // Must stop the test on failure, as proposal[0] is read below.
    ASSERT_EQ(proposal.size(), 1u);
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(number, proposal[0]);
}

// Also checks that one request about kind 17 was sent, so the empty text is the server's answer
// and not a question skipped on the client.
TEST_F(NumberingOverKvserverTest, AKindWithoutNumberingGivesAnEmptyText)
{
    EXPECT_EQ(RequestNumberingInfo(recorder, 17), "");
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.LastField(Protocol::BusinessFields::DocumentType), "17");
}

// With no documents both ends of the range are the empty date, which equals a default TDateRange,
// and the count is 0.
TEST_F(NumberingOverKvserverTest, AnEmptyDatabaseHasNoBoundsAndNoDocuments)
{
    EXPECT_EQ(RequestDocumentsDateRange(recorder, TDocumentsList::Invoices), TDateRange{});
    EXPECT_EQ(RequestDocumentsCount(recorder, TDocumentsList::Invoices), 0);
}

// Serves both TEST_P and TEST_F. The parameter exists in TEST_P alone, so a TEST_F on this fixture
// must not call GetParam.
class SeededListBoundsTest : public ServerTest::GxClientFixture, public testing::WithParamInterface<TDocumentsList>
{
protected:
    void SetUp() override
    {
        // The base set-up has to run before the statements below, which need its server and
        // database. The seeding is repeated for each test, so tests do not depend on one another's
        // data.
        ServerTest::GxClientFixture::SetUp();
        for (const std::string& sql : ServerTest::GxDocumentFixtureSql(20)) {
            Sql(sql);
        }
    }
};

// Both sides share the action lookup and the readers, so what is compared is the way of the
// request: the client's connection against the fixture's own call. A wrong row in the action table
// would change both sides alike; the exact action numbers are a matter for other tests.
TEST_P(SeededListBoundsTest, TheBoundsAndTheCountAreTheServersOwn)
{
    const TDocumentsList list = GetParam();
    const TDateRange range = RequestDocumentsDateRange(recorder, list);
    EXPECT_EQ(range, ReadDateRange(Extended(DateRangeAction(list))));
    EXPECT_EQ(RequestDocumentsCount(recorder, list), ReadCount(ReplyText(Extended(CountAction(list)))));
}

// The lists are named one by one, so a new member of TDocumentsList is tested only once it is
// added here.
INSTANTIATE_TEST_SUITE_P(Lists, SeededListBoundsTest,
                         testing::Values(TDocumentsList::Invoices, TDocumentsList::PaymentDocuments,
                                         TDocumentsList::Reminders, TDocumentsList::InterestNotes,
                                         TDocumentsList::AccountingNotes, TDocumentsList::InventoryDocuments,
                                         TDocumentsList::FiscalReceipts, TDocumentsList::Orders,
                                         TDocumentsList::Supplies, TDocumentsList::StockTakings,
                                         TDocumentsList::History));

TEST_F(SeededListBoundsTest, TheInvoicesOf2024AreCountedWithoutTheirDrafts)
{
    const TDateRange range = RequestDocumentsDateRange(recorder, TDocumentsList::Invoices);
    EXPECT_GE(range.first, *Velmocommons::TryEncodeDate(2024, 1, 1));
    EXPECT_LE(range.last, *Velmocommons::TryEncodeDate(2024, 12, 31));
    // Strictly less, so the seeded invoices must span at least two days; a range with both ends on
    // one date would fail.
    EXPECT_LT(range.first, range.last);
    // The expected count is taken straight from the table: document types 1 to 10 with a serial
    // number. Drafts have an empty one and stay out.
    const std::vector<std::string> numbered =
        Rows("SELECT COUNT(*) FROM tb_basicdocumentdata WHERE document_type BETWEEN 1 AND 10 AND serial_no <> ''");
    // Guards the read of numbered[0] in the next check.
    ASSERT_EQ(numbered.size(), 1u);
    EXPECT_EQ(RequestDocumentsCount(recorder, TDocumentsList::Invoices), std::stoi(numbered[0]));
}

} // namespace
