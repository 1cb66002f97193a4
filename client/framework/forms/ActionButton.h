#pragma once

#include <QString>

class QAction;
class QPushButton;
class QWidget;

// Push buttons made in code: under their object name (the key of their text and the name tests
// reach them by) and no dialog's default, so that Enter goes to the window's default action. GUI
// thread only.
namespace Velmocommons {

QPushButton* PushButton(QWidget* parent, const char* name, const QString& text = {});
// A push button that stands for an action: a click triggers it, it follows the action's text and
// enabled state.
QPushButton* ActionButton(QAction* action, QWidget* parent, const char* name);

} // namespace Velmocommons
