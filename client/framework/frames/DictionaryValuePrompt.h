#pragma once

#include <string>

class QWidget;

// How the dictionary combo asks the user for an entry's text: the one-line value window, which the
// application hands to the combos (TDictionaryComboFrm::ValuePrompt). GUI thread only.
namespace Velmocommons {

class TDictionaryValuePrompt
{
public:
    virtual ~TDictionaryValuePrompt() = default;
    // Shows value (empty for a new entry) modally over parent; true with the accepted text in
    // value, false, value unchanged, when the user cancelled.
    virtual bool AskValue(QWidget& parent, std::string& value) = 0;
};

} // namespace Velmocommons
