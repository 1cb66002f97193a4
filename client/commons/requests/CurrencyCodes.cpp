#include "client/commons/requests/CurrencyCodes.h"

#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <memory>

namespace Clientcommons {

namespace {

// A read-only load of the currencies' query.
constexpr std::uint32_t LoadCurrenciesReadOnly = 0;

std::unique_ptr<TCurrencyCodes>& Cache()
{
    static std::unique_ptr<TCurrencyCodes> cache;
    return cache;
}

std::unique_ptr<TCurrencyCodes> LoadCurrencyCodes()
{
    Gxdataspace::TCurrenciesList currencies;
    currencies.LoadFromServer(LoadCurrenciesReadOnly);
    auto codes = std::make_unique<TCurrencyCodes>();
    for (int i = 0; i < currencies.GetItemCount(); ++i) {
        const Gxdataspace::TCurrency& currency = *currencies.GetItem(i);
        codes->emplace_back(currency.GetId(), currency.Prop<"iso">().GetValue());
    }
    return codes;
}

} // namespace

const TCurrencyCodes& SmartListDictionary()
{
    if (!Cache()) {
        Cache() = LoadCurrencyCodes();
    }
    return *Cache();
}

void ResetSmartListDictionary()
{
    if (Cache()) {
        Cache() = LoadCurrencyCodes();
    }
}

std::string SmartListCaption(std::uint32_t id)
{
    for (const auto& [currencyId, code] : SmartListDictionary()) {
        if (currencyId == id) {
            return code;
        }
    }
    return {};
}

} // namespace Clientcommons
