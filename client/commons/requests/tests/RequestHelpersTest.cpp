// The request helpers' fields and how they read their replies, against a recording connection.
#include "client/commons/requests/InventoryRequests.h"
#include "client/commons/requests/ProgressStateTexts.h"
#include "client/commons/requests/ServerChecks.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/storage/ServerShells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Clientcommons;
using ClientTest::TRecordingServerConnection;
using TFields = std::vector<Datacore::TRequest::TField>;

TEST(ServerChecksTest, AskInTheirFieldOrderAndReadTheYesWord)
{
    TRecordingServerConnection connection;
    // The replies are used up in call order, one for each check below. "YES" passes the exact
    // comparison and "yes" fails it for the fiscal receipt; the third reply, again "yes", passes
    // because the document check ignores case; "Yes" fails for the fiscal name.
    connection.replies = {{"YES"}, {"yes"}, {"yes"}, {"Yes"}, {"NO"}};
    EXPECT_TRUE(InvoiceHasFiscalReceipt(connection, 28, 7));
    EXPECT_FALSE(InvoiceHasFiscalReceipt(connection, 28, 7));
    EXPECT_TRUE(CheckDocumentOnServer(connection, 18, 9));
    EXPECT_FALSE(CheckFiscalName(connection, "KAWA", 3));
    EXPECT_FALSE(CheckDocumentOnServer(connection, 18, 9));
    ASSERT_EQ(connection.requests.size(), 5u);
    // The whole field list is compared, so a changed order or an extra field fails too. Requests 1
    // and 4 only repeat the shapes of 0 and 2 and are not compared.
    EXPECT_EQ(connection.requests[0].Fields(), (TFields{{"action", "51"}, {"exaction", "32"}, {"id", "7"}, {"objecttype", "28"}}));
    EXPECT_EQ(connection.requests[2].Fields(),
              (TFields{{"action", "51"}, {"exaction", "25"}, {"id", "9"}, {"documenttype", "18"}}));
    EXPECT_EQ(connection.requests[3].Fields(),
              (TFields{{"action", "51"}, {"exaction", "29"}, {"referentialproductid", "3"}, {"fiscalname", "KAWA"}}));
}

// No replies are queued, and the empty request list at the end proves that each zero id returned
// before anything was sent.
TEST(ServerChecksTest, NoInvoiceOrNoTypeIsAskedNothing)
{
    TRecordingServerConnection connection;
    EXPECT_FALSE(InvoiceHasFiscalReceipt(connection, 0, 7));
    EXPECT_FALSE(InvoiceHasFiscalReceipt(connection, 28, 0));
    EXPECT_EQ(RequestStockItemId(connection, 0), 0u);
    EXPECT_EQ(RequestStockEventsDateRange(connection, 0), std::nullopt);
    EXPECT_TRUE(connection.requests.empty());
}

TEST(InventoryRequestsTest, UnreadableRepliesGiveNoStockItemAndNoDates)
{
    TRecordingServerConnection connection;
    // One reply for each call: a word that is no number gives stock item 0; a single line is not a
    // range and gives empty dates; in the third, 30 February does not exist, so only the last date
    // becomes 0 and the first is kept.
    connection.replies = {{"brak"}, {"2024-01-01"}, {"2024-01-01", "2024-02-30"}};
    EXPECT_EQ(RequestStockItemId(connection, 4), 0u);
    EXPECT_EQ(RequestStockEventsDateRange(connection, 4), TDateRange{});
    EXPECT_EQ(RequestStockEventsDateRange(connection, 4), (TDateRange{*Velmocommons::TryEncodeDate(2024, 1, 1), 0}));
}

// Registers the data model once, before the tests build documents and read them back from XML.
class InventoryOperationTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_F(InventoryOperationTest, SendsTheDocumentWithItsSourcesAndTakesTheAnswer)
{
    Gxdataspace::TGoodsDispatchedNote note;
    note.SetId(5);
    note.Header<"serial_no">().SetValue("WZ 1/2024");
    // The answer repeats the sent note and differs in the accepted flag alone, so finding that
    // flag set on the note afterwards shows that the reply was read into it.
    Gxdataspace::TGoodsDispatchedNote answered;
    answered.SetId(5);
    answered.Header<"serial_no">().SetValue("WZ 1/2024");
    answered.GetInventoryDocumentData()->Prop<"accepted">().SetValue(true);
    std::string answer;
    answered.WriteXml(answer, true, false);
    TRecordingServerConnection connection;
    connection.replies = {Datacore::SplitReplyLines(answer)};
    Gxdataspace::TGoodsDispatchedNote order;
    // The braces follow the order of the operation's fields: into the stock, store first, no
    // supply, and an order. The null supply adds no field, which leaves seven in the request.
    SendInventoryOperation(connection, note, {true, true, nullptr, &order});
    EXPECT_TRUE(note.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    ASSERT_EQ(connection.requests.size(), 1u);
    const TFields& fields = connection.requests[0].Fields();
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(fields[1], (Datacore::TRequest::TField{"exaction", "37"}));
    EXPECT_EQ(fields[2], (Datacore::TRequest::TField{"objecttype", std::to_string(note.GetTypeId())}));
    // "2" stands for goods coming into the stock; the next test leaves stockIn false and expects
    // "1".
    EXPECT_EQ(fields[3], (Datacore::TRequest::TField{"inventoryoperation", "2"}));
    EXPECT_EQ(fields[4].first, "objectxml");
    // The document travels as Base64, so it is decoded before its serial number is looked for.
    EXPECT_NE(Velmocommons::StrConv_Base64Decode(fields[4].second).find("WZ 1/2024"), std::string::npos);
    EXPECT_EQ(fields[5], (Datacore::TRequest::TField{"inventoryoperationstoredoc", "1"}));
    EXPECT_EQ(fields[6].first, "inventoryoperationorderxml");
}

TEST_F(InventoryOperationTest, AnAnswerThatCannotBeReadLeavesTheDocumentAsItWas)
{
    Gxdataspace::TGoodsDispatchedNote note;
    note.Header<"serial_no">().SetValue("WZ 2/2024");
    TRecordingServerConnection connection;
    connection.replies = {{"<object><broken"}};
    // The request goes out before the reply is read, so it is recorded even though the call
    // throws; the last check of this test relies on that.
    EXPECT_THROW(SendInventoryOperation(connection, note, {}), Datacore::EInvalidResponse);
    EXPECT_EQ(note.Header<"serial_no">().GetValue(), "WZ 2/2024");
    EXPECT_EQ(connection.requests[0].Fields()[3], (Datacore::TRequest::TField{"inventoryoperation", "1"}));
}

TEST_F(InventoryOperationTest, InitialStocksOfTheInsertionsNotDeleted)
{
    Gxdataspace::TInventoryInsertionsList insertions;
    TRecordingServerConnection connection;
    // An empty list is tried first, then a list whose only insertion is deleted; the check below
    // covers both calls.
    AddProductsToInventory(connection, insertions);
    // The result is a reference to the list's own insertion. With a copy, SetDeleted below would
    // never reach the list.
    const auto add = [&insertions](std::uint32_t productId, double quantity, std::int64_t priceScaled) -> auto& {
        Gxdataspace::TInventoryInsertion& insertion = *insertions.AddNew();
        insertion.GetProduct()->SetId(productId);
        insertion.SetQuantity(quantity);
        // The scaled price counts ten-thousandths: 12345 is 1.2345 and is sent with six decimals
        // as 1.234500, and 3333 becomes 0.333300.
        insertion.GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(priceScaled));
        return insertion;
    };
    add(1, 1, 1).SetDeleted(true);
    AddProductsToInventory(connection, insertions);
    EXPECT_TRUE(connection.requests.empty()) << "nothing to put in stock: nothing sent";
    add(11, 2.5, 12345);
    add(13, 3, 3333);
    AddProductsToInventory(connection, insertions);
    ASSERT_EQ(connection.requests.size(), 1u);
    // The three texts are parallel lists joined by semicolons, so the first entry of each belongs
    // to product 11 and the second to product 13. The deleted product 1, still in the list, must
    // leave no empty place in any of them, or the positions would no longer match.
    EXPECT_EQ(connection.requests[0].Fields(), (TFields{{"action", "51"},
                                                        {"exaction", "57"},
                                                        {"id", "11;13"},
                                                        {"initialstocks", "2.5;3"},
                                                        {"initial_stock_prices", "1.234500;0.333300"}}));
}

TEST_F(InventoryOperationTest, FinalizingSendsTheWholeStocktakingAndReadsTheAnswer)
{
    Gxdataspace::TStockTaking stockTaking;
    stockTaking.SetId(3);
    stockTaking.Header<"serial_no">().SetValue("INW 1");
    Gxdataspace::TStockTakingItem& line = *stockTaking.GetItems()->AddNew();
    line.SetId(30);
    line.GetStockItem()->Prop<"product_id">().SetValue(1);
    line.GetStockItem()->GetQuantity()->Prop<"value">().SetValue(10);
    line.GetActualQuantity()->Prop<"value">().SetValue(8);
    std::string sent;
    // Written before the call, because the answer is read into the same object and would change
    // what it writes.
    stockTaking.WriteXml(sent, true, false);

    Gxdataspace::TStockTaking answer;
    answer.SetId(3);
    answer.Header<"serial_no">().SetValue("INW 1");
    answer.GetStockTakingData()->Prop<"accepted">().SetValue(true);
    answer.GetStockTakingData()->Prop<"acceptation_time">().SetValue(46000.5);
    Gxdataspace::TStockTakingItem& answered = *answer.GetItems()->AddNew();
    // The answered line carries the id of the line sent, 30, and adds the frozen book quantity of
    // 10.
    answered.SetId(30);
    answered.GetAcceptedInventoryQuantity()->Prop<"value">().SetValue(10);
    answered.GetActualQuantity()->Prop<"value">().SetValue(8);
    std::string reply;
    answer.WriteXml(reply, true, false);
    TRecordingServerConnection connection;
    // The first reply is for the full stocktaking; the second, cut off inside its opening tag, is
    // for the unreadable case at the end.
    connection.replies = {Datacore::SplitReplyLines(reply), {"<object type=\"108\"", "broken"}};

    SendStockTaking(connection, stockTaking);
    ASSERT_EQ(connection.requests.size(), 1u);
    const TFields& fields = connection.requests[0].Fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], (Datacore::TRequest::TField{"action", "51"}));
    EXPECT_EQ(fields[1], (Datacore::TRequest::TField{"exaction", "60"}));
    EXPECT_EQ(fields[2].first, "objectxml");
    EXPECT_EQ(Velmocommons::StrConv_Base64Decode(fields[2].second), sent);
    EXPECT_TRUE(stockTaking.GetStockTakingData()->Prop<"accepted">().GetValue());
    EXPECT_DOUBLE_EQ(stockTaking.GetStockTakingData()->Prop<"acceptation_time">().GetValue(), 46000.5);
    // One line is left, so the answer's line took the place of the one sent and was not added
    // beside it.
    ASSERT_EQ(stockTaking.GetItems()->CountNotDeleted(), 1);
    // The counted 8 less the book quantity of 10 gives -2.
    EXPECT_DOUBLE_EQ(stockTaking.GetItems()->GetItem(0)->GetDifference(), -2);

    // An answer that cannot be read leaves the stocktaking as it was.
    Gxdataspace::TStockTaking open;
    // A single counted line makes the stocktaking recognisable: after the exception it must still
    // be there, with the accepted flag unset.
    open.GetItems()->AddNew()->GetActualQuantity()->Prop<"value">().SetValue(8);
    EXPECT_THROW(SendStockTaking(connection, open), Datacore::EInvalidResponse);
    EXPECT_FALSE(open.GetStockTakingData()->Prop<"accepted">().GetValue());
    EXPECT_EQ(open.GetItems()->CountNotDeleted(), 1);
}

TEST(ProgressStateTextTest, ShowsTheProgressOfOrderItemsAsWords)
{
    // The shells have to be loaded before one can be activated.
    StorageTest::LoadServerShells();
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(1));
    Datacore::TSelectResult result;
    // This column has another symbol but holds "-1" in each row, a text that would be translated
    // in the progress column. It must come out unchanged, which shows that columns are picked by
    // symbol and not by content.
    result.InsertColumn(0, 2101, 3, "name");
    result.InsertColumn(1, 2199, 2, "progress");
    // "7" is no known state and must stay as it is, while the three others turn into words.
    for (const char* progress : {"-1", "0", "1", "7"}) {
        Datacore::TSelectRecord& record = *result.NewRecord();
        record.AddField("-1");
        record.AddField(progress);
    }
    ProgressStateText(result);
    std::vector<std::string> texts;
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        texts.push_back(result.GetRecord(i)->GetField(1)->GetText());
        EXPECT_EQ(result.GetRecord(i)->GetField(0)->GetText(), "-1");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"awaiting", "in progress", "finished", "7"}));
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(0));
}

TEST(ProgressStateTextTest, ReadsTheProgressBackFromItsNumberOrWord)
{
    StorageTest::LoadServerShells();
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(1));
    // Number and word of a state must give the same value. "Finished" gives none because the
    // comparison respects case, and an empty text gives none as well.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"-1", -1}, {"awaiting", -1}, {"0", 0}, {"in progress", 0}, {"1", 1}, {"finished", 1},
        {"7", std::nullopt}, {"", std::nullopt}, {"Finished", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ProgressStateValue(text), value) << text;
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(0));
}

} // namespace
