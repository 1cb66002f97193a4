#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The controls a party's data frames (seller, authorised party) are made of, named after their keys:
// a one-line edit and an address memo with a vertical scroll bar that Tab leaves. GUI thread only.
namespace Clientdictionaries {

QLineEdit* PartyEdit(QWidget* parent, const char* name, int maxLength = 255);
QPlainTextEdit* PartyMemo(QWidget* parent, const char* name);

} // namespace Clientdictionaries
