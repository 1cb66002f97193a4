// Product copies linked to the products dictionary by name while documents and products are saved,
// and the whole relinking of extended action 62, over HTTP.
#include "testsupport/business/GxObjectRequests.h"

#include "server/business/server/GxServerAuxiliaryData.h"
#include "server/framework/db/SqliteConnection.h"

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using namespace GxObjectTest;

using TCopies = std::vector<std::pair<std::string, std::uint32_t>>;

// The order is const but the copy returned is not, so tests also change names and links through
// this function. The dynamic_cast to a reference throws std::bad_cast if the item is of another
// type.
Gxdataspace::TProduct& Copy(const Gxdataspace::TOrder& order, int item)
{
    return *dynamic_cast<Gxdataspace::TOrderItem&>(*order.GetItems()->GetItem(item)).GetProduct();
}

// An order whose items carry product copies of the names and links.
std::unique_ptr<Gxdataspace::TOrder> Order(const std::string& number, const TCopies& copies)
{
    auto order = std::make_unique<Gxdataspace::TOrder>();
    order->Header<"serial_no">().SetValue(number);
    for (const auto& [name, reference] : copies) {
        // The item is marked as inserted so that the save treats it as a new row. The copy is then
        // reached at index count - 1, the item just added.
        order->GetItems()->AddNew()->SetInserted(true);
        Gxdataspace::TProduct& copy = Copy(*order, order->GetItems()->GetItemCount() - 1);
        copy.Prop<"name">().SetValue(name);
        copy.Prop<"dictionary_ref">().SetValue(reference);
    }
    return order;
}

// Reads the links from the order in memory. StoredReference reads the same links from the table,
// so a test can tell whether the two agree.
std::vector<std::uint32_t> References(const Gxdataspace::TOrder& order)
{
    std::vector<std::uint32_t> references;
    for (int i = 0; i < order.GetItems()->GetItemCount(); ++i) {
        references.push_back(Copy(order, i).Prop<"dictionary_ref">().GetValue());
    }
    return references;
}

class ProductLinks : public GxObjectFixture
{
protected:
    void SetUp() override
    {
        GxObjectFixture::SetUp();
        // Products 1 and 2 are in the dictionary, while 3 is only a row of tb_products. No link is
        // set here, and the count of two dictionary entries is used again by the failure test
        // below.
        Sql("INSERT INTO tb_products (id, name) VALUES (1, 'Śruba M6'), (2, 'Nakrętka'), (3, 'Kołek');"
            "INSERT INTO tb_productsdiritems (object) VALUES (1), (2);");
    }

    std::vector<std::string> Links() const
    {
        // One text per row, "id:link", in id order. IFNULL makes a row whose link was never set
        // read the same as link 0, so "3:0" covers both.
        return Rows("SELECT id || ':' || IFNULL(dictionary_ref, 0) FROM tb_products ORDER BY id");
    }
    std::uint32_t StoredReference(const Gxdataspace::TOrder& order, int item) const
    {
        // The row is found by the id held in the copy, so the order must have been saved before
        // this is called.
        return static_cast<std::uint32_t>(
            std::stoul(Value("SELECT dictionary_ref FROM tb_products WHERE id = " +
                             std::to_string(Copy(order, item).GetId()))));
    }
};

TEST_F(ProductLinks, NewCopiesAreLinkedByNameAndUnknownOnesKeepTheirLink)
{
    // Kołek is a product but not in the dictionary; 99 is no product at all.
    auto order = Order("Z/1", {{"  śruba m6 ", 0}, {"NAKRĘTKA", 1}, {"Kołek", 99}, {"Brak", 0}});
    ASSERT_TRUE(Store(*order));
    // Blanks around the name and letter case do not matter: "  śruba m6 " gets 1. NAKRĘTKA arrives
    // with the wrong link 1 and is corrected to 2. The copies without a dictionary product keep
    // what they came with, 99 and 0.
    EXPECT_EQ(References(*order), (std::vector<std::uint32_t>{1, 2, 99, 0}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(StoredReference(*order, i), References(*order)[i]) << "item " << i;
    }
}

TEST_F(ProductLinks, ACorrectlyLinkedCopyDoesNotEndThePass)
{
    // The first copy already has the right link and needs no change. The two after it, one
    // unlinked and one wrongly linked to 1, must still both become 2.
    auto order = Order("Z/1", {{"Śruba M6", 1}, {"Nakrętka", 0}, {"Nakrętka", 1}});
    ASSERT_TRUE(Store(*order));
    EXPECT_EQ(References(*order), (std::vector<std::uint32_t>{1, 2, 2}));
}

TEST_F(ProductLinks, AChangedCopyWithoutADictionaryProductIsUnlinked)
{
    auto order = Order("Z/1", {{"Kołek", 99}, {"Śruba M6", 2}});
    ASSERT_TRUE(Store(*order));
    // On the first save the unknown link 99 survives, because the copies are new. This is the
    // starting point for the different result after the update.
    ASSERT_EQ(References(*order), (std::vector<std::uint32_t>{99, 1}));
    Copy(*order, 1).Prop<"name">().SetValue("Nakrętka");
    // Only item 1 is marked here, yet the expected links also show item 0 falling from 99 to 0. An
    // update therefore clears a link without a dictionary product, where an insert keeps it.
    order->GetItems()->GetItem(1)->SetModified(true);
    const std::vector<std::string> reply = Update(*order);
    // The third line of the reply goes into the failure message only if it exists, so a short
    // reply cannot cause a read past the end.
    ASSERT_TRUE(ReadReply(reply, *order)) << (reply.size() > 2 ? reply[2] : "");
    EXPECT_EQ(References(*order), (std::vector<std::uint32_t>{0, 2}));
    EXPECT_EQ(StoredReference(*order, 0), 0u);
}

TEST_F(ProductLinks, ANewProductTakesEveryRowOfItsName)
{
    // Row 10 differs in case and is unlinked; row 11 has a blank in front and a link to another
    // product. Both must be taken over. Row 12 only begins with the name and must stay at 0, since
    // whole names are compared.
    Sql("INSERT INTO tb_products (id, name, dictionary_ref) VALUES (10, 'wkręt', 0), (11, ' Wkręt ', 1), "
        "(12, 'Wkręty', 0)");
    Gxdataspace::TProduct product;
    product.Prop<"name">().SetValue("WKRĘT");
    ASSERT_TRUE(Store(product, "&savetodictionary=1"));
    const std::string id = std::to_string(product.GetId());
    // The new id is not known beforehand, so the expected texts are built from it. It is expected
    // last because the rows are sorted by id, and the product's own row carries no link.
    EXPECT_EQ(Links(),
              (std::vector<std::string>{"1:0", "2:0", "3:0", "10:" + id, "11:" + id, "12:0", id + ":0"}));
}

TEST_F(ProductLinks, RenamingADictionaryProductMovesItsLinks)
{
    Sql("INSERT INTO tb_products (id, name, dictionary_ref) VALUES (10, 'Nakrętka', 2), (11, 'Kołek', 0)");
    Gxdataspace::TProduct product;
    // The product is built in memory with the id of a stored one, so the update is aimed at row 2
    // without loading it first.
    product.SetId(2);
    product.Prop<"name">().SetValue(" NAKRĘTKA ");
    ASSERT_NE(Update(product, "&columns=462")[0], "FAIL");
    EXPECT_EQ(Links(), (std::vector<std::string>{"1:0", "2:0", "3:0", "10:2", "11:0"}))
        << "the same name keeps the links";
    product.Prop<"name">().SetValue("Kołek");
    ASSERT_NE(Update(product, "&columns=462")[0], "FAIL");
    // Row 10 still has the old name and loses its link. Rows 3 and 11 have the new name and get 2,
    // although row 3 held no link before and was not part of the request.
    EXPECT_EQ(Links(), (std::vector<std::string>{"1:0", "2:0", "3:2", "10:0", "11:2"}));
}

TEST_F(ProductLinks, AFailedLinkStoresNothingOfTheSave)
{
    // The trigger fires only on updates that write a nonzero link, so inserting the product itself
    // is not refused. The save fails at the later step of linking row 10.
    Sql("INSERT INTO tb_products (id, name) VALUES (10, 'Wkręt');"
        "CREATE TRIGGER refuse_link BEFORE UPDATE OF dictionary_ref ON tb_products WHEN NEW.dictionary_ref "
        "<> 0 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::vector<std::string> before = Links();
    Gxdataspace::TProduct product;
    product.Prop<"name">().SetValue("Wkręt");
    EXPECT_TRUE(IsFailure(Insert(product, "&savetodictionary=1"), 5));
    // Equal lists mean that the new product row is gone too, not just the link. With the
    // dictionary count still 2, this shows that product, dictionary entry and links are stored
    // together or not at all.
    EXPECT_EQ(Links(), before);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_productsdiritems"), "2");
}

// Unlike ProductLinks this fixture inserts no rows, so each test chooses its own ids and
// dictionary entries.
class ProductRelinking : public GxObjectFixture
{
protected:
    std::vector<std::string> Links() const
    {
        return Rows("SELECT id || ':' || IFNULL(dictionary_ref, 0) FROM tb_products ORDER BY id");
    }
};

TEST_F(ProductRelinking, EveryCopyPointsAtTheDictionaryProductOfItsNameInLowerCase)
{
    Sql("INSERT INTO tb_products (id, name, dictionary_ref) VALUES (1, 'Śruba M6', 7), (2, 'śruba m6', 0), "
        "(3, 'ŚRUBA M6', 9), (4, ' Śruba M6', 1), (5, 'Kołek', 1), (6, 'Klin', 0), (7, 'KLIN', 0), (8, "
        "'klin', 3);"
        "INSERT INTO tb_productsdiritems (object) VALUES (1), (6), (7), (99);");
    EXPECT_EQ(Extended(TExtendedAction::RelinkProductsToDictionary), (std::vector<std::string>{"OK"}));
    // Row 4 ends at 0 because a leading blank counts here, unlike in the linking during a save.
    // Klin is in the dictionary twice, as 6 and 7, and row 8 gets the higher id. Dictionary
    // products lose their own link, as row 1 does with 7, and entry 99 without a product row has
    // no effect.
    EXPECT_EQ(Links(), (std::vector<std::string>{"1:0", "2:1", "3:1", "4:0", "5:0", "6:0", "7:0", "8:7"}));
}

// Action 62 and the update after a schema step share one name rule: names apart only in letter case,
// Polish letters included, are one product's; "straße" is no "STRASSE" (only their upper cases meet).
TEST_F(ProductRelinking, TheRelinkingAndTheSchemaUpdateGiveTheSameLinks)
{
    Sql("INSERT INTO tb_products (id, name, dictionary_ref) VALUES (1, 'Łódź', 0), (2, 'ŁÓDŹ', 0), (3, "
        "'łódź', 5), "
        "(4, 'Lodz', 0), (5, 'straße', 0), (6, 'STRASSE', 0), (7, 'STRAßE', 0);"
        "INSERT INTO tb_productsdiritems (object) VALUES (1), (5);");
    const std::vector<std::string> expected = {"1:0", "2:1", "3:1", "4:0", "5:0", "6:0", "7:5"};
    EXPECT_EQ(Extended(TExtendedAction::RelinkProductsToDictionary), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Links(), expected);

    // Every link is spoiled first. Otherwise the results of the action would still be in place and
    // the second check would pass even if the schema update did nothing.
    Sql("UPDATE tb_products SET dictionary_ref = 9");
    Velmoserver::TSqliteConnection connection(Database().string(),
                                              Velmoserver::TSqliteConnection::TJournal::AsFound);
    Gxserver::UpdateProductDictionaryLinks(connection);
    EXPECT_EQ(Links(), expected);
}

TEST_F(ProductRelinking, AFailedUpdateLeavesTheLinksAsTheyWere)
{
    // Only writing link 1 is refused, which is what row 2 would need. Clearing the link 4 of row 3
    // would be allowed, so finding "3:4" afterwards shows that the whole relinking is undone, not
    // just the refused row.
    Sql("INSERT INTO tb_products (id, name, dictionary_ref) VALUES (1, 'Śruba', 0), (2, 'śruba', 5), (3, "
        "'Kołek', 4);"
        "INSERT INTO tb_productsdiritems (object) VALUES (1);"
        "CREATE TRIGGER refuse_link BEFORE UPDATE OF dictionary_ref ON tb_products WHEN NEW.dictionary_ref = "
        "1 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_TRUE(IsFailure(Extended(TExtendedAction::RelinkProductsToDictionary), 5));
    EXPECT_EQ(Links(), (std::vector<std::string>{"1:0", "2:5", "3:4"}));
}

} // namespace
