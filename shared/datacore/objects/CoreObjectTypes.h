#pragma once

#include <memory>

namespace Datacore {

class TBasicDataObject;

// The data core's own object types, which it creates before asking the business factory: each
// with no owner, link column 0 and not referential. Null for any other type id, among them the
// user (1) and settings (5) bases, whose subclasses only the business data model knows.
std::unique_ptr<TBasicDataObject> CreateCoreObjectType(unsigned typeId);

} // namespace Datacore
