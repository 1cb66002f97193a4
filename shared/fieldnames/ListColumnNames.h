#pragma once

// The list columns that no table and no computed field holds (an invoice level's totals) go by their
// caption keys (CaptionKeys.h); these few have none, their queries give the caption. Constant data.
#include <cstdint>
#include <string_view>

namespace Fieldnames {

struct TListColumnName
{
    std::uint32_t Id;
    std::string_view Name;
};

inline constexpr TListColumnName UncaptionedListColumns[] = {
    {2549, "CUSTOMER_RELATION"},
};

} // namespace Fieldnames
