#pragma once

#include "shared/datamodel/core/TableDataObject.h"

#include <cstdint>

namespace Gxdataspace {

// A table class on TBasicDataObject with its own type id. The light flag is taken for the factory's
// sake; a class that owns parts reads it in its own constructor.
template <std::uint16_t Id, const auto& Table> class TTableObject : public TTableDataObject<Table>
{
public:
    static constexpr std::uint16_t TypeId = Id;

    explicit TTableObject(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                          bool /*light*/ = false, bool referential = false)
        : TTableDataObject<Table>(Id, owner, linkColumn, referential)
    {
    }
};

} // namespace Gxdataspace
