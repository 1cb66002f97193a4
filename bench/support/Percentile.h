#pragma once

// The share-th value of the sorted values (share 1 gives the largest); 0 for none. Header only.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace BenchSupport {

inline double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

} // namespace BenchSupport
