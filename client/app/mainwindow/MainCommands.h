#pragma once

#include "client/commons/commands/Command.h"

#include <string_view>
#include <vector>

// Every menu, pop-up, tool bar, tool button and action of the main window, declared once, without
// Qt (rows as in Command.h): its structure, rights, shortcuts and pictures. The texts are the
// shells': a menu's and an action's by its name in the main window's section, a tool button's hint
// ("@" and the text) by the button's name unless its action gives it.
namespace Velmocommons {

// The main window's section of the language shells.
inline constexpr const char* MainWindowSection = "KV220ORV26";

// The whole table, in the order of building: containers before what they hold.
const std::vector<Clientcommons::TCommand>& MainCommands();
// The row of name; nullptr when there is none.
const Clientcommons::TCommand* FindMainCommand(std::string_view name);

} // namespace Velmocommons
