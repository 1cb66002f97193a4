#pragma once

#include <string>
#include <vector>

namespace Kvsrvnetfw {

// What one finished command printed and how it ended.
struct TCommandOutcome
{
    // The exit status; 128 + N when signal N ended it; 127 when it could not be started.
    int ExitCode = 0;
    std::string Output; // standard output
    std::string Errors; // standard error
};

// Runs a program found on PATH with an argument vector, never through a shell, and waits for it.
// Threads: one call at a time per object is enough; no shared state. Failures of the command are
// reported in the outcome, never thrown.
class TCommandRunner
{
public:
    virtual ~TCommandRunner() = default;
    // argv[0] is the program name; input is written to its standard input.
    virtual TCommandOutcome Run(const std::vector<std::string>& argv, const std::string& input = {});
    // Whether a program of that name can be found on PATH.
    virtual bool IsOnPath(const std::string& program) const;
};

} // namespace Kvsrvnetfw
