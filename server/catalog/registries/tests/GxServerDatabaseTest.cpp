// The business catalogs installed as the process's: built whole, once, and read through the
// accessors.
#include "server/catalog/registries/GxServerDatabase.h"

#include <gtest/gtest.h>

using namespace Gxserverdatabase;

namespace {

// The catalogs are the process's, and other tests of the program install them too: whichever
// installs first, a later installation installs nothing and keeps them.
TEST(GxServerDatabaseTest, InstallsTheThreeCatalogsOnce)
{
    InstallBusinessCatalogs();
    const Velmoserver::TTablesArray& tables = GetGxTablesArray();
    const Velmoserver::TFieldsArray& fields = GetGxFieldsArray();
    const Velmoserver::TObjectsArray& objects = GetGxObjectsArray();
    EXPECT_EQ(tables.GetTableName(16), "tb_customers");
    EXPECT_EQ(fields.GetField(421), "tb_customers.id");
    EXPECT_EQ(fields.GetField(2550), "FILTERVATNUMBER(tb_customers.nip)");
    EXPECT_EQ(objects.GetEntryCount(), 106);

    EXPECT_FALSE(InstallBusinessCatalogs());
    EXPECT_EQ(&GetGxTablesArray(), &tables);
    EXPECT_EQ(&GetGxFieldsArray(), &fields);
    EXPECT_EQ(&GetGxObjectsArray(), &objects);
}

} // namespace
