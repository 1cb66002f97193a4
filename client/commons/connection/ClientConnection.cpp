/*
 * Passes requests to the database client it owns and copies that client's login state into a plain
 * value for windows. Text and batch requests go to the client's own calls, so the base class's
 * fallbacks over Execute are not used here.
 */
#include "client/commons/connection/ClientConnection.h"

namespace Clientcommons {

std::vector<std::string> TClientConnection::Execute(const Datacore::TRequest& request)
{
    std::vector<std::string> lines;
    FClient.ExecuteLines(lines, &request);
    return lines;
}

std::string TClientConnection::ExecuteText(const Datacore::TRequest& request)
{
    return FClient.ExecuteText(&request);
}

std::vector<std::string> TClientConnection::ExecuteBatch(std::span<const Datacore::TRequest> requests)
{
    std::vector<std::string> lines;
    FClient.ExecuteBatch(lines, requests);
    return lines;
}

std::optional<TSessionUser> TClientConnection::User() const
{
    // The session is checked before any field is read, so the values of an ended login are not
    // handed out as a current user.
    if (!FClient.IsLoggedIn()) {
        return std::nullopt;
    }
    TSessionUser user;
    user.Id = FClient.UserId();
    user.Login = FClient.UserLogin();
    user.Name = FClient.UserName();
    user.Privileges = FClient.Privileges();
    user.Actions = FClient.Actions();
    user.Departments = FClient.Departments();
    user.SettingsScope = FClient.SettingsScope();
    user.ProvideObjectsHistory = FClient.ProvideObjectsHistory();
    user.CustomerAssistant = FClient.CustomerAssistant();
    return user;
}

std::string TClientConnection::ServerHost() const
{
    return FClient.Settings().Host;
}

} // namespace Clientcommons
