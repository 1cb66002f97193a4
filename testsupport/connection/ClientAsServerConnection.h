#pragma once

// The connection layer's own client as a window's connection, for that layer's tests against a real
// server: an object store over it sends their objects the road a window's go.
#include "client/commons/store/ObjectStore.h"
#include "client/connection/session/DatabaseClient.h"

#include <optional>
#include <string>
#include <vector>

namespace ConnectionTest {

// The client as a window sees its connection; it names no session user.
class TClientAsServerConnection : public Clientcommons::TServerConnection
{
public:
    explicit TClientAsServerConnection(Network::TDatabaseClient& client) : FClient(client) {}

    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        std::vector<std::string> lines;
        FClient.ExecuteLines(lines, &request);
        return lines;
    }
    std::string ExecuteText(const Datacore::TRequest& request) override { return FClient.ExecuteText(&request); }
    std::vector<std::string> ExecuteBatch(std::span<const Datacore::TRequest> requests) override
    {
        std::vector<std::string> lines;
        FClient.ExecuteBatch(lines, requests);
        return lines;
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return std::nullopt; }
    std::string ServerHost() const override { return FClient.Settings().Host; }

private:
    Network::TDatabaseClient& FClient;
};

} // namespace ConnectionTest
