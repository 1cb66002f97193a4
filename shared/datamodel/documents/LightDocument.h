#pragma once

// A light document is a list row: its id columns without its header levels. What the header levels
// hold cannot be asked of it, and it says so instead of following a link that is not there.

#include "shared/foundation/application/Exceptions.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

class ELightDocument : public Velmocommons::Exception
{
public:
    explicit ELightDocument(std::uint16_t typeId)
        : Exception("A light document (type " + std::to_string(typeId) +
                    ") has no header: load the whole document for this operation.")
    {
    }
};

// The level of a document of the type; ELightDocument when it has none.
template <typename Level> Level& RequireLevel(Level* level, std::uint16_t typeId)
{
    if (level == nullptr)
        throw ELightDocument(typeId);
    return *level;
}

} // namespace Gxdataspace
