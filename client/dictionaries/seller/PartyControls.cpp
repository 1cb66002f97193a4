/*
 * Builds the party frames' text controls; the parent passed in owns each one, so callers delete
 * nothing.
 */
#include "client/dictionaries/seller/PartyControls.h"


#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

QLineEdit* PartyEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QPlainTextEdit* PartyMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    // Three lines of the memo's font plus 12 pixels: a line spacing of 16 gives 60.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    return memo;
}

} // namespace Clientdictionaries
