/*
 * Copies business settings from the user's row at login, one into the session and five into the
 * reply. Both functions read the same row and neither depends on the other having run.
 */
#include "server/business/rights/GxLoginValues.h"

#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/sessions/VelmoServerSession.h"

#include "shared/protocol/BusinessFields.h"

namespace Gxserver {

namespace {

// Columns of tb_users (Gxdataspace::SystemUserColumns).
constexpr std::string_view ActionsColumn = "actions";
constexpr std::string_view DepartmentsColumn = "departments";
constexpr std::string_view SettingsScopeColumn = "custom_settings_scope";
constexpr std::string_view ProvideObjectsHistoryColumn = "provide_objects_history";
constexpr std::string_view CustomerAssistantColumn = "customer_assistant";

// Nothing is escaped: "actions" and "2" give "actions=2", and an empty value leaves the line
// ending in "=".
std::string Line(std::string_view name, std::string_view value)
{
    std::string line(name);
    line += '=';
    line += value;
    return line;
}

} // namespace

void AddLoginSessionValues(Velmoserver::TVelmoServerSession& session, const Velmoserver::TSQLiteSelectRow& user)
{
    session.SetVariableInt64(ProvideObjectsHistoryVariable, user.GetInt64(ProvideObjectsHistoryColumn));
}

void AddLoginReplyLines(std::vector<std::string>& lines, const Velmoserver::TSQLiteSelectRow& user)
{
    namespace Keys = Protocol::BusinessFields;
    lines.push_back(Line(Keys::Actions, user.GetString(ActionsColumn)));
    lines.push_back(Line(Keys::Departments, user.GetString(DepartmentsColumn)));
    lines.push_back(Line(Keys::SettingsScope, user.GetString(SettingsScopeColumn)));
    // Read as a number, unlike the three texts above, so a column the row lacks is sent as "0" and
    // not as an empty value.
    lines.push_back(Line(Keys::ProvideObjectsHistory, std::to_string(user.GetInt64(ProvideObjectsHistoryColumn))));
    lines.push_back(Line(Keys::CustomerAssistant, std::to_string(user.GetInt64(CustomerAssistantColumn))));
}

} // namespace Gxserver
