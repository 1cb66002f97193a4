#pragma once

#include <functional>

// Runs a command of the client's windows from the event loop: a failure is shown in an error box;
// a login cancelled inside it (a new login after a lost session or a logout, or the program asked
// to end) leaves nobody logged in, so the program's event loop ends with exit code 0. GUI thread.
namespace Velmocommons {

void RunCommand(const std::function<void()>& command);

} // namespace Velmocommons
