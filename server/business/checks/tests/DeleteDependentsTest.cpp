// What goes with a deleted regular invoice, customer, stock item or product, over HTTP.
#include "testsupport/business/GxObjectRequests.h"

#include <gtest/gtest.h>

namespace {

using namespace GxObjectTest;

// Gives each test a second session whose edit locks stand in the way of the deletions made by the
// first one.
class DeleteDependents : public GxObjectFixture
{
protected:
    void SetUp() override
    {
        GxObjectFixture::SetUp();
        FOtherSession = OtherSession();
        ASSERT_FALSE(FOtherSession.empty());
    }

    // An edit lock of the other session on the object; stale: used long before any time-out.
    void LockElsewhere(int typeId, int id, bool stale = false)
    {
        // The last argument is an SQL expression for the lock's time in Unix seconds: a live lock
        // is dated a day ahead, so it cannot run out during a test, and a stale one lies at second
        // 1000.
        Lock(FOtherSession, typeId, id, stale ? "1000" : "strftime('%s', 'now') + 86400");
    }

    std::string FOtherSession;
};

TEST_F(DeleteDependents, ADeletedInvoiceUnlinksItsFiscalReceiptsOnly)
{
    // Receipt data 3 names the same id 7 but type 35, so a match on the id alone would unlink it
    // too.
    Sql("INSERT INTO tb_basicdocumentdata (id, document_type, serial_no) VALUES (1, 1, 'FV/1');"
        "INSERT INTO tb_regularinvoices (id, basic_document_data) VALUES (7, 1);"
        "INSERT INTO tb_fiscalreceiptdata (id, invoice_id, invoice_object_type) VALUES (1, 7, 28), (2, 7, 28), (3, 7, 35);"
        "INSERT INTO tb_fiscalreceipts (id, fiscal_receipt_data) VALUES (11, 1), (12, 2), (13, 3);");
    EXPECT_EQ(Delete(28, 7), (std::vector<std::string>{"OK"}));
    // Both link columns are cleared together, while the receipts themselves stay.
    EXPECT_EQ(Rows("SELECT id || ':' || invoice_id || ':' || invoice_object_type FROM tb_fiscalreceiptdata ORDER BY id"),
              (std::vector<std::string>{"1:0:0", "2:0:0", "3:7:35"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_fiscalreceipts"), "3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_regularinvoices"), "0");
}

TEST_F(DeleteDependents, AReceiptOpenElsewhereStopsTheWholeDeletion)
{
    Sql("INSERT INTO tb_basicdocumentdata (id, document_type, serial_no) VALUES (1, 1, 'FV/1');"
        "INSERT INTO tb_regularinvoices (id, basic_document_data) VALUES (7, 1);"
        "INSERT INTO tb_fiscalreceiptdata (id, invoice_id, invoice_object_type) VALUES (1, 7, 28), (2, 7, 28);"
        "INSERT INTO tb_fiscalreceipts (id, fiscal_receipt_data) VALUES (11, 1), (12, 2);");
    // The lock is on receipt data row 2, not on a receipt, whose ids are 11 and 12.
    LockElsewhere(85, 2);
    EXPECT_TRUE(IsFailure(Delete(28, 7), 6));
    // Row 1 is not locked and still keeps its link, which shows that nothing of a refused deletion
    // remains.
    EXPECT_EQ(Rows("SELECT invoice_id FROM tb_fiscalreceiptdata ORDER BY id"), (std::vector<std::string>{"7", "7"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_regularinvoices"), "1");
}

TEST_F(DeleteDependents, LiveLocksProtectSupplierAssignmentsAndStockEvents)
{
    Sql("INSERT INTO tb_customers (id, name) VALUES (5, 'Hurtownia'), (6, 'Inna');"
        "INSERT INTO tb_producttosupplierassignments (id, supplier, product) VALUES (1, 5, 1), (2, 5, 2), (3, 5, 3), (4, 6, 1);"
        "INSERT INTO tb_stockitems (id, product_id) VALUES (9, 1), (10, 2);"
        "INSERT INTO tb_stockitemevents (id, stock_item) VALUES (1, 9), (2, 9), (3, 9), (4, 10);");
    // For each kind there is one live and one stale lock, so the rows show that only the live one
    // protects.
    LockElsewhere(100, 2);
    LockElsewhere(100, 3, true);
    LockElsewhere(76, 1);
    LockElsewhere(76, 3, true);
    // Unlike a locked receipt, a locked assignment does not stop the deletion. Assignments 1 and 3
    // go, 2 stays under its live lock, and 4 belongs to the other supplier.
    EXPECT_EQ(Delete(16, 5), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Rows("SELECT id FROM tb_producttosupplierassignments ORDER BY id"), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(Delete(74, 9), (std::vector<std::string>{"OK"}));
    // Event 1 outlives its stock item and still names 9; events 2 and 3 go, the latter despite its
    // stale lock.
    EXPECT_EQ(Rows("SELECT id || ':' || stock_item FROM tb_stockitemevents ORDER BY id"),
              (std::vector<std::string>{"1:9", "4:10"}));
    EXPECT_EQ(Delete(74, 10), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Delete(16, 6), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Rows("SELECT id FROM tb_producttosupplierassignments ORDER BY id"), (std::vector<std::string>{"2"}));
}

TEST_F(DeleteDependents, ADeletedProductLeavesItsCopiesUnlinked)
{
    // Products 2 and 3 point to 1 through dictionary_ref, and 4 points to 5 as the control pair.
    Sql("INSERT INTO tb_products (id, name, dictionary_ref) VALUES (1, 'Śruba', 0), (2, 'śruba', 1), (3, 'ŚRUBA', 1), "
        "(4, 'Inna', 5), (5, 'Inna', 0);"
        "INSERT INTO tb_productsdiritems (object) VALUES (1), (5);");
    EXPECT_EQ(Delete(17, 1), (std::vector<std::string>{"OK"}));
    // Only references to the deleted product fall to 0; 4 keeps its 5.
    EXPECT_EQ(Rows("SELECT id || ':' || dictionary_ref FROM tb_products ORDER BY id"),
              (std::vector<std::string>{"2:0", "3:0", "4:5", "5:0"}));
}

} // namespace
