#pragma once

#include "shared/datacore/requests/DatabaseClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The server connection as a window sees it. A window receives one in its constructor rather than
// reaching a process-wide connection, so that a test hands it a recording one. GUI thread only.
namespace Clientcommons {

// The user of the connection's session.
struct TSessionUser
{
    std::int32_t Id = 0;
    std::string Login;
    std::string Name;

    bool operator==(const TSessionUser&) const = default;
};

class TServerConnection
{
public:
    virtual ~TServerConnection() = default;

    // The reply lines of request. Raises the connection's failures: Datacore::EDatabaseError for an
    // error reply, Datacore::EInvalidResponse, Network::EConnectError, Network::ELoginCancelled.
    virtual std::vector<std::string> Execute(const Datacore::TRequest& request) = 0;
    // Nobody while no session is open.
    virtual std::optional<TSessionUser> User() const = 0;
};

} // namespace Clientcommons
