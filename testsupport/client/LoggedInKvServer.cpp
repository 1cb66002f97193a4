/*
 * Logs the administrator in to a kvserver process of the test's own and lets the test look at the
 * requests sent. The constructor makes the connection the data core's client, and the destructor
 * puts the former one back, so these objects must end in the reverse order of their making. The
 * forwarding connection records what passes through it before sending it on.
 */
#include "testsupport/client/LoggedInKvServer.h"

#include <algorithm>

namespace ClientTest {

std::vector<std::string> TForwardingConnection::Execute(const Datacore::TRequest& request)
{
    // Kept before the call, so that a request whose execution throws is on record too.
    requests.push_back(request);
    return FTarget.Execute(request);
}

std::string TForwardingConnection::ExecuteText(const Datacore::TRequest& request)
{
    requests.push_back(request);
    return FTarget.ExecuteText(request);
}

std::vector<std::string> TForwardingConnection::ExecuteBatch(std::span<const Datacore::TRequest> batch)
{
    batches.push_back(batch.size());
    requests.insert(requests.end(), batch.begin(), batch.end());
    return FTarget.ExecuteBatch(batch);
}

TLoggedInKvServer::TLoggedInKvServer(const std::string& moreSettings) : FServer(moreSettings)
{
    // Port 0 means that there is no server to reach. Nothing global has been changed yet, and the
    // destructor tests the same condition to leave it so.
    if (FServer.Port() == 0) {
        return;
    }
    connection.Client().Settings().Host = "127.0.0.1";
    connection.Client().Settings().Port = FServer.Port();
    FPrompt.logins.push_back({TKvServerProcess::AdministratorLogin, TKvServerProcess::AdministratorPassword});
    // The prompt must be in place before Login, which takes the administrator's name and password
    // from it.
    connection.Client().SetLoginPrompt(&FPrompt);
    connection.Client().Login(false);
    FPreviousClient = Datacore::SetDbClient(&connection.Client());
}

TLoggedInKvServer::~TLoggedInKvServer()
{
    if (FServer.Port() != 0) {
        Datacore::SetDbClient(FPreviousClient);
        // FPrompt is declared after connection and is destroyed first, so the client must let go
        // of it here.
        connection.Client().SetLoginPrompt(nullptr);
    }
}

bool TLoggedInKvServer::Ready() const
{
    return FServer.Port() != 0 && connection.User().has_value();
}

std::string TLoggedInKvServer::Field(const Datacore::TRequest& request, std::string_view name)
{
    for (const auto& [key, value] : request.Fields()) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

bool TLoggedInKvServer::HasField(const Datacore::TRequest& request, std::string_view name)
{
    return std::ranges::any_of(request.Fields(), [name](const auto& field) { return field.first == name; });
}

std::vector<Datacore::TRequest> TForwardingConnection::RequestsOf(Protocol::TAction action, std::size_t since) const
{
    const std::string code = std::to_string(action);
    std::vector<Datacore::TRequest> found;
    // A since at or beyond the number recorded gives an empty result.
    for (std::size_t index = since; index < requests.size(); ++index) {
        if (TLoggedInKvServer::Field(requests[index], "action") == code)
            found.push_back(requests[index]);
    }
    return found;
}

} // namespace ClientTest
