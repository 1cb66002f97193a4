#pragma once

#include "shared/datacore/dictionaries/Dictionary.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/dictionaries/InterestRatesList.h"

namespace Gxdataspace {

// The client's process-wide caches of server dictionaries and lists. Each is created on its first
// use and kept until the program ends; the data core reloads it after a reply's meta block says
// that another session changed the data, so a holder asks again after its next request. The
// connection's errors propagate. Client only, on its GUI thread.

// Price-list names by id (query 108).
Datacore::TDictionary* PriceListsDictionary();
// Customer assistants' names by id (query 111).
Datacore::TDictionary* CustomerAssistantsDictionary();
// Country codes by id (queries 119 and 120).
Datacore::TDictionary* CountriesDictionary();
Datacore::TDictionary* PartyCountriesDictionary();
// Country names by id in Polish, English, German and Dutch (queries 125-128).
Datacore::TDictionary* CountriesDictionaryPl();
Datacore::TDictionary* CountriesDictionaryEn();
Datacore::TDictionary* CountriesDictionaryDe();
Datacore::TDictionary* CountriesDictionaryNl();
TCustomerAssistantsList* CustomerAssistantsList();
TInterestRatesList* InterestRatesList();

// The currencies (query 21), loaded on the first call through the registered list loader
// (Datacore::LoadPublicList). When loading fails the error propagates and
// the list stays, empty, until ReloadCurrencies replaces it.
using TCurrenciesList = Datacore::TItemsListBase<TCurrency, 31, 21>;
TCurrenciesList& Currencies();
// A fresh copy after the currencies were edited; nothing before the first Currencies call.
void ReloadCurrencies();

} // namespace Gxdataspace
