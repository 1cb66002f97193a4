/*
 * Checks the three catalogs on their own and then the way they are installed, extended by a
 * derived catalog and stacked in scopes. Small derived classes stand in for the business catalogs:
 * some add nothing, so that just the framework's entries remain, and others rename a table and add
 * a table and a field. The expected ids and names are written out as literals, so a changed core
 * declaration shows up here.
 */
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmoserver;

namespace {

// FillCustom is pure virtual in the base, so even a catalog without additions has to override it.
class TCoreTables : public TTablesArray
{
protected:
    void FillCustom() override {}
};

class TCoreFields : public TFieldsArray
{
protected:
    void FillCustom(const TTablesArray&) override {}
};

class TCoreObjects : public TObjectsArray
{
protected:
    void FillCustom() override {}
};

// A business catalog in miniature: it renames a framework table and adds one of its own.
class TBusinessTables : public TTablesArray
{
protected:
    void FillCustom() override
    {
        // FillCore has already entered id 1 as tb_users, and this call replaces that entry.
        AddTable(1, "tb_people", true);
        AddTable(16, "tb_customers", false);
    }
};

class TBusinessFields : public TFieldsArray
{
protected:
    // Works only with a filled table catalog: id 16 must already give "tb_customers" for the field
    // to become "tb_customers.name".
    void FillCustom(const TTablesArray& tables) override { SetField(201, tables.GetTableName(16) + ".name"); }
};

TEST(TablesArrayTest, HoldsTheFrameworkTablesByIdInAscendingOrder)
{
    TCoreTables tables;
    tables.Fill();
    ASSERT_EQ(tables.GetEntryCount(), 9);
    std::vector<std::uint32_t> ids;
    for (int n = 0; n < tables.GetEntryCount(); ++n) {
        const TDBTable* table = tables.GetEntry(n);
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->Core);
        ids.push_back(table->Id);
    }
    // Id 3 has no table, which is why ids up to 10 make nine entries.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
    // Positions run from 0 to 8, so 9 is the first one past the end.
    EXPECT_EQ(tables.GetEntry(9), nullptr);
    EXPECT_EQ(tables.GetEntry(-1), nullptr);
    EXPECT_EQ(tables.GetTableName(2), "tb_objectshistory");
    EXPECT_EQ(tables.GetTableName(10), "tb_memodicts");
    EXPECT_EQ(tables.GetTableName(3), "");
    EXPECT_EQ(tables.GetTableName(513), "");

    // Id 513 is above MaxId and ignored, while 512 is the last valid slot, so the count rises by
    // one, from 9 to 10. Position 9, empty before, now holds table 512.
    tables.AddTable(513, "tb_beyond", false);
    tables.AddTable(512, "tb_last", false);
    EXPECT_EQ(tables.GetEntryCount(), 10);
    EXPECT_EQ(tables.GetTableName(512), "tb_last");
    EXPECT_FALSE(tables.GetEntry(9)->Core);
}

TEST(FieldsArrayTest, NamesTheFrameworkColumnsThroughTheTableCatalog)
{
    TCoreTables tables;
    tables.Fill();
    TCoreFields fields;
    fields.Fill(tables);
    struct TCase
    {
        std::uint32_t id;
        const char* name;
    };
    // The cases cover first and last columns of tables, the unused id 9, the expression field 30,
    // and both sides of the upper limit: 4096 is valid but never set, 4097 lies outside.
    const TCase cases[] = {
        {1, "tb_users.id"},
        {8, "tb_users.password_expiration"},
        {9, ""},
        {14, "tb_objects.sessionid"},
        {15, "tb_objects.lastaccess"},
        {21, "tb_objectshistory.id"},
        {29, "tb_objectshistory.accessed_by"},
        {30,
         "(SELECT (CASE (tb_objectshistory.modification_time > tb_objectshistory.creation_time) WHEN 1 THEN "
         "tb_objectshistory.modification_time ELSE tb_objectshistory.creation_time END))"},
        {65, "tb_history.time"},
        {72, "tb_settings.session_timeout"},
        {155, "tb_sessions.updatedicts"},
        {163, "tb_database.custom_version"},
        {173, "tb_memodicts.value"},
        {911, "tb_sysevents.id"},
        {912, "tb_sysevents.value"},
        {4096, ""},
        {4097, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fields.GetField(c.id), c.name);
    }
    EXPECT_EQ(fields.GetColumnName(2), "login");
    // The cut is made at the first point, which in this expression follows the first
    // tb_objectshistory, so the opening "(SELECT (CASE (" is lost as well.
    EXPECT_EQ(fields.GetColumnName(30),
              "modification_time > tb_objectshistory.creation_time) WHEN 1 THEN "
              "tb_objectshistory.modification_time ELSE tb_objectshistory.creation_time END))");
    EXPECT_EQ(fields.GetColumnName(9), "");

    fields.SetField(4097, "tb_beyond.x");
    EXPECT_EQ(fields.GetField(4097), "");
    // Without a point in the text, GetColumnName returns it whole.
    fields.SetField(4096, "COUNT(*)");
    EXPECT_EQ(fields.GetColumnName(4096), "COUNT(*)");
}

TEST(FieldsArrayTest, FieldNamesFollowTheTableNamesOfTheFilledCatalog)
{
    TBusinessTables tables;
    tables.Fill();
    TBusinessFields fields;
    fields.Fill(tables);
    // The rename of table 1 happened while the tables were filled, before the fields were, so even
    // a framework column carries the new name.
    EXPECT_EQ(fields.GetField(2), "tb_people.login");
    EXPECT_EQ(fields.GetField(201), "tb_customers.name");
}

TEST(ObjectsArrayTest, HoldsTheFrameworkTypesAndFindsTheTypeOfATable)
{
    TCoreObjects objects;
    objects.Fill();
    ASSERT_EQ(objects.GetEntryCount(), 9);
    EXPECT_EQ(objects.GetEntry(objects.GetEntryCount()), nullptr);
    // Type ids and table ids differ: the last framework type is 11, and its main table is 10.
    EXPECT_EQ(objects.GetEntry(8)->Id, 11u);
    EXPECT_EQ(objects.GetEntry(8)->MainTable, 10u);

    const TDBObject* history = objects.GetObject(3);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->MainTable, 4u);
    EXPECT_EQ(history->DirItemsTable, 0u);
    EXPECT_TRUE(history->Fields.IsEmpty());
    EXPECT_FALSE(history->FirstChangeFlag || history->SecondChangeFlag);
    EXPECT_EQ(objects.GetObject(7), nullptr);
    EXPECT_EQ(objects.GetObject(513), nullptr);

    // Compares pointers: both lookups return the catalog's own entry, not a copy.
    EXPECT_EQ(objects.FindObjectOfTable(4), history);
    EXPECT_EQ(objects.FindObjectOfTable(3), nullptr);

    TDBFieldSet fields;
    fields.Include(201);
    // Type 20 fills an empty slot and is kept; 513 is beyond the limit and dropped, so the count
    // goes from 9 to 10.
    objects.AddObject(20, 16, 17, fields, true, false);
    objects.AddObject(513, 16, 0, fields, false, false);
    EXPECT_EQ(objects.GetEntryCount(), 10);
    const TDBObject* customer = objects.GetObject(20);
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(customer->Fields.Contains(201));
    EXPECT_EQ(customer->DirItemsTable, 17u);
    EXPECT_TRUE(customer->FirstChangeFlag);
    EXPECT_FALSE(customer->SecondChangeFlag);
}

// No other test of this program installs the process's catalogs: the databases' scopes do.
TEST(SchemaCatalogsTest, AreInstalledFilledOnceAndThenOnlyRead)
{
    // The process's set cannot be removed again, so it stays installed for whatever runs later in
    // this process.
    EXPECT_TRUE(InstallSchemaCatalogs(std::make_unique<TBusinessTables>(),
                                      std::make_unique<TBusinessFields>(), std::make_unique<TCoreObjects>()));
    EXPECT_EQ(GetTablesArray().GetTableName(16), "tb_customers");
    EXPECT_EQ(GetFieldsArray().GetField(201), "tb_customers.name");
    EXPECT_EQ(GetObjectsArray().GetObject(11)->MainTable, 10u);

    EXPECT_FALSE(InstallSchemaCatalogs(std::make_unique<TCoreTables>(), std::make_unique<TCoreFields>(),
                                       std::make_unique<TCoreObjects>()));
    // The refused catalogs would have named table 1 tb_users; tb_people shows that the first set
    // stayed.
    EXPECT_EQ(GetTablesArray().GetTableName(1), "tb_people");
}

// A scope's catalogs are in use while it lives, the newest scope's before an older one's and the
// process's; a scope that ends out of order leaves the newest of the others in use.
TEST(SchemaCatalogsTest, ScopesAreInUseWhileTheyLiveNewestFirst)
{
    // Held by pointer so that reset can end the scope before newer ones, which plain local
    // variables would not allow.
    auto business = std::make_unique<TSchemaCatalogsScope>(std::make_unique<TBusinessTables>(),
                                                           std::make_unique<TBusinessFields>(),
                                                           std::make_unique<TCoreObjects>());
    EXPECT_EQ(GetTablesArray().GetTableName(16), "tb_customers");
    {
        const TSchemaCatalogsScope core(std::make_unique<TCoreTables>(), std::make_unique<TCoreFields>(),
                                        std::make_unique<TCoreObjects>());
        // The core scope replaces the older set as a whole: table 16 is not looked up in the
        // catalogs beneath it.
        EXPECT_EQ(GetTablesArray().GetTableName(16), "");
        auto second = std::make_unique<TSchemaCatalogsScope>(std::make_unique<TBusinessTables>(),
                                                             std::make_unique<TBusinessFields>(),
                                                             std::make_unique<TCoreObjects>());
        EXPECT_EQ(GetFieldsArray().GetField(201), "tb_customers.name");
        // Ends the oldest of three scopes. The newest is still last in the list, so the catalogs
        // in use do not change.
        business.reset();
        EXPECT_EQ(GetFieldsArray().GetField(201), "tb_customers.name");
        // Now the core scope is the only one left, and table 16 has no name again.
        second.reset();
        EXPECT_EQ(GetTablesArray().GetTableName(16), "");
    }
}

} // namespace
