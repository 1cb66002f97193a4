/*
 * Tells whether the process has root rights and builds, without running it, the command that
 * starts the program with them.
 */
#include "manager/Elevation.h"

#include <unistd.h>

#include <array>

namespace Kvmanager {

bool IsUserAdmin()
{
    return ::geteuid() == 0;
}

std::vector<std::string> ElevationCommand(const std::string& program,
                                          const std::map<std::string, std::string>& environment)
{
    static constexpr std::array<const char*, 5> SessionVariables = {
        "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};
    // pkexec runs env, which sets the variables and then starts the program: with only DISPLAY=:0
    // set, the result is pkexec, env, DISPLAY=:0, program.
    std::vector<std::string> command{"pkexec", "env"};
    for (const char* name : SessionVariables) {
        const auto value = environment.find(name);
        if (value != environment.end() && !value->second.empty()) {
            command.push_back(std::string(name) + "=" + value->second);
        }
    }
    command.push_back(program);
    return command;
}

} // namespace Kvmanager
