#pragma once

// The test suite runs every benchmark once as a smoke test, with KV_BENCH_SMOKE set (see
// CMakeLists.txt). There the data sets and run times shrink, so that the run only shows that each
// benchmark still works; figures come from runs without it.
#include <cstdlib>

namespace BenchSize {

inline bool SmokeRun()
{
    static const bool smoke = std::getenv("KV_BENCH_SMOKE") != nullptr;
    return smoke;
}

// FULL in a measuring run, SMOKE in the smoke run.
template <typename T> T Pick(T full, T smoke)
{
    return SmokeRun() ? smoke : full;
}

// The rows of a benchmark whose argument is its row count: in the smoke run a few, more for a larger
// argument, so that each size still runs.
inline int Rows(long long argument)
{
    return Pick(static_cast<int>(argument), 20 + static_cast<int>(argument / 10000));
}

} // namespace BenchSize
