#pragma once

// The process's own memory figures, as Linux reports them in /proc/self/status.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace BenchProcess {

// A field of /proc/self/status in kB; 0 when the field is missing.
inline std::int64_t StatusKilobytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stoll(line.substr(field.size()));
        }
    }
    return 0;
}

} // namespace BenchProcess
