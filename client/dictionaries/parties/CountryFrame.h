#pragma once

#include "client/framework/frames/dictionary/DictionaryComboFrame.h"

// The choice of a party's country by its two-letter code: a sorted drop-down of the cached
// countries dictionary with an empty entry first (no country), without add, rename or delete.
// The holder stores the chosen country's id (0 for none). The cache's server errors propagate.
// GUI thread only.
namespace Clientdictionaries {

class TCountryFrame : public Velmocommons::TDictionaryComboFrm
{
    Q_OBJECT

public:
    explicit TCountryFrame(QWidget* parent = nullptr);

    // The entries from the cached dictionary of party countries.
    void LoadCountries();
};

} // namespace Clientdictionaries
