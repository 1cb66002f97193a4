#pragma once

// The link columns: a document row's column that holds the id of one of its part rows. Several
// tables carry the same column under one field id, so its field text is the bare column name and a
// computed field qualifies it with its own table. Constant data, read from any thread.
#include <cstdint>
#include <span>
#include <string_view>

namespace Gxserverdatabase {

struct TLinkField
{
    std::uint32_t Id;
    std::string_view Column;
    std::span<const std::uint32_t> Carriers; // table ids of the tables that have the column
};

std::span<const TLinkField> LinkFields();

} // namespace Gxserverdatabase
