#pragma once

class QAction;
class QPushButton;
class QWidget;

// A push button that stands for an action: a click triggers it, it follows the action's text and
// enabled state, and it is no dialog's default. GUI thread only.
namespace Velmocommons {

QPushButton* ActionButton(QAction* action, QWidget* parent, const char* name);

} // namespace Velmocommons
