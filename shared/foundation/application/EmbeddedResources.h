#pragma once

#include <span>
#include <string_view>

namespace Velmocommons {

// A file built into the program; its name is the file's base name.
struct EmbeddedResource
{
    std::string_view name;
    std::string_view bytes;
};

// Every resource of the program, in name order.
std::span<const EmbeddedResource> EmbeddedResources();

} // namespace Velmocommons
