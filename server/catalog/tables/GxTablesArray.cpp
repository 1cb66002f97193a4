#include "server/catalog/tables/GxTablesArray.h"

#include "server/catalog/tables/BusinessSchema.h"
#include "server/catalog/tables/BusinessTypeTables.h"

namespace Gxserverdatabase {

void TGxTablesArray::FillCustom()
{
    // The schema registry then lists the same business tables as this catalog.
    RegisterBusinessSchema();
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        AddTypeTable(table, false);
    }
}

} // namespace Gxserverdatabase
