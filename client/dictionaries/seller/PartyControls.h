#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace Velmocommons {
class TDictionaryComboFrm;
} // namespace Velmocommons

// The controls a party's data frames (seller, authorised party) are made of, named after their keys:
// a one-line edit, an address memo with a vertical scroll bar that Tab leaves, and a country choice
// over the cached party countries (an empty entry first, no editing). GUI thread only.
namespace Clientdictionaries {

QLineEdit* PartyEdit(QWidget* parent, const char* name, int maxLength = 255);
QPlainTextEdit* PartyMemo(QWidget* parent, const char* name);
Velmocommons::TDictionaryComboFrm* PartyCountryFrame(QWidget* parent, const char* name);
// The countries again from the cache (its server errors propagate), the choice reset.
void LoadPartyCountries(Velmocommons::TDictionaryComboFrm& frame);

} // namespace Clientdictionaries
