#pragma once

#include "shared/datacore/dictionaries/Dictionary.h"
#include "shared/datacore/requests/SelectQuery.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Datacore {

// A client-side cache of one server dictionary, loaded from a predefined query on first use and
// held until the server reports changed dictionaries ("updatedicts" in a reply's meta block) or the
// user logs out. The dictionary it hands out lives until the next invalidation or reload, so a
// holder asks the cache again after its next request to the server. Every cache is registered from
// construction to destruction. Client only, GUI thread: nothing is locked.
class TPublicDictionary
{
public:
    // A language of the dictionaries: its code and the position of its texts in a multilingual
    // query result (counted from 0).
    struct TLanguage
    {
        std::int32_t code;
        std::int32_t column;
    };

    // The query's result columns (symbols) that hold the item ids, texts and numbers (0: none).
    TPublicDictionary(std::uint32_t queryId, std::uint32_t idColumn, std::uint32_t textColumn,
                      std::uint32_t numberColumn, std::uint16_t itemType);
    TPublicDictionary(const TPublicDictionary&) = delete;
    TPublicDictionary& operator=(const TPublicDictionary&) = delete;
    virtual ~TPublicDictionary();

    // Runs the query through the registered loader and builds the dictionary from its records, in the
    // current language when one is set. The connection's errors propagate (Velmocommons::Exception
    // when no loader is registered), and EInvalidResponse when the result lacks one of the
    // columns; the cache then stays stale and the next use asks again.
    virtual void Load();
    // Loads when stale. Never null.
    virtual TDictionary* GetDictionary();
    // The item texts from the language's column of the last result, when that result is multilingual
    // and still matches the dictionary item for item; otherwise nothing changes.
    virtual void ApplyLanguage(std::int32_t code);
    // Languages are registered and the last result has two columns more than there are languages.
    virtual bool HasLanguageColumns() const;
    virtual void SetOrderByColumn(std::uint32_t column);
    virtual void SetAscending(bool ascending);
    virtual void Reload();
    // Drops the dictionary; the next use loads it again.
    virtual void Invalidate();

    bool IsLoaded() const { return m_dictionary != nullptr; }

private:
    std::uint32_t m_queryId;
    std::uint32_t m_idColumn;
    std::uint32_t m_textColumn;
    std::uint32_t m_numberColumn;
    std::uint16_t m_itemType;
    std::unique_ptr<TDictionary> m_dictionary;
    // Keeps the result of the last load, which the languages read.
    TSelectQuery m_query;
};

// Runs a cached dictionary's query (its events, its request, the reply into its result) over the
// application's connection: the client's start-up registers its object store's Select.
using TPublicDictionaryLoader = std::function<void(TSelectQuery& query)>;

// The loader registered while this lives; the one before is registered again after it.
class TPublicDictionaryLoading
{
public:
    explicit TPublicDictionaryLoading(TPublicDictionaryLoader loader);
    ~TPublicDictionaryLoading();
    TPublicDictionaryLoading(const TPublicDictionaryLoading&) = delete;
    TPublicDictionaryLoading& operator=(const TPublicDictionaryLoading&) = delete;

private:
    TPublicDictionaryLoader m_previous;
};

// Invalidate on every registered dictionary cache.
void InvalidatePublicDictionaries();

// Adds the language unless its code is registered already (whose column then stays); either way no
// language is current afterwards.
void RegisterDictionaryLanguage(std::int32_t code, std::int32_t column);
int GetDictionaryLanguageCount();
// Unchecked: the index must be below GetDictionaryLanguageCount.
const TPublicDictionary::TLanguage* GetDictionaryLanguage(int index);
// Null when the code is not registered.
const TPublicDictionary::TLanguage* FindDictionaryLanguage(std::int32_t code);
// Null until SetDictionaryLanguage finds a language.
const TPublicDictionary::TLanguage* GetCurrentDictionaryLanguage();
// Makes a registered language current and applies it to every dictionary cache; nothing for a code
// that is not registered.
void SetDictionaryLanguage(std::int32_t code);

} // namespace Datacore
