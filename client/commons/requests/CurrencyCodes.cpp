#include "client/commons/requests/CurrencyCodes.h"

#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <memory>

namespace Clientcommons {

namespace {

std::unique_ptr<TCurrencyCodes>& Cache()
{
    static std::unique_ptr<TCurrencyCodes> cache;
    return cache;
}

std::unique_ptr<TCurrencyCodes> LoadCurrencyCodes(TObjectStore& store)
{
    Gxdataspace::TCurrenciesList currencies;
    store.LoadList(currencies, TLoadMode::Read);
    auto codes = std::make_unique<TCurrencyCodes>();
    for (int i = 0; i < currencies.GetItemCount(); ++i) {
        const Gxdataspace::TCurrency& currency = *currencies.GetItem(i);
        codes->emplace_back(currency.GetId(), currency.Prop<"iso">().GetValue());
    }
    return codes;
}

} // namespace

const TCurrencyCodes& SmartListDictionary(TObjectStore& store)
{
    if (!Cache()) {
        Cache() = LoadCurrencyCodes(store);
    }
    return *Cache();
}

void ResetSmartListDictionary(TObjectStore& store)
{
    if (Cache()) {
        Cache() = LoadCurrencyCodes(store);
    }
}

std::string SmartListCaption(TObjectStore& store, std::uint32_t id)
{
    for (const auto& [currencyId, code] : SmartListDictionary(store)) {
        if (currencyId == id) {
            return code;
        }
    }
    return {};
}

} // namespace Clientcommons
