#pragma once

class QAction;
class QPushButton;
class QWidget;

// A push button that stands for an action: a click triggers it, and it follows the action's text
// and enabled state. GUI thread only.
namespace Velmocommons {

QPushButton* ActionButton(QAction* action, QWidget* parent, const char* name);

} // namespace Velmocommons
