/*
 * Stops Alt with a printable character from being typed into widgets that take text. An
 * application-wide event filter checks the kind of event, then the receiver, then the modifiers,
 * and returns true to end the delivery. Everything else passes on unchanged.
 */
#include "client/framework/forms/AltLetters.h"

#include "client/framework/forms/ApplicationFilter.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace Velmocommons {

namespace {

// A field, or a view that a typed letter edits or searches (a grid starts its cell's edit with it).
bool TypesText(const QObject& receiver)
{
    // A combo box that is not editable has no text to spoil, so its key presses pass.
    if (const auto* combo = qobject_cast<const QComboBox*>(&receiver))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(&receiver) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&receiver) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(&receiver) != nullptr;
}

class TAltLettersFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The type is tested first because only a key event may be cast to QKeyEvent.
        return event->type() == QEvent::KeyPress && TypesText(*receiver) &&
               IsAltLetter(static_cast<const QKeyEvent&>(*event));
    }
};

} // namespace

bool IsAltLetter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // Some keys carry no text, so emptiness is ruled out before front() is read.
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
           !key.text().isEmpty() && key.text().front().isPrint();
}

void KeepAltLettersOutOfFields()
{
    InstallApplicationFilterOnce<TAltLettersFilter>();
}

} // namespace Velmocommons
