#include "server/business/stock/tests/StockLookupSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace StockTest;

const std::vector<std::string> InvalidSearchRequest{"FAIL", "7", "Invalid request."};
const std::string NotFound = "0;0;0.000000;";

class ProductSearch : public StockLookupFixture
{
protected:
    void SetUp() override
    {
        StockLookupFixture::SetUp();
        Sql("INSERT INTO tb_products (id, name, tax_rate, fiscal, fiscal_name) VALUES "
            "(1, 'chleb', 8, 1, 'Chleb'), (2, 'Mleko łaciate', 23, 0, 'Mle;ko'), (3, 'ser', 5, 1, 'Ser'), "
            "(4, 'O''Brien', 0.5, 1, 'OB')");
        Sql("INSERT INTO tb_productsdiritems (object) VALUES (1), (2), (4)");
    }

    std::vector<std::string> Search(const std::string& names)
    {
        return Extended(TExtendedAction::FindProductsByName, ProductNames(names));
    }
};

TEST_F(ProductSearch, EachNameGetsOneLineInOrder)
{
    EXPECT_EQ(Search("Chleb\r\n  MLEKO ŁACIATE \r\nnone"),
              (std::vector<std::string>{"1;1;8.000000;Chleb", "2;0;23.000000;Mle;ko", NotFound}));
    EXPECT_EQ(Search("a\r\n\r\nchleb"), (std::vector<std::string>{NotFound, NotFound, "1;1;8.000000;Chleb"}));
    EXPECT_EQ(Search("chleb\r\n"), (std::vector<std::string>{"1;1;8.000000;Chleb"}));
    EXPECT_EQ(Search("chleb\rmleko łaciate"),
              (std::vector<std::string>{"1;1;8.000000;Chleb", "2;0;23.000000;Mle;ko"}));
}

TEST_F(ProductSearch, ALoneLineFeedIsPartOfTheName)
{
    EXPECT_EQ(Search("chleb\nser"), (std::vector<std::string>{NotFound}));
}

TEST_F(ProductSearch, OnlyDictionaryProductsAreFound)
{
    EXPECT_EQ(Search("ser"), (std::vector<std::string>{NotFound}));
}

TEST_F(ProductSearch, QuotesInNamesAreMatchedLiterally)
{
    EXPECT_EQ(Search("o'brien\r\n' OR 1=1 --"), (std::vector<std::string>{"4;1;0.500000;OB", NotFound}));
}

TEST_F(ProductSearch, MissingOrUnreadableNamesAreInvalid)
{
    EXPECT_EQ(Extended(TExtendedAction::FindProductsByName), InvalidSearchRequest);
    EXPECT_EQ(Extended(TExtendedAction::FindProductsByName, "&productnames=%21%21%21"), InvalidSearchRequest);
    EXPECT_EQ(Extended(TExtendedAction::FindProductsByName, "&productnames="), std::vector<std::string>{""});
}

} // namespace
