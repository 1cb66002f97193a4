/*
 * Drives the inventory operation action from end to end: a test builds a document in memory, posts
 * its XML as a client would, and checks the effects with SQL on the stock levels, the events and
 * the stored documents. Events form layers: a receipt adds one, and an issue uses up earlier ones,
 * newest first, taking over their price and source. An order or supply may travel with the
 * document and is then saved by the same request. Refusal tests take snapshots before the post and
 * expect the tables to be unchanged after it. Products need AddProduct first, since it also gives
 * them the opening stock that the figures build on.
 */
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ServerTest;

// Sent as the inventoryoperation field: 1 takes goods out of stock and 2 brings them in. The
// refusal cases use 3 as a value outside the range.
constexpr int Issue = 1;
constexpr int Receipt = 2;

// A document row before it is built. The product is given by name, not by id, because the server
// looks it up by name.
struct TLine
{
    std::string Product;
    double Quantity;
};

// Holds the builders, the post and the SQL readers shared by the plain and the parameterized
// tests, so that they work on the same figures: opening stock costs 4, a document row 12.5.
class InventoryOperation : public GxObjectTest::GxObjectFixture
{
protected:
    // A dictionary product with a stock item of that quantity at purchase price 4; its id.
    std::string AddProduct(const std::string& name, double stock)
    {
        std::string quoted = name;
        // Doubles each single quote for the SQL literal, so Nakrętka 'M6' is stored with its
        // quotes. The search goes on two characters later, behind the pair just made; one
        // character later it would find the same quote again and never end.
        for (std::size_t at = quoted.find('\''); at != std::string::npos; at = quoted.find('\'', at + 2)) {
            quoted.insert(at, 1, '\'');
        }
        Sql("INSERT INTO tb_products (name, net_price, price_resolution) VALUES ('" + quoted + "', 12.5, 2)");
        const std::string id = Rows("SELECT MAX(id) FROM tb_products").at(0);
        // Without this dictionary row the product is not found by its name and its document rows
        // move nothing, as the test with an unknown product shows.
        Sql("INSERT INTO tb_productsdiritems (object) VALUES (" + id + ")");
        const std::vector<std::string> reply =
            Extended(TExtendedAction::SetInitialStocks,
                     "&id=" + id + "&initialstocks=" + Number(stock) + "&initial_stock_prices=4");
        // An ASSERT would not compile here, as it returns without a value and this method has one
        // to return.
        EXPECT_EQ(reply, std::vector<std::string>{"OK"});
        return id;
    }

    // Writes six decimals, so 5 is sent as 5.000000; the server and SQL read it back as the same
    // number.
    static std::string Number(double value) { return std::to_string(value); }

    // A note of that class with one row per line, not yet stored.
    template <typename TNote>
    std::unique_ptr<TNote> Note(const std::vector<TLine>& lines, const std::string& serial = "WZ 1/2026")
    {
        return Document<TNote>(TNote::Kind, lines, serial);
    }

    // The kind is passed separately because an invoice is posted with kind 1 given by its test,
    // while Note takes it from the class.
    template <typename TDocument>
    std::unique_ptr<TDocument> Document(std::uint32_t kind, const std::vector<TLine>& lines,
                                        const std::string& serial)
    {
        auto note = std::make_unique<TDocument>();
        note->GetBasicDocumentData()->template Prop<"document_type">().SetValue(kind);
        note->GetBasicDocumentData()->template Prop<"serial_no">().SetValue(serial);
        for (const TLine& line : lines) {
            Datacore::TBasicDataObject* row = note->GetRecords()->AddNew();
            Gxdataspace::TProduct& product = *Gxdataspace::RowProduct(*row);
            product.Prop<"name">().SetValue(line.Product);
            // Differs on purpose from the opening price of 4, so the price in an event tells its
            // origin: 12.5 comes from the document's row, 4 from the opening stock or the stock
            // item.
            product.Prop<"net_price">().SetAsString("12.5");
            product.Prop<"price_resolution">().SetValue(2);
            Gxdataspace::RowQuantity(*row)->Prop<"value">().SetValue(line.Quantity);
            row->SetInserted(true);
        }
        return note;
    }

    // The XML is sent as Base64 and then escaped, because Base64 may contain '+', '/' and '=',
    // which mean something else in form data. Without store the field is left out, not sent as 0.
    // The extra text is appended as it is, so it must start with '&' and be encoded already.
    std::vector<std::string> Post(const Datacore::TBasicDataObject& document, int operation,
                                  bool store = true, const std::string& extra = {})
    {
        std::string xml;
        document.WriteXml(xml, true, false);
        return Extended(TExtendedAction::SaveInventoryOperation,
                        "&objecttype=" + std::to_string(document.GetTypeId()) +
                            "&inventoryoperation=" + std::to_string(operation) +
                            (store ? "&inventoryoperationstoredoc=1" : "") + "&objectxml=" +
                            Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)) + extra);
    }

    // The stock quantity of the product.
    double Stock(const std::string& productId)
    {
        // A product without a stock item gives no row, and at(0) then throws and fails the test
        // instead of reading past the end.
        return std::stod(
            Rows("SELECT q.value FROM tb_stockitems s JOIN tb_productquantities q ON q.id = s.quantity "
                 "WHERE s.product_id = " +
                 productId)
                .at(0));
    }

    // change|updated|used|purchase price|source id|source kind|description of the product's events, oldest
    // first.
    std::vector<std::string> Events(const std::string& productId)
    {
        // A missing used quantity reads as 0 thanks to the left join. The change and updated
        // quantities are joined strictly, so an event that lacks either row is not listed.
        return Rows("SELECT c.value, u.value, IFNULL(x.value, 0), e.purchase_price, e.supply_source_id, "
                    "e.supply_source_type, e.description FROM tb_stockitemevents e "
                    "JOIN tb_stockitems s ON s.id = e.stock_item "
                    "JOIN tb_productquantities c ON c.id = e.quantity_change "
                    "JOIN tb_productquantities u ON u.id = e.updated_quantity "
                    "LEFT JOIN tb_productquantities x ON x.id = e.used_quantity_change "
                    "WHERE s.product_id = " +
                    productId + " ORDER BY e.id");
    }

    // Events hold the ids of their quantity rows, not the figures, so this alone would miss a used
    // quantity that was changed in place. The refusal tests therefore compare StockLevels as well.
    std::vector<std::string> AllEvents() { return Rows("SELECT * FROM tb_stockitemevents ORDER BY id"); }
    std::vector<std::string> StockLevels() { return Rows("SELECT * FROM tb_productquantities ORDER BY id"); }
    std::string Count(const std::string& table) { return Rows("SELECT COUNT(*) FROM " + table).at(0); }

    std::string StockItemOf(const std::string& productId)
    {
        return Rows("SELECT id FROM tb_stockitems WHERE product_id = " + productId).at(0);
    }

    // Taken just before a post as the mark for EventsAfter. With no events it is "0", from which
    // EventsAfter lists them from the first one.
    std::string LastEventId() { return Rows("SELECT IFNULL(MAX(id), 0) FROM tb_stockitemevents").at(0); }

    // stock item|change|updated|purchase price|sale price/resolution|source id|source kind|order|supply of
    // the events after the id, oldest first.
    std::vector<std::string> EventsAfter(const std::string& eventId)
    {
        // Joining text with a null gives null in SQL, so a missing sale price is turned into 0
        // before the slash and the resolution are added. The id itself is excluded from the
        // result.
        return Rows(
            "SELECT e.stock_item, c.value, u.value, e.purchase_price, IFNULL(e.sale_price, 0) || '/' || "
            "e.sale_price_resolution, e.supply_source_id, e.supply_source_type, e.order_id, e.supply "
            "FROM tb_stockitemevents e JOIN tb_productquantities c ON c.id = e.quantity_change "
            "JOIN tb_productquantities u ON u.id = e.updated_quantity WHERE e.id > " +
            eventId + " ORDER BY e.id");
    }

    // The used quantity of the event.
    std::string Used(const std::string& eventId)
    {
        // The sign follows the event's own change: a receipt of 3 that is used up reads 3.0, an
        // order event of -5 that is fully covered reads -5.0.
        return Rows("SELECT IFNULL(x.value, 0) FROM tb_stockitemevents e LEFT JOIN tb_productquantities x "
                    "ON x.id = e.used_quantity_change WHERE e.id = " +
                    eventId)
            .at(0);
    }

    std::string QuantityRow(double value)
    {
        Sql("INSERT INTO tb_productquantities (is_decimal, value, resolution) VALUES (0, " + Number(value) +
            ", 0)");
        return Rows("SELECT MAX(id) FROM tb_productquantities").at(0);
    }

    // An event of the order on the stock item that awaited -change units, of which used (<= 0) are covered;
    // priced 6.5 (purchase) and 9.75 (sale), from document 77 of kind 20. Its id.
    std::string OrderEvent(const std::string& stockItem, std::uint32_t order, double change, double used = 0)
    {
        // Change and used quantity get separate rows, since covering the event moves only the used
        // one. For example, change -5 with used -2 means 5 units awaited, 2 of them covered and 3
        // still open.
        const std::string changeRow = QuantityRow(change);
        const std::string usedRow = QuantityRow(used);
        Sql("INSERT INTO tb_stockitemevents (stock_item, quantity_change, used_quantity_change, "
            "purchase_price, "
            "purchase_price_resolution, sale_price, sale_price_resolution, supply_source_id, "
            "supply_source_type, "
            "order_id) VALUES (" +
            stockItem + ", " + changeRow + ", " + usedRow + ", 6.5, 2, 9.75, 2, 77, 20, " +
            std::to_string(order) + ")");
        return LastEventId();
    }

    // A stored order (status 8) and supply (status 1), as a client holds them after loading.
    std::unique_ptr<Gxdataspace::TOrder> StoredOrder()
    {
        // The same object is handed back after storing because the tests need its id for the note
        // and later post it again with a changed status.
        auto order = std::make_unique<Gxdataspace::TOrder>();
        order->Header<"serial_no">().SetValue("ZO 1/2026");
        EXPECT_TRUE(Store(*order));
        return order;
    }

    std::unique_ptr<Gxdataspace::TSupply> StoredSupply()
    {
        auto supply = std::make_unique<Gxdataspace::TSupply>();
        supply->Header<"serial_no">().SetValue("ZD 1/2026");
        EXPECT_TRUE(Store(*supply));
        return supply;
    }

    // There is no filter on the id, so these two make sense only while a single order and a single
    // supply are stored, as in the tests that use them.
    std::string OrderStatus() { return Rows("SELECT status FROM tb_orderdata").at(0); }
    std::string SupplyStatus() { return Rows("SELECT status FROM tb_supplydata").at(0); }

    // An id of 0 leaves that link empty, so a note can belong to an order, a supply or both.
    template <typename TNote> void SetSources(TNote& note, std::uint32_t order, std::uint32_t supply)
    {
        note.GetInventoryDocumentData()->template Prop<"order_id">().SetValue(order);
        note.GetInventoryDocumentData()->template Prop<"supply">().SetValue(supply);
    }
};

// The length is checked first, so a successful reply of one field counts as no failure instead of
// being read past its end.
bool IsFailure(const std::vector<std::string>& reply, const std::string& code)
{
    return reply.size() >= 2 && reply[0] == "FAIL" && reply[1] == code;
}

TEST_F(InventoryOperation, ReceivedNoteIsStoredAcceptedAndAddsOneEventAtTheProductPrice)
{
    const std::string screw = AddProduct("Śruba", 5);
    // The name differs from the stored one in letter case, also in the Polish letter, and must
    // still find the product.
    const auto note = Note<Gxdataspace::TGoodsReceivedNote>({{"śRUBA", 3}}, "PZ 1/2026");
    const std::vector<std::string> reply = Post(*note, Receipt);
    // A successful post answers with one field. A refusal has its message in the third, which is
    // printed here when the check fails.
    ASSERT_EQ(reply.size(), 1u) << (reply.size() > 2 ? reply[2] : "");
    EXPECT_NE(reply[0].find("PZ 1/2026"), std::string::npos);
    EXPECT_EQ(Stock(screw), 8);
    const std::string noteId = Rows("SELECT MAX(id) FROM tb_grns").at(0);
    EXPECT_EQ(Rows("SELECT accepted FROM tb_inventorydocumentdata"), std::vector<std::string>{"1"});
    const std::vector<std::string> events = Events(screw);
    ASSERT_EQ(events.size(), 2u);
    // A plain receipt is its own source: the event names the new note's id and kind 20, and its
    // price is the row's 12.5. The stock goes from 5 to 8.
    EXPECT_EQ(events[1], "3.0|8.0|0.0|12.5|" + noteId + "|20|PZ 1/2026");
}

// Checks both sides of the limit: of 5 units in stock, 6 are refused and exactly 5 are accepted.
TEST_F(InventoryOperation, IssueOfTheWholeStockLeavesZeroAndOneMoreIsOutOfStock)
{
    const std::string screw = AddProduct("Śruba", 5);
    const std::vector<std::string> eventsBefore = AllEvents();
    const std::vector<std::string> levelsBefore = StockLevels();
    const std::vector<std::string> refused =
        Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 6}}), Issue);
    EXPECT_TRUE(IsFailure(refused, "105"));
    ASSERT_GE(refused.size(), 3u);
    EXPECT_EQ(refused[2], "Product out of stock.");
    EXPECT_EQ(AllEvents(), eventsBefore);
    EXPECT_EQ(StockLevels(), levelsBefore);
    EXPECT_EQ(Count("tb_gdns"), "0");

    ASSERT_EQ(Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 5}}), Issue).size(), 1u);
    EXPECT_EQ(Stock(screw), 0);
    EXPECT_EQ(Events(screw).back(), "-5.0|0.0|0.0|4.0|0|0|WZ 1/2026");
    // The opening event now has 5 of its 5 units used, so a later issue finds nothing left in it.
    EXPECT_EQ(Events(screw).front(), "5.0|5.0|5.0|4.0|0|0|Stan początkowy");
}

TEST_F(InventoryOperation, IssueTakesTheNewestDeliveriesFirstAndMarksThemUsed)
{
    const std::string screw = AddProduct("Śruba", 5);
    ASSERT_EQ(Post(*Note<Gxdataspace::TGoodsReceivedNote>({{"Śruba", 3}}, "PZ 1/2026"), Receipt).size(), 1u);
    // The 4 units come from two layers: 3 from the delivery at 12.5, then 1 from the opening stock
    // at 4. Each layer gives an event of its own with that layer's price and source, and the
    // running stock goes from 8 to 5 to 4.
    ASSERT_EQ(Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 4}}), Issue).size(), 1u);
    const std::string receivedId = Rows("SELECT id FROM tb_grns").at(0);
    EXPECT_EQ(Stock(screw), 4);
    EXPECT_EQ(Events(screw), (std::vector<std::string>{
                                 "5.0|5.0|1.0|4.0|0|0|Stan początkowy",
                                 "3.0|8.0|3.0|12.5|" + receivedId + "|20|PZ 1/2026",
                                 "-3.0|5.0|0.0|12.5|" + receivedId + "|20|WZ 1/2026",
                                 "-1.0|4.0|0.0|4.0|0|0|WZ 1/2026",
                             }));
}

// An invoice is marked through stocks_updated in its own data, where a warehouse note is marked as
// accepted. The purchase price still comes from the layer, 4, while the sale price is the row's
// 12.5.
TEST_F(InventoryOperation, InvoiceIsFlaggedAndItsIssueCarriesTheSalePrice)
{
    const std::string screw = AddProduct("Śruba", 5);
    const auto invoice = Document<Gxdataspace::TRegularInvoice>(1, {{"Śruba", 2}}, "FV 1/2026");
    ASSERT_EQ(Post(*invoice, Issue).size(), 1u);
    EXPECT_EQ(Rows("SELECT stocks_updated FROM tb_basicinvoicedata"), std::vector<std::string>{"1"});
    EXPECT_EQ(Events(screw).back(), "-2.0|3.0|0.0|4.0|0|0|FV 1/2026");
    EXPECT_EQ(Rows("SELECT sale_price, sale_price_resolution, document_type FROM tb_stockitemevents "
                   "ORDER BY id DESC LIMIT 1"),
              std::vector<std::string>{"12.5|2|1"});
    EXPECT_EQ(Stock(screw), 3);
}

TEST_F(InventoryOperation, IssueBeyondTheHistoryIsTakenAtTheStockItemsOwnPrice)
{
    const std::string screw = AddProduct("Śruba", 5);
    // The opening event is used up by an earlier movement the history does not show.
    Sql("UPDATE tb_productquantities SET value = 5 WHERE id = (SELECT used_quantity_change FROM "
        "tb_stockitemevents)");
    // The stock level still says 5, so the issue of 2 is allowed although no layer has units left.
    // One event is written at 4 with no source.
    ASSERT_EQ(Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 2}}), Issue).size(), 1u);
    EXPECT_EQ(Events(screw).back(), "-2.0|3.0|0.0|4.0|0|0|WZ 1/2026");
    EXPECT_EQ(Stock(screw), 3);
}

TEST_F(InventoryOperation, FailureOnALaterItemLeavesEverythingAndARetryPostsOnce)
{
    const std::string screw = AddProduct("Śruba", 5);
    const std::string nut = AddProduct("Nakrętka 'M6'", 1);
    const std::vector<std::string> eventsBefore = AllEvents();
    const std::vector<std::string> levelsBefore = StockLevels();
    // The first row could be issued, 2 of 5, but the second wants 3 where 1 is in stock. Work done
    // for the first row must be undone with the rest.
    EXPECT_TRUE(IsFailure(
        Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 2}, {"Nakrętka 'M6'", 3}}), Issue), "105"));
    EXPECT_EQ(AllEvents(), eventsBefore);
    EXPECT_EQ(StockLevels(), levelsBefore);
    EXPECT_EQ(Count("tb_gdns"), "0");
    // Locks on open objects are rows of tb_objects, so a count of 0 shows that the request left
    // none behind.
    EXPECT_EQ(Count("tb_objects"), "0");

    ASSERT_EQ(
        Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 2}, {"Nakrętka 'M6'", 1}}), Issue).size(),
        1u);
    EXPECT_EQ(Stock(screw), 3);
    EXPECT_EQ(Stock(nut), 0);
    EXPECT_EQ(Count("tb_gdns"), "1");
    // Two more events in total, one for each row: had the refused attempt left anything, there
    // would be more.
    EXPECT_EQ(AllEvents().size(), eventsBefore.size() + 2);
    EXPECT_EQ(Count("tb_objects"), "0");
}

TEST_F(InventoryOperation, UnknownProductMovesNothingAndAnUnstoredNoteIsNotWritten)
{
    const std::string screw = AddProduct("Śruba", 5);
    Sql("INSERT INTO tb_products (name) VALUES ('Poza słownikiem')");
    Sql("INSERT INTO tb_stockitems (product_id) SELECT MAX(id) FROM tb_products");
    // Rows whose product cannot be found are passed over without refusing the document: one name
    // does not exist, one has a product and a stock item but no dictionary entry, and one is
    // blank. Only the last row moves stock, from 5 to 4.
    const std::vector<std::string> reply =
        Post(*Note<Gxdataspace::TGoodsDispatchedNote>(
                 {{"Gwóźdź", 1}, {"Poza słownikiem", 1}, {"  ", 1}, {"Śruba", 1}}),
             Issue, false);
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(Count("tb_gdns"), "0");
    EXPECT_EQ(Stock(screw), 4);
    EXPECT_EQ(Events(screw).size(), 2u);
}

// One request that must be refused, with the error code expected in the second field of the reply.
struct TOperationRefusal
{
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters
    // and digits.
    const char* Name;
    // NOTE and ITEM stand for the encoded XML of a goods dispatched note and of a stock item.
    const char* Fields;
    const char* Code;
};

// Same two steps as in Post, so that no character of the XML can end the form field early.
std::string Encoded(const std::string& xml)
{
    return Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml));
}

// A note with one row and neither serial number nor kind, which is enough for requests that must
// fail before anything is stored.
std::string NoteXml()
{
    Gxdataspace::TGoodsDispatchedNote note;
    Datacore::TBasicDataObject* row = note.GetRecords()->AddNew();
    Gxdataspace::RowProduct(*row)->Prop<"name">().SetValue("Śruba");
    Gxdataspace::RowQuantity(*row)->Prop<"value">().SetValue(1.0);
    row->SetInserted(true);
    std::string xml;
    note.WriteXml(xml, true, false);
    return Encoded(xml);
}

// Well-formed XML of a real object that is no stock document, so its case fails because of the
// type and not while parsing.
std::string StockItemXml()
{
    Gxdataspace::TStockItem item;
    std::string xml;
    item.WriteXml(xml, true, false);
    return Encoded(xml);
}

std::string WithXml(std::string fields)
{
    // Each token is replaced until none is left, since a case may use it twice, as the one that
    // sends a note in place of the order does. The tokens are in capitals so that they do not
    // match the lower-case field names.
    for (const auto& [token, xml] : {std::pair<std::string, std::string>{"NOTE", NoteXml()},
                                     {"ITEM", StockItemXml()},
                                     {"BROKEN", Encoded("<no")}}) {
        for (std::size_t at = fields.find(token); at != std::string::npos; at = fields.find(token)) {
            fields.replace(at, token.size(), xml);
        }
    }
    return fields;
}

class InventoryOperationRefused : public InventoryOperation,
                                  public testing::WithParamInterface<TOperationRefusal>
{
};

TEST_P(InventoryOperationRefused, ChangesNothing)
{
    // With 5 units in stock the note's single unit could be issued, so the refusal has to come
    // from the field that the case spoils.
    AddProduct("Śruba", 5);
    const std::vector<std::string> eventsBefore = AllEvents();
    const std::vector<std::string> levelsBefore = StockLevels();
    EXPECT_TRUE(IsFailure(Extended(TExtendedAction::SaveInventoryOperation, WithXml(GetParam().Fields)),
                          GetParam().Code));
    EXPECT_EQ(AllEvents(), eventsBefore);
    EXPECT_EQ(StockLevels(), levelsBefore);
    EXPECT_EQ(Count("tb_gdns"), "0");
}

// The expected codes follow the kind of fault: 7 for a field left out, 87 for a value or type that
// cannot be used here, 12 for an unknown type and 35 for XML that does not give the expected
// object.
INSTANTIATE_TEST_SUITE_P(
    Requests, InventoryOperationRefused,
    testing::Values(
        TOperationRefusal{"NoOperation", "&objecttype=81&objectxml=NOTE", "7"},
        TOperationRefusal{"NoXml", "&objecttype=81&inventoryoperation=1", "7"},
        TOperationRefusal{"OperationThree", "&objecttype=81&objectxml=NOTE&inventoryoperation=3", "87"},
        TOperationRefusal{"OperationNotANumber", "&objecttype=81&objectxml=NOTE&inventoryoperation=x", "87"},
        TOperationRefusal{"UnknownType", "&objecttype=9999&objectxml=NOTE&inventoryoperation=1", "12"},
        TOperationRefusal{"XmlThatDoesNotParse", "&objecttype=81&objectxml=BROKEN&inventoryoperation=1",
                          "35"},
        TOperationRefusal{"NotAStockDocument", "&objecttype=74&objectxml=ITEM&inventoryoperation=1", "87"},
        TOperationRefusal{"OrderXmlOfANote",
                          "&objecttype=81&objectxml=NOTE&inventoryoperation=1&inventoryoperationstoredoc=1"
                          "&inventoryoperationorderxml=NOTE",
                          "35"}),
    [](const testing::TestParamInfo<TOperationRefusal>& param) { return std::string(param.param.Name); });

TEST_F(InventoryOperation, ReceivedNoteWithItsOrderCoversTheOutstandingOrderEventsNewestFirst)
{
    const std::string screw = AddProduct("Śruba", 5);
    const std::string nut = AddProduct("Nakrętka", 0);
    const std::unique_ptr<Gxdataspace::TOrder> order = StoredOrder();
    const std::uint32_t orderId = order->GetId();
    // Of any stock item of the order: the older awaits 4 units, the newer 3; one is covered, one another
    // order's.
    const std::string older = OrderEvent(StockItemOf(nut), orderId, -4);
    const std::string covered = OrderEvent(StockItemOf(screw), orderId, -2, -2);
    // Changed by -5 with -2 already covered, so 3 units are open. Created after the older event,
    // it has to be served first.
    const std::string newer = OrderEvent(StockItemOf(screw), orderId, -5, -2);
    const std::string otherOrder = OrderEvent(StockItemOf(screw), orderId + 1, -6);
    const std::string before = LastEventId();
    // Set only in memory after the order was stored, so finding 3 in the database later proves
    // that the post saved the order it carried.
    order->GetOrderData()->Prop<"status">().SetValue(3);
    auto note = Note<Gxdataspace::TGoodsReceivedNote>({{"Śruba", 10}}, "PZ 1/2026");
    SetSources(*note, orderId, 0);

    const std::vector<std::string> reply =
        Post(*note, Receipt, true, "&inventoryoperationorderxml=" + GxObjectTest::XmlField(*order));
    ASSERT_EQ(reply.size(), 1u) << (reply.size() > 2 ? reply[2] : "");
    const std::string s = StockItemOf(screw);
    const std::string o = std::to_string(orderId);
    // The 10 units are split into 3 for the newer event, 4 for the older one and 3 left over. The
    // first two take the price and source of the order event they cover; the rest is booked at the
    // stock item's own price of 4 with no source, not at the row's 12.5. The stock runs 8, 12, 15.
    EXPECT_EQ(EventsAfter(before), (std::vector<std::string>{
                                       s + "|3.0|8.0|6.5|9.75/2|77|20|" + o + "|0",
                                       s + "|4.0|12.0|6.5|9.75/2|77|20|" + o + "|0",
                                       s + "|3.0|15.0|4.0|0.0/2|0|0|" + o + "|0",
                                   }));
    // Used is raised to the full change: -2 becomes -5 and 0 becomes -4. The event already covered
    // and the one of another order stay as they were.
    EXPECT_EQ(Used(newer), "-5.0");
    EXPECT_EQ(Used(older), "-4.0");
    EXPECT_EQ(Used(covered), "-2.0");
    EXPECT_EQ(Used(otherOrder), "0.0");
    EXPECT_EQ(Stock(screw), 15);
    // The older event belongs to the nut's stock item, yet the goods that cover it go to the
    // screw, the product received. The nut's own level does not move.
    EXPECT_EQ(Stock(nut), 0);
    EXPECT_EQ(OrderStatus(), "3");
    EXPECT_EQ(Rows("SELECT accepted, order_id FROM tb_inventorydocumentdata"),
              std::vector<std::string>{"1|" + o});
    EXPECT_EQ(Count("tb_objects"), "0");
}

TEST_F(InventoryOperation, DispatchedNoteWithItsSupplyTakesOnlyThatSupplysGoods)
{
    const std::string screw = AddProduct("Śruba", 5);
    const std::unique_ptr<Gxdataspace::TSupply> supply = StoredSupply();
    const std::string supplyId = std::to_string(supply->GetId());
    const std::string supplyXml = "&inventoryoperationsupplyxml=" + GxObjectTest::XmlField(*supply);
    auto fromSupply = Note<Gxdataspace::TGoodsReceivedNote>({{"Śruba", 3}}, "PZ 1/2026");
    SetSources(*fromSupply, 0, supply->GetId());
    ASSERT_EQ(Post(*fromSupply, Receipt, true, supplyXml).size(), 1u);
    // Marks the supply's layer. EventsAfter leaves out the id it is given, so the check below
    // passes the id before this one to get this event first.
    const std::string supplied = LastEventId();
    // A newer delivery of 2 units outside the supply. An ordinary issue would take it first, so it
    // must stay unused here.
    ASSERT_EQ(Post(*Note<Gxdataspace::TGoodsReceivedNote>({{"Śruba", 2}}, "PZ 2/2026"), Receipt).size(), 1u);
    const std::string newest = LastEventId();
    const std::string s = StockItemOf(screw);
    // A receipt of the supply comes from the supply.
    EXPECT_EQ(EventsAfter(std::to_string(std::stoi(supplied) - 1)).front(),
              s + "|3.0|8.0|12.5|0.0/2|" + supplyId + "|24|0|" + supplyId);

    // Changed after storing, as a client would do it; the issue below has to write it along with
    // the stock.
    supply->GetSupplyData()->Prop<"status">().SetValue(4);
    // Asks for 4 where the supply delivered 3, so one unit has to come from outside its layer. The
    // stock before is 5 + 3 + 2 = 10, and the two events bring it to 7 and then to 6.
    auto returned = Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 4}}, "WZ 1/2026");
    SetSources(*returned, 0, supply->GetId());
    const std::vector<std::string> reply =
        Post(*returned, Issue, true, "&inventoryoperationsupplyxml=" + GxObjectTest::XmlField(*supply));
    ASSERT_EQ(reply.size(), 1u) << (reply.size() > 2 ? reply[2] : "");
    // The supply's 3 units at their price, the rest at the stock item's own price, both from the supply.
    EXPECT_EQ(EventsAfter(newest), (std::vector<std::string>{
                                       s + "|-3.0|7.0|12.5|0.0/2|" + supplyId + "|24|0|" + supplyId,
                                       s + "|-1.0|6.0|4.0|0.0/2|" + supplyId + "|24|0|" + supplyId,
                                   }));
    EXPECT_EQ(Used(supplied), "3.0");
    EXPECT_EQ(Used(newest), "0.0");
    // The extra unit is priced like the opening stock but does not use it up: the opening event
    // still has 0 used.
    EXPECT_EQ(Events(screw).front(), "5.0|5.0|0.0|4.0|0|0|Stan początkowy");
    EXPECT_EQ(Stock(screw), 6);
    EXPECT_EQ(SupplyStatus(), "4");
}

TEST_F(InventoryOperation, DispatchedNoteWithItsOrderAndSupplyIsSoldAtTheProductPriceAndCoversNoOrderEvent)
{
    const std::string screw = AddProduct("Śruba", 5);
    const std::unique_ptr<Gxdataspace::TOrder> order = StoredOrder();
    const std::unique_ptr<Gxdataspace::TSupply> supply = StoredSupply();
    // Three units that the order still awaits. A receipt for the order would cover them, but an
    // issue must leave them open.
    const std::string awaited = OrderEvent(StockItemOf(screw), order->GetId(), -3);
    const std::string before = LastEventId();
    auto note = Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 2}}, "WZ 1/2026");
    SetSources(*note, order->GetId(), supply->GetId());
    const std::vector<std::string> reply =
        Post(*note, Issue, true,
             "&inventoryoperationsupplyxml=" + GxObjectTest::XmlField(*supply) +
                 "&inventoryoperationorderxml=" + GxObjectTest::XmlField(*order));
    ASSERT_EQ(reply.size(), 1u) << (reply.size() > 2 ? reply[2] : "");
    // No layer of the supply on hand: all from the note's own layer, sold at the product's price.
    const std::string supplyId = std::to_string(supply->GetId());
    // With an order on the note the event carries the sale price 12.5, which the issue for a
    // supply alone leaves at 0. The purchase price is the stock item's 4, and the source is the
    // supply although it delivered nothing yet.
    EXPECT_EQ(EventsAfter(before),
              std::vector<std::string>{StockItemOf(screw) + "|-2.0|3.0|4.0|12.5/2|" + supplyId + "|24|" +
                                       std::to_string(order->GetId()) + "|" + supplyId});
    EXPECT_EQ(Used(awaited), "0.0");
    EXPECT_EQ(Events(screw).front(), "5.0|5.0|0.0|4.0|0|0|Stan początkowy");
    EXPECT_EQ(Stock(screw), 3);
}

// How the carried object is spoiled: Missing gives it an id that is not stored, Locked has another
// session hold it, and Broken sends XML that does not parse.
enum class TFault { Missing, Locked, Broken };

struct TCarriedRefusal
{
    const char* Name;
    // Chooses which of the two carried objects gets the fault. The other one stays valid, so the
    // test also shows that it is not saved on its own.
    bool Supply;
    TFault Fault;
    const char* Code;
};

class InventoryOperationCarriedRefused : public InventoryOperation,
                                         public testing::WithParamInterface<TCarriedRefusal>
{
};

TEST_P(InventoryOperationCarriedRefused, ChangesNothing)
{
    const TCarriedRefusal& refusal = GetParam();
    const std::string screw = AddProduct("Śruba", 5);
    const std::unique_ptr<Gxdataspace::TOrder> order = StoredOrder();
    const std::unique_ptr<Gxdataspace::TSupply> supply = StoredSupply();
    // Gives the receipt an open order event to cover, so that work done before the refusal would
    // show in the used quantities.
    OrderEvent(StockItemOf(screw), order->GetId(), -3);
    // Both values differ from the stored 8 and 1, so a write of either object before the refusal
    // would be noticed at the end.
    order->GetOrderData()->Prop<"status">().SetValue(3);
    supply->GetSupplyData()->Prop<"status">().SetValue(4);
    // The cast gives both branches the common base type, which the conditional needs because order
    // and supply are different classes. It is a reference, so a new id lands in the object that is
    // posted.
    Datacore::TBasicDataObject& faulty =
        refusal.Supply ? static_cast<Datacore::TBasicDataObject&>(*supply) : *order;
    if (refusal.Fault == TFault::Locked) {
        Lock(OtherSession(), faulty.GetTypeId(), static_cast<int>(faulty.GetId()));
    }
    if (refusal.Fault == TFault::Missing) {
        // Goes well past the one order or supply stored by this test, so no row has that id.
        faulty.SetId(faulty.GetId() + 100);
    }
    // Builds one form field from an object. Only the faulty object of a Broken case gets the bad
    // XML; in the other cases the fault is already in the object or in the lock table.
    const auto field = [&](const char* name, const Datacore::TBasicDataObject& object, bool isFaulty) {
        const bool broken = isFaulty && refusal.Fault == TFault::Broken;
        return std::string("&") + name + "=" +
               (broken ? Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode("<no"))
                       : GxObjectTest::XmlField(object));
    };
    auto note = Note<Gxdataspace::TGoodsReceivedNote>({{"Śruba", 2}}, "PZ 1/2026");
    // Comes after the id may have been changed, so the note and the object it carries still agree
    // and the missing row is the only fault.
    SetSources(*note, order->GetId(), supply->GetId());
    const std::vector<std::string> eventsBefore = AllEvents();
    const std::vector<std::string> levelsBefore = StockLevels();
    // In the Locked cases the other session's lock is already there, so the count is compared with
    // this one and not with 0.
    const std::string locksBefore = Count("tb_objects");

    EXPECT_TRUE(IsFailure(Post(*note, Receipt, true,
                               field("inventoryoperationsupplyxml", *supply, refusal.Supply) +
                                   field("inventoryoperationorderxml", *order, !refusal.Supply)),
                          refusal.Code));
    EXPECT_EQ(AllEvents(), eventsBefore);
    EXPECT_EQ(StockLevels(), levelsBefore);
    EXPECT_EQ(Count("tb_grns"), "0");
    EXPECT_EQ(Count("tb_objects"), locksBefore);
    EXPECT_EQ(OrderStatus(), "8");
    EXPECT_EQ(SupplyStatus(), "1");
}

// Order and supply are expected to fail alike: 14 when not stored, 6 when open in another session
// and 35 when the XML does not parse.
INSTANTIATE_TEST_SUITE_P(
    Carried, InventoryOperationCarriedRefused,
    testing::Values(TCarriedRefusal{"SupplyNotStored", true, TFault::Missing, "14"},
                    TCarriedRefusal{"SupplyOpenElsewhere", true, TFault::Locked, "6"},
                    TCarriedRefusal{"SupplyXmlThatDoesNotParse", true, TFault::Broken, "35"},
                    TCarriedRefusal{"OrderNotStored", false, TFault::Missing, "14"},
                    TCarriedRefusal{"OrderOpenElsewhere", false, TFault::Locked, "6"},
                    TCarriedRefusal{"OrderXmlThatDoesNotParse", false, TFault::Broken, "35"}),
    [](const testing::TestParamInfo<TCarriedRefusal>& param) { return std::string(param.param.Name); });

TEST_F(InventoryOperation, ANewNoteWithATakenOrBlankNumberIsRefusedAndNothingWritten)
{
    const std::string screw = AddProduct("Śruba", 5);
    // Takes the number and one unit, which leaves 4 in stock, so the refusals below are not about
    // the quantity.
    ASSERT_EQ(Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 1}}, "WZ 1/2026"), Issue).size(), 1u);
    const struct
    {
        // The first number differs from the stored one only in letter case and still counts as
        // taken; the second is nothing but spaces and counts as blank.
        const char* Number;
        const char* Code;
    } cases[] = {{"wz 1/2026", "101"}, {"  ", "109"}};
    for (const auto& refused : cases) {
        // Adds the number to the message of a failed check, since both cases run through the same
        // lines.
        SCOPED_TRACE(refused.Number);
        const std::vector<std::string> eventsBefore = AllEvents();
        const std::vector<std::string> levelsBefore = StockLevels();
        EXPECT_TRUE(
            IsFailure(Post(*Note<Gxdataspace::TGoodsDispatchedNote>({{"Śruba", 1}}, refused.Number), Issue),
                      refused.Code));
        EXPECT_EQ(AllEvents(), eventsBefore);
        EXPECT_EQ(StockLevels(), levelsBefore);
        EXPECT_EQ(Count("tb_gdns"), "1");
        // The header is kept in a table apart from the note, so both are counted to catch a header
        // left without its note.
        EXPECT_EQ(Count("tb_basicdocumentdata"), "1");
    }
    EXPECT_EQ(Stock(screw), 4);
}

} // namespace
