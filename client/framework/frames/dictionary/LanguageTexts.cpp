/*
 * Maps the texts of a multilingual entry to its properties and back. A language is known here by
 * its position among the registered dictionary languages, with -1 for the default text.
 * LanguageTextsOf reads an entry into rows, and ApplyLanguageTexts writes such rows back through
 * the same property lookup. While no language is registered, IsMultiLingualType answers false for
 * every type.
 */
#include "client/framework/frames/dictionary/LanguageTexts.h"

#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/properties/StringProperties.h"
#include "shared/datamodel/parties/Country.h"
#include "shared/foundation/translation/Languages.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace Velmocommons {

namespace {

// The dictionaries whose entries name themselves in the dictionary languages.
constexpr std::uint16_t MultiLingualTypes[] = {Gxdataspace::TCountry::TypeId};

// The entry's property of the language; null when the entry has none.
Datacore::TObjectProperty* PropertyOf(const Datacore::TBasicDataObject& entry, std::int32_t language)
{
    // The default text (-1) skips the lookup and stays at property 0. For a language the property
    // is one less than its column: column 3 gives property 2.
    int index = 0;
    if (language >= 0) {
        if (language >= Datacore::GetDictionaryLanguageCount()) {
            return nullptr;
        }
        index = Datacore::GetDictionaryLanguage(language)->column - 1;
    }
    // An object with too few properties gives null here, so callers must test the result.
    return index >= 0 && index < entry.GetPropertyCount() ? entry.GetProperty(index) : nullptr;
}

std::string Trimmed(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at first, so a text of nothing but blanks gives an empty string
    // and the two iterators never cross.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
    return std::string(first, last);
}

} // namespace

void RegisterDictionaryLanguages()
{
    // The language's code and the column of its texts in a dictionary's query, from 2 on.
    const std::pair<std::int32_t, std::int32_t> languages[] = {{0, 2}, {1, 3}, {2, 4}, {5, 5}};
    for (const auto& [code, column] : languages) {
        Datacore::RegisterDictionaryLanguage(code, column);
    }
}

bool IsMultiLingualType(std::uint16_t typeId)
{
    const int languages = Datacore::GetDictionaryLanguageCount();
    if (languages == 0 || std::ranges::find(MultiLingualTypes, typeId) == std::end(MultiLingualTypes)) {
        return false;
    }
    // Being listed is not enough: a trial object, freed on return, shows which properties the type
    // really has.
    const std::unique_ptr<Datacore::TBasicDataObject> entry = Datacore::CreateDataObject(typeId, false);
    if (entry == nullptr) {
        return false;
    }
    // Starting at -1 includes the default text. The cast of a null pointer is null, so a missing
    // property fails just like one that is not a string.
    for (std::int32_t language = -1; language < languages; ++language) {
        if (dynamic_cast<const Datacore::TStringProperty*>(PropertyOf(*entry, language)) == nullptr) {
            return false;
        }
    }
    return true;
}

std::vector<TLanguageText> LanguageTextsOf(const Datacore::TBasicDataObject& entry)
{
    std::vector<TLanguageText> texts;
    for (std::int32_t language = -1; language < Datacore::GetDictionaryLanguageCount(); ++language) {
        // A language without a property still gets a row, with an empty text: four languages give
        // five rows.
        const Datacore::TObjectProperty* property = PropertyOf(entry, language);
        texts.push_back({language, property != nullptr ? property->AsUtf8() : std::string()});
    }
    return texts;
}

void ApplyLanguageTexts(const std::vector<TLanguageText>& texts, Datacore::TBasicDataObject& entry)
{
    for (const TLanguageText& text : texts) {
        // Rows whose language has no property are skipped.
        if (Datacore::TObjectProperty* property = PropertyOf(entry, text.language)) {
            property->SetAsUtf8(Trimmed(text.text));
        }
    }
}

std::string LanguageTextCaption(std::int32_t language, const std::string& defaultCaption)
{
    if (language < 0 || language >= Datacore::GetDictionaryLanguageCount()) {
        return defaultCaption;
    }
    return LanguageCodeToString(Datacore::GetDictionaryLanguage(language)->code);
}

} // namespace Velmocommons
