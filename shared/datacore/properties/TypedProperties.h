#pragma once

#include "shared/datacore/properties/BlobProperty.h"
#include "shared/datacore/properties/DateProperties.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datacore/properties/StringProperties.h"

#include <cstdint>

namespace Datacore {

// A property of the kind of a type code (1 Boolean ... 14 Word), with the kind's empty value and
// empty data-version tags, attached to the owner; null for a code that names no kind. For objects
// built from XML, whose property container owns what it holds.
TObjectProperty* CreatePropertyOfType(std::int32_t typeCode, TBasicDataObject& owner, std::uint16_t columnId);

} // namespace Datacore
