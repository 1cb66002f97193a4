#pragma once

#include "client/connection/business/DepartmentAccess.h"
#include "shared/datacore/requests/DatabaseClient.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The server connection as a window sees it. A window receives one in its constructor rather than
// reaching a process-wide connection, so that a test hands it a recording one. GUI thread only.
namespace Clientcommons {

// The departments a user may be granted, bits of TSessionUser::Departments.
using TDepartment = Network::TDepartment;

// The user of the connection's session and what the login reply granted him.
struct TSessionUser
{
    std::int32_t Id = 0;
    std::string Login;
    std::string Name;
    // 1: an administrator, who may do everything.
    std::int32_t Privileges = 0;
    // 2: may change data in his departments; anything else reads only.
    std::int32_t Actions = 0;
    std::int32_t Departments = 0;
    // Bits of the per-user settings pages he may edit.
    std::int32_t SettingsScope = 0;
    bool ProvideObjectsHistory = false;
    std::int32_t CustomerAssistant = 0;

    // Whether the user may read (write false) or change (write true) the department's data.
    bool HasDepartmentAccess(TDepartment department, bool write) const
    {
        return Network::HasDepartmentAccess(Privileges, Departments, Actions, department, write);
    }

    bool operator==(const TSessionUser&) const = default;
};

class TServerConnection
{
public:
    virtual ~TServerConnection() = default;

    // The reply lines of request. Raises the connection's failures: Datacore::EDatabaseError for an
    // error reply, Datacore::EInvalidResponse, Network::EConnectError, Network::ELoginCancelled.
    virtual std::vector<std::string> Execute(const Datacore::TRequest& request) = 0;
    // The same reply lines as one text, joined by CR LF, without a final line break. A connection
    // that has the reply as one text hands it on without splitting it (a list's rows).
    virtual std::string ExecuteText(const Datacore::TRequest& request);
    // The requests of one user action as one batch post: the server runs them in order, each on
    // its own, up to the first it refuses, whose failure is raised; those before it stay done, it
    // and those after it are not. The reply lines are the batch's (its last request's). A
    // connection that cannot batch sends them one after another, to the same effect.
    virtual std::vector<std::string> ExecuteBatch(std::span<const Datacore::TRequest> requests);
    // Nobody while no session is open. Sends nothing: the values of the last login.
    virtual std::optional<TSessionUser> User() const = 0;
    // The host part of the server's address, for the status line.
    virtual std::string ServerHost() const = 0;
    // Whether a password may travel to the server as a login password may (TLS, this machine, or
    // allowed by the administrator). A connection that cannot tell keeps passwords back.
    virtual bool MaySendPassword() const { return false; }
};

} // namespace Clientcommons
