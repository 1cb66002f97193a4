#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Gxdataspace {

// Appends a row's product name to a list of names; with unique a name already listed is skipped.
inline void AppendProductName(std::vector<std::string>& names, std::string name, bool unique)
{
    if (!unique || std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}

} // namespace Gxdataspace
