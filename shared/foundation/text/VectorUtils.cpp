#include "shared/foundation/text/VectorUtils.h"

#include <array>

namespace Velmocommons {

double MaxOfVector(std::span<const double> values)
{
    if (values.empty())
        return 0;
    double result = values.front();
    for (double value : values.subspan(1))
        if (value > result)
            result = value;
    return result;
}

double MaxOfTwo(double a, double b)
{
    const std::array<double, 2> values{a, b};
    return MaxOfVector(values);
}

} // namespace Velmocommons
