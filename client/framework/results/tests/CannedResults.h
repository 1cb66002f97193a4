#pragma once

// Canned select results for the frame's tests, written as the server's reply and read through the
// data core's reader, and a connection that answers them in turn instead of a server.
#include "client/commons/connection/ServerConnection.h"
#include "shared/datacore/requests/SelectQuery.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ResultsTest {

struct TColumnSpec
{
    std::uint32_t symbol;
    std::string alias;
    std::uint32_t type;
};

// The reply XML of the columns and rows (values escaped as the server escapes them).
std::string SelectReply(const std::vector<TColumnSpec>& columns,
                        const std::vector<std::vector<std::string>>& rows);

// Each request gets the next canned reply (the last one again when they run out) and is counted.
class TCannedConnection : public Clientcommons::TServerConnection
{
public:
    std::vector<std::string> Execute(const Datacore::TRequest& request) override;
    std::optional<Clientcommons::TSessionUser> User() const override { return std::nullopt; }
    std::string ServerHost() const override { return {}; }

    std::vector<std::string> replies;
    int runs = 0;
};

// Reads the reply into the query's result, as a run would.
void LoadReply(Datacore::TSelectQuery& query, const std::string& reply);

} // namespace ResultsTest
