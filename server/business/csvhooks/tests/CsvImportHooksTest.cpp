// The business rules of CSV imports of products and customers, and the removal of rows that name
// one product or customer twice, over HTTP.
#include "testsupport/business/GxObjectRequests.h"

#include <gtest/gtest.h>

namespace {

using namespace GxObjectTest;

// Sends whole imports to the server and reads the tables afterwards, so the hooks are tested
// together with the importer that calls them. A successful import answers with the number of
// objects stored.
class CsvImport : public GxObjectFixture
{
protected:
    // Action 15 with ";" between fields and "," in numbers.
    std::vector<std::string> Import(int typeId, int mode, const std::string& columns, const std::string& lines)
    {
        // Columns and lines are encoded because they hold semicolons, line breaks and Polish
        // letters; %3B and %2C are the two separators in the same encoding.
        return Request(ServerTest::ActionForm(Protocol::ActionImportCsv) + "&sessionid=" + FSessionId +
                       "&objecttype=" + std::to_string(typeId) + "&csvimportmode=" + std::to_string(mode) +
                       "&columns=" + Velmocommons::EncodeHttpPost(columns) +
                       "&csvfieldseparator=%3B&csvdecimalseparator=%2C&csvdata=" + Velmocommons::EncodeHttpPost(lines));
    }
    std::vector<std::string> Products() const
    {
        return Rows("SELECT name || '|' || net_price || '|' || gross_price || '|' || tax_rate || '|' || "
                    "price_resolution || '|' || calc_by FROM tb_products ORDER BY id");
    }
    std::vector<std::string> Names(const std::string& table) const
    {
        return Rows("SELECT name FROM " + table + " ORDER BY id");
    }
};

TEST_F(CsvImport, ProductsInStockAreOnlyAddedTo)
{
    // The product needs a row in both other tables, as the check looks for one that is in the
    // dictionary and in stock.
    Sql("INSERT INTO tb_products (id, name) VALUES (1, 'Kołek');"
        "INSERT INTO tb_productsdiritems (object) VALUES (1);"
        "INSERT INTO tb_stockitems (product_id) VALUES (1);");
    for (const int mode : {1, 3, 4}) {
        EXPECT_TRUE(IsFailure(Import(17, mode, "462;464", "Wkręt;szt"), 104)) << mode;
    }
    // The refusal comes before anything is stored, so the first product is still alone.
    EXPECT_EQ(Names("tb_products"), (std::vector<std::string>{"Kołek"}));
    EXPECT_EQ(Import(17, 2, "462;464", "Wkręt;szt"), (std::vector<std::string>{"1"}));
    // The dictionary row stays; with the stock row gone, mode 4 is allowed.
    Sql("DELETE FROM tb_stockitems");
    EXPECT_EQ(Import(17, 4, "462;464", "Klin;szt"), (std::vector<std::string>{"1"}));
}

TEST_F(CsvImport, PricesKeepTheirDecimalsAndTheColumnsDecideTheBasis)
{
    const struct {
        const char* columns;
        const char* line;
        const char* stored; // price_resolution|calc_by|tax_rate
    } cases[] = {
        {"462;464;466", "A;szt;12,345", "4|1|0.0"},
        {"462;464;466", "B;szt;12,34", "2|1|0.0"},
        {"462;464;466", "C;szt;12", "2|1|0.0"},
        {"462;464;466", "D;szt;12.345", "2|1|0.0"},
        {"462;464;467", "E;szt;24,6", "2|2|0.0"},
        {"462;464;466;467", "F;szt;10,00;12,30", "2|2|0.0"},
        {"462;464;466;467;468", "G;szt;10,00;12,30;0,23", "2|1|23.0"},
        {"462;464;466;467;468", "H;szt;10,00;12,31;0,23", "2|2|23.0"},
        {"462;464;468", "I;szt;-1", "0|2|-1.0"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the query below finds one row.
        Sql("DELETE FROM tb_products");
        ASSERT_EQ(Import(17, 2, c.columns, c.line), (std::vector<std::string>{"1"})) << c.line;
        EXPECT_EQ(Value("SELECT price_resolution || '|' || calc_by || '|' || tax_rate FROM tb_products"), c.stored)
            << c.line;
    }
}

TEST_F(CsvImport, TheDependentPriceFollowsTheBasis)
{
    // No gross column, so the net price is the basis. The rate has to be 23 before the row is
    // recalculated; with 0.23 the gross price would not reach 12.3.
    ASSERT_EQ(Import(17, 2, "462;464;466;468", "A;szt;10,00;0,23"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Value("SELECT net_price || '|' || gross_price FROM tb_products"), "10.0|12.3");
}

TEST_F(CsvImport, ReceiverAndPayerColumnsFillTheRecipientsOnly)
{
    ASSERT_EQ(Import(16, 2, "422;2545;2546;2548", "Hurtownia;Płatnik SA;Długa 1;1"), (std::vector<std::string>{"1"}));
    // The payer is a row of tb_customers too, so the dictionary condition picks out the imported
    // customer. Its address must be empty, as the address column was the payer's. IFNULL is needed
    // because joining text with NULL gives NULL.
    EXPECT_EQ(Rows("SELECT c.name || '|' || IFNULL(c.address, '') FROM tb_customers c WHERE EXISTS "
                   "(SELECT * FROM tb_customersdiritems d WHERE d.object = c.id)"),
              (std::vector<std::string>{"Hurtownia|"}));
    // One row is expected: no receiver column was sent, so no receiver may appear.
    EXPECT_EQ(Rows("SELECT r.type || '|' || r.use || '|' || p.name || '|' || p.address FROM tb_actualrecipients r "
                   "JOIN tb_customers p ON p.id = r.recipient"),
              (std::vector<std::string>{"2|1|Płatnik SA|Długa 1"}));
}

TEST_F(CsvImport, APriceColumnOnACustomerIsRefused)
{
    // The name cell comes first and is fine; the price cell then ends the import with 87, and the
    // customer begun before it must not be stored.
    EXPECT_TRUE(IsFailure(Import(16, 2, "422;466", "Hurtownia;12,00"), 87));
    EXPECT_TRUE(Names("tb_customers").empty());
}

TEST_F(CsvImport, RowsNamingOneProductTwiceImportItOnce)
{
    const std::string lines = "Kołek;szt;\r\nKOŁEK;kg;\r\nWkręt;szt;W-1\r\nŚruba;szt;w-1\r\nKlin;szt;\r\nKlin 2;szt;";
    ASSERT_EQ(Import(17, 2, "462;464;472", lines), (std::vector<std::string>{"4"}));
    EXPECT_EQ(Names("tb_products"), (std::vector<std::string>{"Kołek", "Wkręt", "Klin", "Klin 2"}));
    // The unit comes from the first line; the "kg" of the dropped one must not replace it.
    EXPECT_EQ(Value("SELECT unit_type FROM tb_products WHERE name = 'Kołek'"), "szt");
}

TEST_F(CsvImport, RowsNamingOneCustomerTwiceImportItOnce)
{
    const std::string lines = "Alfa;526-000-12-46;\r\n"
                              "Beta;5260001246;\r\n"    // the same NIP
                              "Alfa;;\r\n"              // no NIP: never the same as one with a NIP
                              "Gamma;;44051401359\r\n"
                              "Delta;;44051401359\r\n"  // the same PESEL
                              "omega;;\r\n"
                              "OMEGA;;";                // the same name without NIP and PESEL
    // Seven lines lose the second, fifth and seventh. The NIP matches although one is written with
    // dashes, and the second Alfa stays despite its equal name.
    ASSERT_EQ(Import(16, 2, "422;424;432", lines), (std::vector<std::string>{"4"}));
    EXPECT_EQ(Names("tb_customers"), (std::vector<std::string>{"Alfa", "Alfa", "Gamma", "omega"}));
}

} // namespace
