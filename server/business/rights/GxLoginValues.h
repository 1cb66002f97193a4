#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {
class TSQLiteSelectRow;
class TVelmoServerSession;
} // namespace Velmoserver

namespace Gxserver {

// What a business login (action 1) adds to the framework's: one session variable and five lines
// of the reply that tell the client the user's business settings. Both read the user's row of the
// login query (tb_users, all columns); a column the row lacks reads as empty (0 for numbers).

// The session variable that holds whether the user's object history is provided.
inline constexpr std::string_view ProvideObjectsHistoryVariable = "provideobjectshistory";

// Stores the row's provide_objects_history in the session.
void AddLoginSessionValues(Velmoserver::TVelmoServerSession& session, const Velmoserver::TSQLiteSelectRow& user);

// Appends "actions=", "departments=" and "settingsscope=" with the row's texts, then
// "provideobjectshistory=" and "customerassistant=" with the row's numbers, in this order.
void AddLoginReplyLines(std::vector<std::string>& lines, const Velmoserver::TSQLiteSelectRow& user);

} // namespace Gxserver
