/*
 * Registers the business types through a once flag, which a throwing Add leaves unset for the next
 * call.
 */
#include "server/catalog/tables/BusinessSchema.h"

#include "server/catalog/tables/BusinessTypeTables.h"
#include "shared/schema/SchemaRegistry.h"

#include <mutex>

namespace Gxserverdatabase {

void RegisterBusinessSchema()
{
    static std::once_flag once;
    std::call_once(once, [] { Kvschema::SchemaRegistry().Add(BusinessTypeTables()); });
}

} // namespace Gxserverdatabase
