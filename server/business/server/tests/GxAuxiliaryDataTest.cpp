// The product dictionary links recomputed by the auxiliary data update, case by case on a database
// at the newest schema.
#include "server/business/server/tests/GxTestServer.h"
#include "server/framework/db/DatabaseErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TProduct
{
    std::string Name;
    int DirectoryPosition; // 1, 2, ...: the order of its directory row; 0: not in the directory
    int StaleRef;          // dictionary_ref before the update
    int ExpectedRef;       // the product number (1-based) it must point to; 0 for none
};

struct TAuxiliaryCase
{
    const char* Title;
    std::vector<TProduct> Products;
    bool DanglingDirectoryRow; // a directory row naming a product that is gone
};

// Products are inserted in list order and get the ids 1, 2, 3, which is why ExpectedRef can name
// one by its place. In TheLaterDictionaryProductWins, KLEJ (id 2) enters the directory first and
// Klej (id 1) second, so klej must point to 1. The products in the directory expect 0 for
// themselves.
const TAuxiliaryCase AuxiliaryCases[] = {
    {"PolishLettersIgnoreCase",
     {{"Śruba M6", 1, 0, 0}, {"śruba m6", 0, 0, 1}, {"ŚRUBA M6", 0, 0, 1}, {"Śruba M8", 0, 0, 0}},
     false},
    {"TheLaterDictionaryProductWins",
     {{"Klej", 2, 0, 0}, {"KLEJ", 1, 0, 0}, {"klej", 0, 0, 1}},
     false},
    {"ADanglingDirectoryRowIsIgnored", {{"Farba", 0, 0, 0}, {"Farba biała", 1, 0, 0}}, true},
    {"AStaleLinkIsCleared", {{"Wkręt", 1, 0, 0}, {"Gwóźdź", 0, 1, 0}, {"wkręt", 0, 3, 1}}, false},
    {"EmptyNamesMatch", {{"", 1, 0, 0}, {"", 0, 0, 1}, {"x", 0, 0, 0}}, false},
    {"AnEmptyDirectoryClearsEveryLink", {{"A", 0, 2, 0}, {"a", 0, 1, 0}}, false},
};

class GxAuxiliaryData : public testing::TestWithParam<TAuxiliaryCase>
{
};

TEST_P(GxAuxiliaryData, LinksEachOtherProductToTheDictionaryProductOfItsName)
{
    const TAuxiliaryCase& test = GetParam();
    Gxtesting::TGxSchemaFixture fixture("gxauxiliary");
    fixture.Upgrade("");
    auto& connection = fixture.Connection();
    const std::size_t count = test.Products.size();
    for (const TProduct& product : test.Products) {
        connection.Execute("INSERT INTO tb_products (name, dictionary_ref) VALUES (?1, ?2)",
                           {product.Name, std::int64_t{product.StaleRef}});
    }
    // The outer loop runs over the positions, so the directory rows are inserted in ascending
    // DirectoryPosition whatever the order of the products. A position above the number of
    // products would never be inserted.
    for (std::size_t position = 1; position <= count; ++position) {
        for (std::size_t i = 0; i < count; ++i) {
            if (test.Products[i].DirectoryPosition == static_cast<int>(position)) {
                connection.Execute("INSERT INTO tb_productsdiritems (object) VALUES (?1)",
                                   {static_cast<std::int64_t>(i + 1)});
            }
        }
    }
    // Deleting the product leaves its directory row naming nothing. It was called 'farba', the
    // lower-case form of product 1, whose link must still end as 0.
    if (test.DanglingDirectoryRow) {
        connection.Execute("INSERT INTO tb_productsdiritems (object) VALUES (999)");
        connection.Execute("INSERT INTO tb_products (id, name) VALUES (999, 'farba')");
        connection.Execute("DELETE FROM tb_products WHERE id = 999");
    }

    fixture.Server().UpdateAuxiliaryData(connection);

    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(fixture.Query("SELECT dictionary_ref FROM tb_products WHERE id = " + std::to_string(i + 1)),
                  std::to_string(test.Products[i].ExpectedRef))
            << "product " << i + 1 << " '" << test.Products[i].Name << "'";
    }
}

// The title becomes part of the test's name, so GoogleTest needs it unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(AuxiliaryCases, GxAuxiliaryData, testing::ValuesIn(AuxiliaryCases),
                         [](const testing::TestParamInfo<TAuxiliaryCase>& tested) { return tested.param.Title; });

// The table is dropped after the upgrade, so the update meets an otherwise complete schema. It
// must raise an error and not take the missing table for an empty directory, which would clear the
// links.
TEST(GxAuxiliaryDataFailure, AMissingTableRaisesADatabaseError)
{
    Gxtesting::TGxSchemaFixture fixture("gxauxiliary");
    fixture.Upgrade("");
    fixture.Connection().Execute("DROP TABLE tb_productsdiritems");
    EXPECT_THROW(fixture.Server().UpdateAuxiliaryData(fixture.Connection()), Velmoserver::EServerDatabaseError);
}

} // namespace
