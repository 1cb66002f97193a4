#pragma once

#include "shared/datacore/objects/BasicDataObject.h"

#include <cstdint>
#include <string>
#include <vector>

// The texts of a multilingual dictionary entry, one row each: the default text (property 0) and the
// text of each dictionary language (the language at index n in property n - 1), and which
// dictionaries are multilingual. Texts are UTF-8. No Qt; GUI thread only, as the dictionary
// languages are.
namespace Velmocommons {

struct TLanguageText
{
    // The position of the language in the dictionary languages; -1 the default text.
    std::int32_t language = -1;
    std::string text;
    bool operator==(const TLanguageText&) const = default;
};

// The program's dictionary languages: Polish, English, German and Dutch, the languages of the
// countries' names.
void RegisterDictionaryLanguages();

// Entries of the type keep a text per dictionary language: dictionary languages are registered and
// the type is one of the multilingual dictionaries (the countries) with a text property for each.
bool IsMultiLingualType(std::uint16_t typeId);

// The default text first, then one per dictionary language in order.
std::vector<TLanguageText> LanguageTextsOf(const Datacore::TBasicDataObject& entry);
// Each row's text, without the blanks around it, into the entry's property of its language.
void ApplyLanguageTexts(const std::vector<TLanguageText>& texts, Datacore::TBasicDataObject& entry);

// The language's symbol ("EN"); defaultCaption for the default text.
std::string LanguageTextCaption(std::int32_t language, const std::string& defaultCaption);

} // namespace Velmocommons
