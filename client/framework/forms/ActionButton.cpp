#include "client/framework/forms/ActionButton.h"

#include "client/framework/forms/Mnemonics.h"

#include <QAction>
#include <QPushButton>

namespace Velmocommons {

QPushButton* PushButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in a dialog goes to its default button, never to a list's command.
    button->setAutoDefault(false);
    return button;
}

QPushButton* ActionButton(QAction* action, QWidget* parent, const char* name)
{
    QPushButton* button = PushButton(parent, name, CommandText(*action));
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        // A new text only: the button keeps the letter its window gave it (Wybierz lost it as a
        // row's selection enabled it).
        if (const QString text = CommandText(*action);
            WithoutMnemonicMarker(button->text()) != WithoutMnemonicMarker(text)) {
            button->setText(text);
        }
        button->setEnabled(action->isEnabled());
    });
    return button;
}

} // namespace Velmocommons
