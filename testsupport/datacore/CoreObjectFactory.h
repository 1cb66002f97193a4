#pragma once

// The data object factory of the framework's own object types: the user (type 1), whose record
// gives a session its rights. Tests derive from it to add their own types.
#include "shared/datacore/objects/DataObjectFactory.h"

#include <memory>
#include <string_view>

namespace TestSupport {

class TCoreObjectFactory : public Datacore::TDataObjectFactory
{
public:
    std::unique_ptr<Datacore::TBasicDataObject> CreateObject(unsigned typeId, bool referential) override;
    bool IsDataVersionAtLeast(std::string_view required, std::string_view available) override;
    bool IsKnownDataVersion(std::string_view version) override;
};

} // namespace TestSupport
