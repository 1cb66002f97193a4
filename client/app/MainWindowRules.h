#pragma once

#include "client/commons/connection/ServerConnection.h"

#include <optional>
#include <string>

// The main window's rules, without Qt: what it shows of the session.
namespace Velmocommons {

class TMainWindowRules
{
public:
    // "Name (login)", the login alone for a user without a name; empty without a session.
    static std::string UserLine(const std::optional<Clientcommons::TSessionUser>& user);
};

} // namespace Velmocommons
