/*
 * Checks the lookups on single records: required fields, replies when nothing is found, and
 * replies for rows inserted by SQL. Each test moves from the missing field to the empty table and
 * then to stored rows. Neighbouring rows with another id or object type show that the conditions
 * really filter.
 */
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ServerTest;

// The reply to a request in which a required field is absent.
const std::vector<std::string> InvalidLookupRequest{"FAIL", "7", "Invalid request."};

class RecordLookups : public GxServerFixture
{
};

TEST_F(RecordLookups, TheStockItemOfAProduct)
{
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemIdOfProduct), InvalidLookupRequest);
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemIdOfProduct, "&id=5"), std::vector<std::string>{"0"});
    Sql("INSERT INTO tb_stockitems (id, product_id) VALUES (7, 3), (8, 5), (9, 5)");
    const std::vector<std::string> reply = Extended(TExtendedAction::GetStockItemIdOfProduct, "&id=5");
    ASSERT_EQ(reply.size(), 1u);
    // The statement sets no order, so either stock item of product 5 is accepted.
    EXPECT_TRUE(reply[0] == "8" || reply[0] == "9") << reply[0];
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemIdOfProduct, "&id=3"), std::vector<std::string>{"7"});
    // The number is picked out of the surrounding letters: "x3y" is read as 3, whose stock item is
    // 7.
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemIdOfProduct, "&id=x3y"), std::vector<std::string>{"7"});
    // The value is bound as an integer, so the quote and the OR do not reach the SQL and no
    // product matches.
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemIdOfProduct, "&id=' OR 1=1 --"),
              std::vector<std::string>{"0"});
}

TEST_F(RecordLookups, TheTimeRangeOfAStockItemsEvents)
{
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemEventsDateRange), InvalidLookupRequest);
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemEventsDateRange, "&id=4"),
              (std::vector<std::string>{"1899-12-30", "1899-12-30"}));
    // The times of item 4 are out of order, and 1735689599 is the last second of 2024. The event
    // of item 5 is older than all of them and would move the start if it leaked in.
    Sql("INSERT INTO tb_stockitemevents (stock_item, time) VALUES (4, 1714730400), (4, 1704067200), "
        "(4, 1735689599), (5, 946684800)");
    // The end stays on 31 December; unlike the history's range, this one is not rounded up to the
    // next day.
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemEventsDateRange, "&id=4"),
              (std::vector<std::string>{"2024-01-01", "2024-12-31"}));
    // A single event is both the first and the last.
    EXPECT_EQ(Extended(TExtendedAction::GetStockItemEventsDateRange, "&id=5"),
              (std::vector<std::string>{"2000-01-01", "2000-01-01"}));
}

TEST_F(RecordLookups, WhetherADocumentHasAFiscalReceipt)
{
    // Either field alone is not enough, so each is left out in turn.
    EXPECT_EQ(Extended(TExtendedAction::FiscalReceiptExists, "&id=3"), InvalidLookupRequest);
    EXPECT_EQ(Extended(TExtendedAction::FiscalReceiptExists, "&objecttype=28"), InvalidLookupRequest);
    EXPECT_EQ(Extended(TExtendedAction::FiscalReceiptExists, "&objecttype=28&id=3"),
              std::vector<std::string>{"NO"});
    Sql("INSERT INTO tb_fiscalreceiptdata (invoice_id, invoice_object_type) VALUES (3, 28)");
    EXPECT_EQ(Extended(TExtendedAction::FiscalReceiptExists, "&objecttype=28&id=3"),
              std::vector<std::string>{"YES"});
    // The id matches but the object type does not; the next check turns this round.
    EXPECT_EQ(Extended(TExtendedAction::FiscalReceiptExists, "&objecttype=32&id=3"),
              std::vector<std::string>{"NO"});
    EXPECT_EQ(Extended(TExtendedAction::FiscalReceiptExists, "&objecttype=28&id=4"),
              std::vector<std::string>{"NO"});
}

TEST_F(RecordLookups, AcknowledgeOnlyAnswersOkAndWritesNothing)
{
    // Taken after the login, whose own entry is therefore already in the count.
    const std::vector<std::string> before = Rows("SELECT COUNT(*) FROM tb_history");
    EXPECT_EQ(Extended(TExtendedAction::AcknowledgeOnly), std::vector<std::string>{"OK"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_history"), before);
}

} // namespace
