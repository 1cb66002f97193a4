// The business table catalog: the framework's nine tables and the 97 business tables by id, and the
// business types in the schema registry afterwards.
#include "server/catalog/tables/GxTablesArray.h"

#include "shared/schema/SchemaRegistry.h"

#include <gtest/gtest.h>

using namespace Gxserverdatabase;

namespace {

TEST(GxTablesArrayTest, NamesTheCoreAndBusinessTablesById)
{
    TGxTablesArray tables;
    tables.Fill();
    // Nine framework tables and 97 business tables.
    EXPECT_EQ(tables.GetEntryCount(), 106);
    EXPECT_EQ(tables.GetEntry(0)->Name, "tb_users");
    EXPECT_TRUE(tables.GetEntry(0)->Core);
    // Entries stand in the order they were added: indexes 0 to 8 are the framework's, 9 is the
    // first business table and 105 the last.
    EXPECT_EQ(tables.GetEntry(9)->Name, "tb_customers");
    EXPECT_FALSE(tables.GetEntry(9)->Core);
    EXPECT_EQ(tables.GetEntry(105)->Name, "tb_bankaccounts");
    EXPECT_EQ(tables.GetEntry(106), nullptr);
    struct TCase
    {
        std::uint32_t id;
        const char* name;
    };
    // Ids with a table, then ids without one: 3, 21 and 104 are gaps, 123 and 513 lie past the
    // last. Those give an empty name.
    const TCase cases[] = {{16, "tb_customers"},
                           {17, "tb_products"},
                           {74, "tb_stockitems"},
                           {105, "tb_customerassistants"},
                           {122, "tb_bankaccounts"},
                           {10, "tb_memodicts"},
                           {3, ""},
                           {21, ""},
                           {104, ""},
                           {123, ""},
                           {513, ""}};
    for (const TCase& c : cases) {
        EXPECT_EQ(tables.GetTableName(c.id), c.name) << c.id;
    }
    // 512 is the highest id the catalog takes: 513 is ignored, so the count goes from 106 to 107
    // and not to 108.
    tables.AddTable(512, "tb_last", false);
    tables.AddTable(513, "tb_beyond", false);
    EXPECT_EQ(tables.GetTableName(512), "tb_last");
    EXPECT_EQ(tables.GetEntryCount(), 107);
}

TEST(GxTablesArrayTest, TheSchemaRegistryListsTheBusinessTypesOnce)
{
    // Each Fill asks for the registration, but only the first in the process adds the types.
    TGxTablesArray first;
    first.Fill();
    TGxTablesArray second;
    second.Fill();
    const Kvschema::TSchemaRegistry& registry = Kvschema::SchemaRegistry();
    EXPECT_EQ(registry.Tables().size(), 9u + 97u);
    const Kvschema::TTypeTable* customers = registry.FindType(16);
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(customers->Table, "tb_customers");
    EXPECT_EQ(Kvschema::ColumnId(*customers, "nip"), 424u);
    // The id column counts, the link columns do not.
    EXPECT_EQ(customers->Columns.size(), 35u);
}

} // namespace
