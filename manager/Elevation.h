#pragma once

#include <map>
#include <string>
#include <vector>

namespace Kvmanager {

// Whether the manager runs as root, which the system's kvserver unit needs. A check that cannot be
// made counts as not root.
bool IsUserAdmin();

// The argument vector that starts the program again as root through pkexec, carrying the variables
// of the graphical session that pkexec would drop (DISPLAY, XAUTHORITY, WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR, QT_QPA_PLATFORM) from environment, only those that are set.
std::vector<std::string> ElevationCommand(const std::string& program,
                                          const std::map<std::string, std::string>& environment);

} // namespace Kvmanager
