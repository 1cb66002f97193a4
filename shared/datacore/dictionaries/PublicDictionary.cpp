/*
 * Caches server dictionaries on the client and keeps them in step with invalidations and the
 * chosen language. One shared state holds the registered caches, the languages and the loader,
 * which must be registered before a cache is first used. GetDictionary loads on demand: the loader
 * fills the query's result, and Load turns its records into items. That result is kept, so a
 * language change can rewrite the texts without asking the server again.
 */
#include "shared/datacore/dictionaries/PublicDictionary.h"

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <string>
#include <utility>

namespace Datacore {

namespace {

using TLanguage = TPublicDictionary::TLanguage;

// The caches belong to their creators, hence the container that does not own them. The current
// language is null or points to an entry of the languages.
struct TDictionaryState
{
    CommonContainer<TPublicDictionary> caches;
    CommonContainer<TLanguage> languages;
    const TLanguage* current = nullptr;
    TPublicDictionaryLoader loader;

    TDictionaryState() { caches.SetOwnsObjects(false); }
};

// Built on first use, so a cache with static storage can register whatever the initialization
// order, and the state outlives that cache.
TDictionaryState& State()
{
    static TDictionaryState state;
    return state;
}

// The position of a result column that a dictionary needs; EInvalidResponse when it is missing.
int RequiredColumn(const TSelectResult& result, std::uint32_t column)
{
    const int index = result.IndexOfColumn(column);
    if (index < 0)
        RaiseInvalidResponse("The dictionary's query result has no column " + std::to_string(column) + ".");
    return index;
}

std::int32_t WireInt(const std::string& text)
{
    return Velmocommons::TextToInt(text, WireFormatSettings());
}

} // namespace

TPublicDictionary::TPublicDictionary(std::uint32_t queryId, std::uint32_t idColumn, std::uint32_t textColumn,
                                     std::uint32_t numberColumn, std::uint16_t itemType)
    : m_queryId(queryId), m_idColumn(idColumn), m_textColumn(textColumn), m_numberColumn(numberColumn),
      m_itemType(itemType)
{
    // A reply's meta block reaches the caches only once one exists.
    RegisterMetaAction("updatedicts", InvalidatePublicDictionaries);
    State().caches.Add(this);
}

TPublicDictionary::~TPublicDictionary()
{
    // Keeps later invalidations and language changes from reaching a destroyed cache.
    State().caches.Extract(this);
}

void TPublicDictionary::Load()
{
    // Pointers handed out earlier dangle from here on, even if the load then fails.
    m_dictionary.reset();
    const TPublicDictionaryLoader& loader = State().loader;
    if (!loader)
        throw Velmocommons::Exception("No loader of the server's dictionaries is registered.");
    m_query.SetQueryId(m_queryId);
    loader(m_query);
    const TSelectResult& result = m_query.result;
    const int idIndex = RequiredColumn(result, m_idColumn);
    const int textIndex = RequiredColumn(result, m_textColumn);
    // With m_numberColumn 0 the index is -1 and the items keep number 0.
    const int numberIndex = m_numberColumn != 0 ? RequiredColumn(result, m_numberColumn) : -1;
    // Stored only once complete, so that a failed load leaves the cache stale rather than empty.
    auto dictionary = std::make_unique<TDictionary>(m_itemType);
    // One item per record, in record order: ApplyLanguage later pairs items and records by index.
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        const TSelectRecord& record = *result.GetRecord(i);
        TDictionaryItem* item = dictionary->AddNew();
        item->SetId(static_cast<std::uint32_t>(WireInt(record.GetField(idIndex)->GetText())));
        item->text = record.GetField(textIndex)->GetText();
        if (numberIndex >= 0)
            item->number = static_cast<std::uint32_t>(WireInt(record.GetField(numberIndex)->GetText()));
    }
    m_dictionary = std::move(dictionary);
    // The items hold the default text column so far; a language chosen before this load is applied
    // now.
    if (const TLanguage* language = GetCurrentDictionaryLanguage())
        ApplyLanguage(language->code);
}

TDictionary* TPublicDictionary::GetDictionary()
{
    if (!m_dictionary)
        Load();
    return m_dictionary.get();
}

void TPublicDictionary::ApplyLanguage(std::int32_t code)
{
    const TLanguage* language = FindDictionaryLanguage(code);
    if (!m_dictionary || language == nullptr)
        return;
    const TSelectResult& result = m_query.result;
    const int records = result.GetRecordCount();
    // Positions count from 0, so a result of 5 columns accepts 0 to 4. Results of one or two
    // columns have no room for languages, and differing item and record counts would pair texts
    // with the wrong ids.
    if (language->column < 0 || language->column >= result.GetColumnCount() || result.GetColumnCount() <= 2 ||
        records == 0 || m_dictionary->GetItemCount() != records)
        return;
    for (int i = 0; i < records; ++i) {
        if (TDictionaryItem* item = m_dictionary->ItemAt(i))
            item->text = result.GetRecord(i)->GetField(language->column)->GetText();
    }
}

// Looks at the last result, which Invalidate keeps, so a stale cache can still answer. With 3
// languages the result must have exactly 5 columns.
bool TPublicDictionary::HasLanguageColumns() const
{
    const int languages = GetDictionaryLanguageCount();
    return languages > 0 && m_query.result.GetColumnCount() == languages + 2;
}

// Changes only the query; a dictionary already loaded keeps its order until the next load. The
// same holds for SetAscending.
void TPublicDictionary::SetOrderByColumn(std::uint32_t column)
{
    m_query.SetOrderByColumn(column);
}

void TPublicDictionary::SetAscending(bool ascending)
{
    m_query.SetAscending(ascending);
}

// Runs the query even when the dictionary is still current, unlike GetDictionary.
void TPublicDictionary::Reload()
{
    Load();
}

void TPublicDictionary::Invalidate()
{
    m_dictionary.reset();
}

// The exchange installs the new loader and keeps the old one in a single step. Nested objects must
// end in reverse order, or a loader already retired comes back.
TPublicDictionaryLoading::TPublicDictionaryLoading(TPublicDictionaryLoader loader)
    : m_previous(std::exchange(State().loader, std::move(loader)))
{
}

TPublicDictionaryLoading::~TPublicDictionaryLoading()
{
    State().loader = std::move(m_previous);
}

// Sends no query itself; each cache loads again when it is next asked for its dictionary.
void InvalidatePublicDictionaries()
{
    const CommonContainer<TPublicDictionary>& caches = State().caches;
    for (int i = 0; i < caches.Count(); ++i)
        caches[static_cast<std::uint32_t>(i)]->Invalidate();
}

void RegisterDictionaryLanguage(std::int32_t code, std::int32_t column)
{
    TDictionaryState& state = State();
    if (FindDictionaryLanguage(code) == nullptr)
        state.languages.Add(new TLanguage{code, column});
    // Loads from now on keep the default texts until SetDictionaryLanguage is called again; texts
    // already applied stay.
    state.current = nullptr;
}

int GetDictionaryLanguageCount()
{
    return State().languages.Count();
}

const TPublicDictionary::TLanguage* GetDictionaryLanguage(int index)
{
    return State().languages[static_cast<std::uint32_t>(index)];
}

// Codes are unique because registration checks here first, so the first match is the only one.
const TPublicDictionary::TLanguage* FindDictionaryLanguage(std::int32_t code)
{
    const CommonContainer<TLanguage>& languages = State().languages;
    for (int i = 0; i < languages.Count(); ++i) {
        if (languages[static_cast<std::uint32_t>(i)]->code == code)
            return languages[static_cast<std::uint32_t>(i)];
    }
    return nullptr;
}

const TPublicDictionary::TLanguage* GetCurrentDictionaryLanguage()
{
    return State().current;
}

void SetDictionaryLanguage(std::int32_t code)
{
    const TLanguage* language = FindDictionaryLanguage(code);
    if (language == nullptr)
        return;
    TDictionaryState& state = State();
    // Caches that are not loaded ignore ApplyLanguage, so the language is also remembered for
    // their next Load. An unknown code has returned above and leaves the former language current.
    state.current = language;
    for (int i = 0; i < state.caches.Count(); ++i)
        state.caches[static_cast<std::uint32_t>(i)]->ApplyLanguage(code);
}

} // namespace Datacore
