#pragma once

#include <string>
#include <vector>

class QWidget;

// What the user can type or choose inside a window, each value after the names of its widget's
// path, sorted: line edits, spin and date boxes, combo boxes, check and radio buttons, text areas,
// and every cell of its smart lists (whose row editors exist only for the rows in view, so the
// lists' values stand for them). The dialogs the window owns are windows of their own and are left
// out. Equal snapshots mean nothing was typed. GUI thread only.
namespace Velmocommons {

std::vector<std::string> InputSnapshot(const QWidget& window);

} // namespace Velmocommons
