#pragma once

#include <span>
#include <string>

namespace Kvsrvnetfw {

// What kvsrvnetfw's command line asks, read before anything touches the firewall: no argument sets
// the firewall up, "--help" alone prints the usage, anything else is refused. Any thread; no failures.
enum class TProgramRequest { Setup, Help, Refused };

struct TProgramArguments
{
    TProgramRequest Request = TProgramRequest::Setup;
    // Why the command line was refused, for standard error.
    std::string Refusal;
};

// arguments: the command line after the program's name.
TProgramArguments ReadProgramArguments(std::span<const char* const> arguments);

// What --help prints: what the program does, its one option and its exit codes.
std::string UsageText();

} // namespace Kvsrvnetfw
