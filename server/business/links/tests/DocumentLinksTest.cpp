// Extended actions 11, 25 and 12 over HTTP: the owner of an invoice-data record, whether a
// warehouse document was invoiced, and cutting payment documents loose from their invoice, against
// rows of the business schema; and 69, the delete of an invoice that keeps its payment documents.
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/business/GxServerSupport.h"

#include "server/framework/sessions/PasswordHash.h"
#include "shared/protocol/Errors.h"

using namespace ServerTest;

namespace {

// Base of the fixtures below; it shortens a reply to one string so that a table of cases can
// compare it.
class DocumentLinksTest : public GxServerFixture
{
protected:
    // The first line of a reply, or the whole reply when it is a failure.
    std::string Answer(TExtendedAction action, const std::string& fields) const
    {
        const std::vector<std::string> reply = Extended(action, fields);
        // A failure comes as "FAIL" with its code on the next line, and the two are joined, as in
        // "FAIL 7". An empty reply gives an empty string, so the comparison fails instead of
        // reading past the end.
        return reply.empty() ? "" : reply[0] == "FAIL" && reply.size() > 1 ? "FAIL " + reply[1] : reply[0];
    }
};

TEST_F(DocumentLinksTest, OwnerIsTheFirstInvoiceTableThatRefersToTheRecord)
{
    // Record 5 belongs to regular invoice 17 and also to RR invoice 4. The regular table is asked
    // first, so the answer is "28;17".
    Sql("INSERT INTO tb_regularinvoices (id, basic_invoice_data) VALUES (17, 5)");
    Sql("INSERT INTO tb_rrinvoices (id, basic_invoice_data) VALUES (4, 5)");
    Sql("INSERT INTO tb_rrinvoices (id, basic_invoice_data) VALUES (8, 6)");
    Sql("INSERT INTO tb_receipts (id, basic_invoice_data) VALUES (3, 7)");
    // Record 8 has two owners too, inserted here against the lookup order: the correcting invoice
    // goes in first, yet the margin invoice must win with "35;2". This shows that the order of the
    // tables decides, not that of the rows.
    Sql("INSERT INTO tb_crtinvoices (id, basic_invoice_data) VALUES (9, 8)");
    Sql("INSERT INTO tb_margininvoices (id, basic_invoice_data) VALUES (2, 8)");
    const struct
    {
        const char* fields;
        const char* answer;
    } cases[] = {
        {"&id=5", "28;17"},
        {"&id=6", "45;8"},
        {"&id=7", "32;3"},
        {"&id=8", "35;2"},
        {"&id=99", "0;0"},
        {"&id=5x", "28;17"},
        // Only the digits count (511): the text never reaches the statement.
        {"&id=5 OR 1=1", "0;0"},
        {"", "FAIL 7"},
    };
    // The fields are printed with a mismatch, since the line number is the same for every case.
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(TExtendedAction::GetDocumentLinks, c.fields), c.answer) << c.fields;
    }
}

TEST_F(DocumentLinksTest, InvoicedWhenAnInvoiceNamesTheWarehouseDocument)
{
    // Both columns have to match: document 12 of type 81 is invoiced, while 12 with type 84 and 13
    // with type 81 are not.
    Sql("INSERT INTO tb_basicinvoicedata (id, inventory_parent_id, inventory_parent_type) VALUES (1, 12, "
        "81)");
    // A record with zeros in both columns is what makes the case with id 0 and type 0 answer
    // "YES".
    Sql("INSERT INTO tb_basicinvoicedata (id, inventory_parent_id, inventory_parent_type) VALUES (2, 0, 0)");
    const struct
    {
        const char* fields;
        const char* answer;
    } cases[] = {
        {"&id=12&documenttype=81", "YES"},
        {"&id=12&documenttype=84", "NO"},
        {"&id=13&documenttype=81", "NO"},
        {"&id=0&documenttype=0", "YES"},
        {"&id=12", "FAIL 7"},
        {"&documenttype=81", "FAIL 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(TExtendedAction::IsInventoryDocumentInvoiced, c.fields), c.answer) << c.fields;
    }
    // The question must leave the table as it was, with the two rows inserted above.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_basicinvoicedata"), std::vector<std::string>{"2"});
}

// Adds invoices with payment documents attached, so that a test can see which links a request cuts
// and which it leaves.
class DetachPaymentDocumentsTest : public DocumentLinksTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run before the rows are inserted.
        DocumentLinksTest::SetUp();
        // VAT invoices 10001 to 10003; cash slips 110001 to 110003 and transfer forms 130001 to
        // 130003, each paying the invoice of its number.
        for (const std::string& sql : GxDocumentFixtureSql(3)) {
            Sql(sql);
        }
    }

    // Gives each row as "id:link", so "110002:0" is a row that is still there but refers to no
    // invoice. Sorting by id makes the list comparable as a whole.
    std::vector<std::string> Links(const std::string& table, const std::string& column) const
    {
        return Rows("SELECT id || ':' || " + column + " FROM " + table + " ORDER BY id");
    }
};

TEST_F(DetachPaymentDocumentsTest, SlipsAndFormsOfTheInvoiceLoseTheirLinkAndStay)
{
    // Only the middle invoice is detached, so its neighbours 10001 and 10003 show whether the
    // request reaches too far.
    EXPECT_EQ(Extended(TExtendedAction::DetachPaymentDocuments, "&id=10002&objecttype=28"),
              std::vector<std::string>{"OK"});
    // Rows 120001 to 120003 refer to the same invoices, so 10002 has two rows in this table and
    // both must end at 0.
    EXPECT_EQ(Links("tb_paymentreceipts", "payment_receipt_invoice"),
              (std::vector<std::string>{"110001:10001", "110002:0", "110003:10003", "120001:10001",
                                        "120002:0", "120003:10003"}));
    EXPECT_EQ(Links("tb_remittanceforms", "remittance_form_invoice"),
              (std::vector<std::string>{"130001:10001", "130002:0", "130003:10003"}));
    // What the slips showed stays.
    EXPECT_EQ(Rows("SELECT amount FROM tb_paymentdocumentdata WHERE id IN (110002, 130002) ORDER BY id"),
              (std::vector<std::string>{"102.0", "52.0"}));
}

TEST_F(DetachPaymentDocumentsTest, OtherRequestsChangeNothing)
{
    // Taken before the cases run and compared once after all of them, so a change made by any one
    // case is caught.
    const std::vector<std::string> before = Links("tb_paymentreceipts", "payment_receipt_invoice");
    const struct
    {
        const char* fields;
        const char* answer;
    } cases[] = {
        {"&id=1&objecttype=16", "OK"},       // a customer is no invoice
        {"&id=10002&objecttype=9999", "OK"}, // no such type
        {"&id=99999&objecttype=28", "FAIL 14"}, {"&id=10002", "FAIL 7"}, {"&objecttype=28", "FAIL 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(TExtendedAction::DetachPaymentDocuments, c.fields), c.answer) << c.fields;
    }
    EXPECT_EQ(Links("tb_paymentreceipts", "payment_receipt_invoice"), before);
}

TEST_F(DetachPaymentDocumentsTest, InvoiceOpenInAnotherSessionIsRefused)
{
    // The row stores the password as a hash, while LogIn is given the plain text, so the two
    // literals must stay equal.
    Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, actions) "
        "VALUES "
        "('clerk', '" +
        Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 2, 'CLK', 1, 2, 2)");
    const std::string clerk = LogIn("clerk", "clerkPass1");
    ASSERT_FALSE(clerk.empty());
    // This load by the clerk's session is what holds invoice 10002; without it the detach further
    // down would succeed.
    const std::vector<std::string> opened = Request(ActionForm(Protocol::ActionLoadObject) +
                                                    "&sessionid=" + clerk + "&objecttype=28&id=10002&mode=1");
    // The reply must be known not to be empty before its first line is read. Both checks stop the
    // test, because a failed load would leave nothing to refuse.
    ASSERT_FALSE(opened.empty());
    ASSERT_NE(opened[0], "FAIL");
    const std::vector<std::string> before = Links("tb_paymentreceipts", "payment_receipt_invoice");
    EXPECT_EQ(Answer(TExtendedAction::DetachPaymentDocuments, "&id=10002&objecttype=28"), "FAIL 6");
    EXPECT_EQ(Links("tb_paymentreceipts", "payment_receipt_invoice"), before);
    // Invoice 10001 is not open anywhere, so the same session may detach it: the refusal concerns
    // one invoice, not the whole table.
    EXPECT_EQ(Answer(TExtendedAction::DetachPaymentDocuments, "&id=10001&objecttype=28"), "OK");
}

} // namespace

namespace {

// Inherits the invoices and payment documents and adds a second user, whose departments decide
// whether a delete is allowed.
class DeleteKeepingPaymentDocumentsTest : public DetachPaymentDocumentsTest
{
protected:
    // The bound keeps the list to low ids, which cover the fixture's invoices 10001 to 10003.
    std::vector<std::string> Invoices() const { return Rows("SELECT id FROM tb_regularinvoices WHERE id < 20000 ORDER BY id"); }

    // A user of the given departments who may modify data.
    std::string Clerk(int departments) const
    {
        // The login is fixed, so a test makes one such user. The result is the session that the
        // later requests of this user carry, and tests check that it is not empty.
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, actions) "
            "VALUES ('clerk', '" +
            Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 2, 'CLK', 1, " + std::to_string(departments) +
            ", 2)");
        return LogIn("clerk", "clerkPass1");
    }

    // Does for a given session what Answer does through Extended, and always sends the action that
    // deletes. The reply is shortened in the same way, so both can be compared with the same
    // texts.
    std::string ClerkAnswer(const std::string& session, const std::string& fields) const
    {
        const std::vector<std::string> reply =
            Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + session +
                    ExactionField(TExtendedAction::DeleteInvoiceKeepingPaymentDocuments) + fields);
        return reply.empty() ? "" : reply[0] == "FAIL" && reply.size() > 1 ? "FAIL " + reply[1] : reply[0];
    }
};

TEST_F(DeleteKeepingPaymentDocumentsTest, TheInvoiceGoesAndItsSlipsAndFormsStayOnTheirOwn)
{
    EXPECT_EQ(Answer(TExtendedAction::DeleteInvoiceKeepingPaymentDocuments, "&id=10002&objecttype=28"), "OK");
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"10001", "10003"}));
    // The record with the document's data has to go along with the invoice row, not stay behind
    // without an owner.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_basicdocumentdata WHERE id = 10002"), std::vector<std::string>{"0"});
    // The rows of 10002 are listed with 0 rather than absent, which proves that they outlived the
    // invoice.
    EXPECT_EQ(Links("tb_paymentreceipts", "payment_receipt_invoice"),
              (std::vector<std::string>{"110001:10001", "110002:0", "110003:10003", "120001:10001",
                                        "120002:0", "120003:10003"}));
    EXPECT_EQ(Links("tb_remittanceforms", "remittance_form_invoice"),
              (std::vector<std::string>{"130001:10001", "130002:0", "130003:10003"}));
}

TEST_F(DeleteKeepingPaymentDocumentsTest, ARefusedDeleteLeavesTheSlipsAttached)
{
    // Vindication may cut slips loose but may not delete invoices without the sales department.
    const std::string clerk = Clerk(16);
    ASSERT_FALSE(clerk.empty());
    // Slips and forms are both recorded, since the detaching covers both tables and a refused
    // delete must leave neither changed.
    const std::vector<std::string> receipts = Links("tb_paymentreceipts", "payment_receipt_invoice");
    const std::vector<std::string> forms = Links("tb_remittanceforms", "remittance_form_invoice");
    // The refusal alone would not prove enough: the checks after it show that the invoice is still
    // there and that its links were not cut.
    EXPECT_EQ(ClerkAnswer(clerk, "&id=10002&objecttype=28"), "FAIL 9");
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"10001", "10002", "10003"}));
    EXPECT_EQ(Links("tb_paymentreceipts", "payment_receipt_invoice"), receipts);
    EXPECT_EQ(Links("tb_remittanceforms", "remittance_form_invoice"), forms);
}

// A type that is no invoice is refused here, whereas the plain detach answers "OK" to the same
// fields.
TEST_F(DeleteKeepingPaymentDocumentsTest, OtherRequestsDeleteAndDetachNothing)
{
    const std::vector<std::string> receipts = Links("tb_paymentreceipts", "payment_receipt_invoice");
    const struct
    {
        const char* fields;
        const char* answer;
    } cases[] = {
        {"&id=1&objecttype=16", "FAIL 35"}, // a customer is no invoice
        {"&id=99999&objecttype=28", "FAIL 14"},
        {"&id=10002", "FAIL 7"},
        {"&objecttype=28", "FAIL 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(TExtendedAction::DeleteInvoiceKeepingPaymentDocuments, c.fields), c.answer) << c.fields;
    }
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"10001", "10002", "10003"}));
    EXPECT_EQ(Links("tb_paymentreceipts", "payment_receipt_invoice"), receipts);
}

TEST_F(DeleteKeepingPaymentDocumentsTest, AnInvoiceOpenInAnotherSessionStaysWithItsSlips)
{
    // This user only has to open the invoice; the delete itself is sent through Answer and not
    // with the clerk's session.
    const std::string clerk = Clerk(2);
    ASSERT_FALSE(clerk.empty());
    // Opening the invoice comes before the delete request, as the refusal depends on another
    // session having it open.
    const std::vector<std::string> opened = Request(ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + clerk +
                                                    "&objecttype=28&id=10002&mode=1");
    ASSERT_FALSE(opened.empty());
    ASSERT_NE(opened[0], "FAIL");
    const std::vector<std::string> receipts = Links("tb_paymentreceipts", "payment_receipt_invoice");
    // The invoice and its links are read again after the refusal, because a delete that stopped
    // halfway could have cut the slips loose already.
    EXPECT_EQ(Answer(TExtendedAction::DeleteInvoiceKeepingPaymentDocuments, "&id=10002&objecttype=28"), "FAIL 6");
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"10001", "10002", "10003"}));
    EXPECT_EQ(Links("tb_paymentreceipts", "payment_receipt_invoice"), receipts);
}

} // namespace
