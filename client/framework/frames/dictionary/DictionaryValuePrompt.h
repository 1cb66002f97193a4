#pragma once

#include <string>

class QWidget;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

// How the dictionary combo asks the user for an entry's text: the one-line value window, or for a
// multilingual dictionary the texts per language, which the application hands to the combos
// (TDictionaryComboFrm::ValuePrompt). GUI thread only.
namespace Velmocommons {

class TDictionaryValuePrompt
{
public:
    virtual ~TDictionaryValuePrompt() = default;
    // Shows value (empty for a new entry) modally over parent; true with the accepted text in
    // value, false, value unchanged, when the user cancelled.
    virtual bool AskValue(QWidget& parent, std::string& value) = 0;
    // Shows the texts of a multilingual entry (the default and one per dictionary language)
    // modally over parent; true when they were accepted into the entry, false, the entry
    // unchanged, when the user cancelled.
    virtual bool AskLanguageValues(QWidget& parent, Datacore::TBasicDataObject& entry) = 0;
};

} // namespace Velmocommons
