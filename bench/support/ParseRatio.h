#pragma once

// The counters of the client's list benchmarks, which measure against the bare parse of the same
// reply run first in the same program: ms per run, rows and ratio_to_parse (the run's time to the
// parse's). Header only.
#include <benchmark/benchmark.h>

#include <chrono>

namespace BenchSupport {

inline double Seconds(std::chrono::steady_clock::time_point started)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// The bare parse's seconds per run; 0 until it ran.
inline double& ParseSeconds()
{
    static double seconds = 0;
    return seconds;
}

// seconds: of all the state's iterations.
inline void ReportToParse(benchmark::State& state, double seconds, int rows)
{
    const double perRun = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = perRun * 1000;
    state.counters["rows"] = rows;
    if (ParseSeconds() > 0)
        state.counters["ratio_to_parse"] = perRun / ParseSeconds();
}

} // namespace BenchSupport
