// The pkexec command that starts the manager again as root.
#include "manager/Elevation.h"

#include <gtest/gtest.h>

namespace {

using namespace Kvmanager;

// pkexec runs a program with a minimal environment, so the display variables travel as arguments
// of env. An empty variable is left out, and so are HOME and LD_PRELOAD, which are not among those
// carried.
TEST(Elevation, ThePkexecCommandCarriesTheSessionsVariablesThatAreSet)
{
    const struct
    {
        std::map<std::string, std::string> environment;
        std::vector<std::string> command;
    } cases[] = {
        {{}, {"pkexec", "env", "/opt/orvanta/bin/kvmanager"}},
        {{{"DISPLAY", ":0"},
          {"XAUTHORITY", "/run/user/1000/xauth"},
          {"HOME", "/home/anna"},
          {"WAYLAND_DISPLAY", ""}},
         {"pkexec", "env", "DISPLAY=:0", "XAUTHORITY=/run/user/1000/xauth", "/opt/orvanta/bin/kvmanager"}},
        {{{"WAYLAND_DISPLAY", "wayland-0"},
          {"XDG_RUNTIME_DIR", "/run/user/1000"},
          {"LD_PRELOAD", "/tmp/x.so"}},
         {"pkexec", "env", "WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/user/1000",
          "/opt/orvanta/bin/kvmanager"}},
    };
    for (const auto& c : cases) {
        // Whole commands are compared, so the order counts too: env, then the variables, then the
        // program.
        EXPECT_EQ(ElevationCommand("/opt/orvanta/bin/kvmanager", c.environment), c.command);
    }
}

} // namespace
