/*
 * Keeps the client's shared dictionaries and lists in function-local statics, so each is built
 * when first asked for. Dictionaries and most lists go through the data core's public caches,
 * which are asked for the current object on each call. The currencies have a slot of their own,
 * which changes only through Currencies and ReloadCurrencies.
 */
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include "shared/datacore/dictionaries/PublicDictionary.h"
#include "shared/datacore/dictionaries/PublicList.h"

#include <memory>

namespace Gxdataspace {

namespace {

// The cached dictionary of a query: the id column and one text column, no number column.
template <std::uint32_t QueryId, std::uint32_t IdColumn, std::uint32_t TextColumn>
Datacore::TDictionary* CachedDictionary()
{
    // Each combination of template arguments has its own static, so queries 119 and 120 stay apart
    // although their columns are the same.
    static Datacore::TPublicDictionary cache(QueryId, IdColumn, TextColumn, 0, 0);
    return cache.GetDictionary();
}

template <typename List, std::uint32_t ListType> List* CachedList()
{
    static Datacore::TPublicList cache(ListType);
    // Null when the list made for this type number is not a List.
    return dynamic_cast<List*>(cache.GetList());
}

constexpr std::uint32_t CountryId = 2581;

std::unique_ptr<TCurrenciesList>& CurrenciesSlot()
{
    static std::unique_ptr<TCurrenciesList> slot;
    return slot;
}

} // namespace

Datacore::TDictionary* PriceListsDictionary()
{
    return CachedDictionary<108, 2291, 2292>();
}

Datacore::TDictionary* CustomerAssistantsDictionary()
{
    return CachedDictionary<111, 2351, 2352>();
}

Datacore::TDictionary* CountriesDictionary()
{
    return CachedDictionary<119, CountryId, 2582>();
}

Datacore::TDictionary* PartyCountriesDictionary()
{
    return CachedDictionary<120, CountryId, 2582>();
}

Datacore::TDictionary* CountriesDictionaryPl()
{
    return CachedDictionary<125, CountryId, 2583>();
}

Datacore::TDictionary* CountriesDictionaryEn()
{
    return CachedDictionary<126, CountryId, 2584>();
}

Datacore::TDictionary* CountriesDictionaryDe()
{
    return CachedDictionary<127, CountryId, 2585>();
}

Datacore::TDictionary* CountriesDictionaryNl()
{
    return CachedDictionary<128, CountryId, 2586>();
}

TCustomerAssistantsList* CustomerAssistantsList()
{
    return CachedList<TCustomerAssistantsList, TCustomerAssistant::TypeId>();
}

TInterestRatesList* InterestRatesList()
{
    return CachedList<TInterestRatesList, TInterestRate::TypeId>();
}

TCurrenciesList& Currencies()
{
    std::unique_ptr<TCurrenciesList>& slot = CurrenciesSlot();
    if (!slot) {
        slot = std::make_unique<TCurrenciesList>();
        // The slot is filled before loading, so after a failed load later calls find the empty
        // list and send no new request.
        Datacore::LoadPublicList(*slot);
    }
    return *slot;
}

void ReloadCurrencies()
{
    std::unique_ptr<TCurrenciesList>& slot = CurrenciesSlot();
    if (!slot)
        return;
    // This destroys the old list, so references taken from Currencies before it must not be used
    // afterwards.
    slot.reset();
    Currencies();
}

} // namespace Gxdataspace
