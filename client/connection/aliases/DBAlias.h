#pragma once

#include <cstdint>
#include <string>

namespace Network {

// The caption (in the client's language) of one database column, predefined query or object type.
struct TDBAlias
{
    std::int32_t Id = 0;
    std::string Value;
};

} // namespace Network
