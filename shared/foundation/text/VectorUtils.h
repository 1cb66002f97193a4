#pragma once

#include <span>

namespace Velmocommons {

// The largest value; 0 for no values.
double MaxOfVector(std::span<const double> values);
double MaxOfTwo(double a, double b);

} // namespace Velmocommons
