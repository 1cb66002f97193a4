#pragma once

#include "shared/vatentities/VatRegisterEntity.h"
#include "shared/vatentities/VatRegisterList.h"

namespace Vatentities {

// The register subjects of one search, owned by the list.
class TVatRegisterEntitiesList : public TVatRegisterList<TVatRegisterEntity>
{
public:
    // One entity per array item, in order, appended after the present ones when append is set,
    // else after clearing the list. A null or non-array value adds none.
    virtual void ReadJson(const json_t* array, bool append);
    // A new empty entity at the end.
    virtual TVatRegisterEntity* AddNew() { return Append(); }
    // "[", each entity's lines with "," between two, "]".
    virtual void WriteJson(std::vector<std::string>& lines) const { WriteItemLines(lines); }
};

} // namespace Vatentities
