// Computed fields evaluated on rows: the texts compute what the catalog promises (product stock
// quantities, actual recipients, currencies, settlements).
#include "server/catalog/fields/tests/CatalogTestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One expectation: the field to evaluate, the row to evaluate it on and the text SQLite should
// give. The value is compared as text, so "10.0" and "10" are different results.
struct TValueCase
{
    std::uint32_t id;
    const char* rest; // FROM and WHERE of the query
    const char* value;
};

// Evaluates the cases in order on one database. A mismatch does not stop the loop, and the field
// id and query in the message tell which case failed.
void ExpectValues(const TCatalogTestDatabase& database, std::initializer_list<TValueCase> cases)
{
    for (const TValueCase& c : cases) {
        EXPECT_EQ(database.Value(c.id, c.rest), c.value) << c.id << " " << c.rest;
    }
}

TEST(ComputedFieldValuesTest, ProductQuantitiesCountStockAwaitedSuppliesAndOpenOrders)
{
    const TCatalogTestDatabase database;
    // The quantity columns of supply and order items hold ids of tb_productquantities rows, not
    // amounts: supply item 11 has quantity 2, which is the row with 5.0. The accepted and
    // dispatched quantities are plain amounts. A link row shares the id of its item and names the
    // product in dictionary_ref.
    database.Execute(
        "INSERT INTO tb_products (id, name, ean) VALUES (1, 'Bolt', '590'), (2, 'Nut', NULL), (3, 'Pin', '');"
        "INSERT INTO tb_productquantities (id, value) VALUES (1, 10.0), (2, 5.0), (3, 7.0), (4, 4.0), (5, "
        "9.0),"
        " (6, 6.0);"
        "INSERT INTO tb_stockitems (id, product_id, quantity) VALUES (31, 1, 1);"
        // an awaited supply: 5 expected, 2 accepted; a completed one does not count
        "INSERT INTO tb_supplydata (id, status) VALUES (1, 2), (2, 3);"
        "INSERT INTO tb_supplyitems (id, supply, quantity, accepted_quantity) VALUES (11, 1, 2, 2.0), (12, "
        "2, 3, 0.0);"
        "INSERT INTO tb_supplyitemtoproductlinks (id, dictionary_ref) VALUES (11, 1), (12, 1);"
        // an order: 4 ordered, 1 dispatched; a finished item and an estimate do not count
        "INSERT INTO tb_orderdata (id, status) VALUES (1, 8), (2, 2);"
        "INSERT INTO tb_orderitems (id, order_id, status, quantity, dispatched_qty) VALUES (21, 1, 1, 4, "
        "1.0),"
        " (22, 1, 128, 5, 0.0), (23, 2, 1, 6, 0.0);"
        "INSERT INTO tb_orderitemtoproductlinks (id, dictionary_ref) VALUES (21, 1), (22, 1), (23, 1), (24, "
        "2);");
    // For product 1 the stock is 10.0, awaited supplies are 5.0 - 2.0 = 3.0, and their sum is
    // 13.0. Open orders take 4.0 - 1.0 = 3.0, which leaves 10.0. Product 2 has no stock item and a
    // link to an order item that does not exist, yet its result is 0.0 and not NULL. Field 500
    // joins name and EAN with ||, so a NULL EAN makes the whole text NULL while an empty one
    // leaves just the name.
    ExpectValues(database, {
                               {489, "FROM tb_products WHERE id = 1", "31"},
                               {491, "FROM tb_products WHERE id = 1", "1"},
                               {490, "FROM tb_products WHERE id = 1", "10.0"},
                               {496, "FROM tb_products WHERE id = 1", "3.0"},
                               {497, "FROM tb_products WHERE id = 1", "13.0"},
                               {498, "FROM tb_products WHERE id = 1", "3.0"},
                               {499, "FROM tb_products WHERE id = 1", "10.0"},
                               {489, "FROM tb_products WHERE id = 2", "0"},
                               {491, "FROM tb_products WHERE id = 2", "0"},
                               {499, "FROM tb_products WHERE id = 2", "0.0"},
                               {500, "FROM tb_products WHERE id = 1", "Bolt590"},
                               {500, "FROM tb_products WHERE id = 2", "<null>"},
                               {500, "FROM tb_products WHERE id = 3", "Pin"},
                           });
}

TEST(ComputedFieldValuesTest, SuppliersAreOneALine)
{
    const TCatalogTestDatabase database;
    // One supplier's name contains a comma, so a list split or joined on commas would break it;
    // the names have to come back whole, one per line.
    database.Execute(
        "INSERT INTO tb_products (id) VALUES (1), (2);"
        "INSERT INTO tb_customers (id, name) VALUES (1, 'Alpha, Inc.'), (2, 'Beta');"
        "INSERT INTO tb_producttosupplierassignments (id, supplier, product) VALUES (1, 1, 1), (2, 2, 1);");
    const std::string suppliers = database.Value(495, "FROM tb_products WHERE id = 1");
    // The concatenation sets no order for its rows, so both orders are accepted.
    EXPECT_TRUE(suppliers == "Alpha, Inc.\r\nBeta" || suppliers == "Beta\r\nAlpha, Inc.") << suppliers;
    // Without suppliers GROUP_CONCAT has no rows and gives NULL, which REPLACE passes on; the
    // field is not an empty string.
    EXPECT_EQ(database.Value(495, "FROM tb_products WHERE id = 2"), "<null>");
}

TEST(ComputedFieldValuesTest, ActualRecipientsOfACustomer)
{
    const TCatalogTestDatabase database;
    // The type column decides which group of fields a row feeds. Customer 1 has just a type 2 row,
    // so 2545 to 2548 are filled from customer 2 and the type 1 fields stay NULL. Customer 3 has a
    // type 1 row whose recipient 99 does not exist.
    database.Execute(
        "INSERT INTO tb_customers (id, name, address, nip) VALUES (1, 'Buyer', 'Street 1', '1'),"
        " (2, 'Payer Ltd', 'Road 2', 'PL 123'), (3, 'Lonely', '', '');"
        "INSERT INTO tb_actualrecipients (id, customer, recipient, type, use) VALUES (1, 1, 2, 2, 1),"
        " (2, 3, 99, 1, 1);");
    ExpectValues(database, {
                               {2541, "FROM tb_customers WHERE id = 1", "<null>"},
                               {2544, "FROM tb_customers WHERE id = 1", "<null>"},
                               {2545, "FROM tb_customers WHERE id = 1", "Payer Ltd"},
                               {2546, "FROM tb_customers WHERE id = 1", "Road 2"},
                               {2547, "FROM tb_customers WHERE id = 1", "PL 123"},
                               {2548, "FROM tb_customers WHERE id = 1", "1"},
                               // a receiver row naming no customer: no name, but its flag
                               {2541, "FROM tb_customers WHERE id = 3", "<null>"},
                               {2544, "FROM tb_customers WHERE id = 3", "1"},
                           });
}

TEST(ComputedFieldValuesTest, TheVatNumberKeepsLettersAndDigits)
{
    const TCatalogTestDatabase database;
    // The second number consists of separators alone, and the last is NULL. Both must give an
    // empty string like the empty number does, so a query on this field need not treat NULL apart.
    database.Execute("INSERT INTO tb_customers (id, nip) VALUES (1, 'PL 123-456-78-90'), (2, ' - -'), (3, "
                     "''), (4, NULL);");
    ExpectValues(database, {
                               {2550, "FROM tb_customers WHERE id = 1", "PL1234567890"},
                               {2550, "FROM tb_customers WHERE id = 2", ""},
                               {2550, "FROM tb_customers WHERE id = 3", ""},
                               {2550, "FROM tb_customers WHERE id = 4", ""},
                           });
}

TEST(ComputedFieldValuesTest, DocumentCurrenciesAndSettlements)
{
    const TCatalogTestDatabase database;
    // Document 3 asks for recalculation but its second currency is 0, which matches no currency
    // row, so just the base currency is shown. Settlements 1 and 3 share parent_id 1 and differ in
    // parent_type, which shows that the sum must match both columns.
    database.Execute(
        "INSERT INTO tb_currencies (id, iso) VALUES (1, 'PLN'), (2, 'EUR');"
        "INSERT INTO tb_basicdocumentdata (id, base_currency, recalc_currency, recalc_between_currencies)"
        " VALUES (1, 2, 1, 1), (2, 2, 1, 0), (3, 2, 0, 1);"
        "INSERT INTO tb_basicinvoicedata (id) VALUES (1), (2);"
        "INSERT INTO tb_settlements (id, amount, parent_id, parent_type) VALUES (1, 100.0, 1, 22),"
        " (2, -30.0, 1, 22), (3, 5.0, 1, 65);");
    // Invoice 1 sums 100.0 - 30.0 = 70.0 and leaves out the 5.0 of parent type 65. Invoice 2 has
    // no settlements and still gives 0.0, not NULL.
    ExpectValues(database, {
                               {1826, "FROM tb_basicdocumentdata WHERE id = 1", "EUR / PLN"},
                               {1826, "FROM tb_basicdocumentdata WHERE id = 2", "EUR"},
                               {1826, "FROM tb_basicdocumentdata WHERE id = 3", "EUR"},
                               {1827, "FROM tb_basicdocumentdata WHERE id = 1", "1"},
                               {1827, "FROM tb_basicdocumentdata WHERE id = 2", "0"},
                               {2715, "FROM tb_basicinvoicedata WHERE id = 1", "70.0"},
                               {2715, "FROM tb_basicinvoicedata WHERE id = 2", "0.0"},
                           });
}

// A correction's tax is the tax of its state after less that of its state before, each computed
// per rate as an invoice of that state: 10 x 12.35 lowered to 7 x 12.35 at 23 % in mode 1 is
// 19.88 - 28.41 (the net difference alone would give -8.52); 150.00 gross lowered to 105.00 in mode 2
// is 19.63 - 28.05 (-8.41 from the difference); 100.00 moved from 23 % to 8 % is 8.00 - 23.00.
TEST(ComputedFieldValuesTest, ACorrectionsTaxIsItsStateAfterLessItsStateBefore)
{
    // The stored tax_amount is 0 in all the subrecords, so the expected results can come just from
    // calculation. Mode 1 rows carry only a net value and mode 2 rows only a gross value, so
    // reading the wrong column would give zero tax. In the third correction the two sides name
    // products with different rates, so each side must use its own.
    const TCatalogTestDatabase database;
    database.Execute(
        "INSERT INTO tb_products (id, tax_rate) VALUES (1, 23.0), (2, 23.0), (3, 8.0);"
        "INSERT INTO tb_basicinvoicedata (id, calculation_mode) VALUES (1, 1), (2, 2), (3, 1);"
        "INSERT INTO tb_crtinvoices (id, basic_invoice_data) VALUES (1, 1), (2, 2), (3, 3);"
        "INSERT INTO tb_crtsubrecords (id, product, net_value, gross_value, tax_amount) VALUES"
        " (11, 1, 123.5, 0, 0), (12, 2, 86.45, 0, 0), (21, 1, 0, 150.0, 0), (22, 2, 0, 105.0, 0),"
        " (31, 1, 100.0, 0, 0), (32, 3, 100.0, 0, 0);"
        "INSERT INTO tb_crtinvoicerecords (id, invoice, before, after) VALUES (1, 1, 11, 12), (2, 2, 21, 22),"
        " (3, 3, 31, 32);");
    const auto tax = [&](int correction) {
        return std::stod(database.Value(1164, "FROM tb_crtinvoices WHERE id = " + std::to_string(correction)));
    };
    // The tolerance only absorbs binary rounding; it is far below the 0.01 that separates this
    // result from the one based on the net difference.
    EXPECT_NEAR(tax(1), -8.53, 1e-9);
    EXPECT_NEAR(tax(2), -8.42, 1e-9);
    EXPECT_NEAR(tax(3), -15.0, 1e-9);
}

} // namespace
