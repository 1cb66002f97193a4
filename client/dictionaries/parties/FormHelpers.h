#pragma once

#include "client/framework/forms/QtText.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QAction>
#include <QPushButton>
#include <QString>

#include <string>

// Small helpers the dictionaries' windows and frames share while building their controls: object
// names (the keys of their shell texts), trimmed texts and buttons that follow an action. GUI thread
// only.
namespace Clientdictionaries {

template <typename TWidget> TWidget* Named(TWidget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The text without spaces and control characters at both ends, in UTF-8.
inline std::string TrimmedText(const QString& text)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(text));
}

// A button that triggers the action and takes over its text and enabled state.
inline QPushButton* ActionButton(QAction* action, QWidget* parent, const char* name)
{
    auto* button = Named(new QPushButton(action->text(), parent), name);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    });
    return button;
}

} // namespace Clientdictionaries
