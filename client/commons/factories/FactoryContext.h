#pragma once

#include "client/commons/factories/DocumentEditor.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <cstdint>

// What the document factories read besides their arguments: the company settings, the editor that
// opens the documents, the store of the calling window (a saved source and the price list load
// through it), the default-country rule for parties, the currencies whose rates a new
// document takes, and the customer assistant of the logged-in user. The holder keeps each of them
// alive while a factory runs. GUI thread only.
namespace Clientcommons {

struct TFactoryContext
{
    Companysettings::TMySettings& settings;
    TDocumentEditor& editor;
    TObjectStore& store;
    TPartyCountryRule countryRule;
    // Null: no currency is known, so a new document keeps its default rate.
    const Gxdataspace::TCurrenciesList* currencies = nullptr;
    std::uint32_t customerAssistant = 0;
};

} // namespace Clientcommons
