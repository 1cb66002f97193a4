#pragma once

// kvserver's core server on a fresh data folder for the server benchmarks, with the one data object
// type a login needs: the user, whose record gives a session its rights.
#include "server/framework/dispatch/VelmoServer.h"

#include <filesystem>

namespace ServerBench {

// Registers a factory of the user type, empties the folder and initializes the server on it,
// listening on a free port of 127.0.0.1 once activated.
void InitializeBenchServer(Velmoserver::TVelmoServer& server, const std::filesystem::path& folder);

} // namespace ServerBench
