/*
 * Checks that the registry starts with the core tables, takes in tables of another area and
 * refuses repeated ids without changing. Most tests build their own TSchemaRegistry rather than
 * use the process-wide one, so what one registers does not reach the next.
 */
#include "shared/schema/SchemaRegistry.h"
#include "shared/schema/CoreSchemaTables.h"

#include <gtest/gtest.h>

#include <set>

using namespace Kvschema;

namespace {

// The ids 201, 202 and 16 are free in the core tables, so registering this table succeeds.
constexpr TColumnDef CustomerColumns[] = {{201, "id", "integer", ""}, {202, "name", "varchar(128)", "V2"}};
constexpr TTypeTable Customers[] = {{16, 16, "tb_customers", CustomerColumns}};

TEST(SchemaRegistryTest, StartsWithTheCoreTablesEachIdOnce)
{
    const TSchemaRegistry registry;
    ASSERT_EQ(registry.Tables().size(), Core::Tables.size());
    std::set<std::uint32_t> fields;
    for (const TTypeTable& table : registry.Tables()) {
        // Has to come before front(), which is undefined on an empty span.
        ASSERT_FALSE(table.Columns.empty());
        EXPECT_EQ(table.Columns.front().Name, "id") << table.Table;
        for (const TColumnDef& column : table.Columns) {
            EXPECT_TRUE(fields.insert(column.Id).second) << column.Id;
        }
    }
    EXPECT_EQ(registry.FindType(2)->Table, "tb_objectshistory");
    EXPECT_EQ(registry.FindType(11)->Table, "tb_memodicts");
    // 7 lies in a gap of the core type ids.
    EXPECT_EQ(registry.FindType(7), nullptr);
}

TEST(SchemaRegistryTest, AnotherAreaAddsItsTypes)
{
    TSchemaRegistry registry;
    registry.Add(Customers);
    ASSERT_NE(registry.FindType(16), nullptr);
    EXPECT_EQ(ColumnId(*registry.FindType(16), "name"), 202u);
    EXPECT_EQ(registry.Tables().size(), Core::Tables.size() + 1);
}

TEST(SchemaRegistryTest, RefusesARepeatedIdAndKeepsWhatItHad)
{
    // Field id 2 already belongs to the login column of tb_users; the different column name does
    // not help, because only ids are compared.
    static constexpr TColumnDef UserClash[] = {{301, "id", "integer", ""}, {2, "login2", "text", ""}};
    static constexpr TColumnDef Fresh[] = {{401, "id", "integer", ""}};
    struct TCase
    {
        const char* what;
        TTypeTable table;
    };
    // Each row repeats just one kind of id and uses free numbers for the rest, so a refusal can be
    // put down to that kind.
    const TCase cases[] = {
        {"type id", {1, 40, "tb_a", Fresh}},
        {"table id", {40, 1, "tb_a", Fresh}},
        {"field id", {40, 40, "tb_a", UserClash}},
    };
    for (const TCase& test : cases) {
        // A new registry for each row keeps the expected size at the core count.
        TSchemaRegistry registry;
        const TTypeTable tables[] = {test.table};
        EXPECT_THROW(registry.Add(tables), std::invalid_argument) << test.what;
        EXPECT_EQ(registry.Tables().size(), Core::Tables.size()) << test.what;
    }
    TSchemaRegistry registry;
    registry.Add(Customers);
    EXPECT_THROW(registry.Add(Customers), std::invalid_argument);
}

TEST(SchemaRegistryTest, ColumnIdFindsDeclaredColumnsOnly)
{
    // In a constant expression the lookup is done by the compiler, and an undeclared name would
    // not compile; the same lookup at run time throws, as the last line shows.
    static_assert(ColumnId(Core::Sessions, "updatedicts") == 155);
    EXPECT_EQ(ColumnId(Core::ObjectsHistory, "accessed_by"), 29u);
    EXPECT_THROW(ColumnId(Core::Users, "no_such_column"), std::out_of_range);
}

} // namespace
