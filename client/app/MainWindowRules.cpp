/*
 * Formats the session's user for display: name "Jan" with login "jan1" gives "Jan (jan1)".
 */
#include "client/app/MainWindowRules.h"

namespace Velmocommons {

std::string TMainWindowRules::UserLine(const std::optional<Clientcommons::TSessionUser>& user)
{
    if (!user) {
        return {};
    }
    return user->Name.empty() ? user->Login : user->Name + " (" + user->Login + ")";
}

} // namespace Velmocommons
