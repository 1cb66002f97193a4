#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/connection/business/GxDatabaseClient.h"

// The application's server connection: it owns the client's business connection, which the
// application sets up and logs in, and hands windows the calls they need. GUI thread only.
namespace Clientcommons {

class TClientConnection : public TServerConnection
{
public:
    std::vector<std::string> Execute(const Datacore::TRequest& request) override;
    std::string ExecuteText(const Datacore::TRequest& request) override;
    std::vector<std::string> ExecuteBatch(std::span<const Datacore::TRequest> requests) override;
    std::optional<TSessionUser> User() const override;
    std::string ServerHost() const override;
    bool MaySendPassword() const override { return FClient.MaySendPassword(); }

    Network::TGxDatabaseClient& Client() { return FClient; }

private:
    Network::TGxDatabaseClient FClient;
};

} // namespace Clientcommons
