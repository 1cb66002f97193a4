#pragma once

#include "client/connection/session/DatabaseClient.h"

// Logs in through the connection's login prompt until it succeeds: a failed login (a wrong
// password, an unreachable server, a refused login) is shown by the prompt and the login window
// comes back. Network::ELoginCancelled (the window cancelled, the program asked to end) passes to
// the caller. GUI thread, like the prompt.
namespace Velmocommons {

void LoginLoop(Network::TDatabaseClient& client, Network::TLoginPrompt& prompt);

} // namespace Velmocommons
