#include "client/framework/forms/ActionButton.h"

#include <QAction>
#include <QPushButton>

namespace Velmocommons {

QPushButton* ActionButton(QAction* action, QWidget* parent, const char* name)
{
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(action->isEnabled());
    // Enter in a dialog goes to its default button, never to a list's command.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    });
    return button;
}

} // namespace Velmocommons
