#pragma once

#include "client/commons/commands/Command.h"

#include <string_view>
#include <vector>

// Every menu, pop-up, tool bar, tool button and action of the main window, declared once, without
// Qt (rows as in Command.h).
namespace Velmocommons {

// The whole table, in the order of building: containers before what they hold.
const std::vector<Clientcommons::TCommand>& MainCommands();
// The row of name; nullptr when there is none.
const Clientcommons::TCommand* FindMainCommand(std::string_view name);

} // namespace Velmocommons
