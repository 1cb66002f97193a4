#pragma once

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Gxdataspace {

// The business layer's object factory: creates every business class from its type id (the id of
// its table) and ranks the GX data-version tags for the data core's stream reader. One static
// instance serves the process; it is registered as the program's at start-up (RegisterDataModel)
// before any business object is created, and only read afterwards, so any thread may create objects.
class TGxDataObjectFactory : public Datacore::TDataObjectFactory
{
public:
    // A new object with no owner, link column 0, id 0, not referential; a light object (flag set)
    // has its properties but none of its owned sub-objects and lists. Null for an id the business
    // model has no class for (the data core's own types among them).
    std::unique_ptr<Datacore::TBasicDataObject> CreateObject(unsigned typeId, bool light) override;
    bool IsDataVersionAtLeast(std::string_view requiredVersion, std::string_view availableVersion) override;
    // One of the 37 GX data versions.
    bool IsKnownDataVersion(std::string_view version) override;
};

// The process-wide instance (never null).
TGxDataObjectFactory& DataObjectFactory();

// The lists the data core caches: 90 the statutory interest rates, 105 the customer assistants;
// each new, empty, without an owner. Null for any other list type.
std::unique_ptr<Datacore::TBasicObjectList> CreatePublicList(std::uint32_t listType);

// Registers the factory with the data core (RegisterDataObjectFactory), which makes it the
// program's, and the list factory behind its list caches. Call at start-up before other threads
// run; again changes nothing.
void RegisterDataModel();

} // namespace Gxdataspace
