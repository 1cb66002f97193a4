#pragma once

#include "client/commons/factories/DocumentEditor.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <cstdint>

// What the document factories read besides their arguments: the company settings, the editor that
// opens the documents, the default-country rule for parties, the currencies whose rates a new
// document takes, and the customer assistant of the logged-in user. The holder keeps each of them
// alive while a factory runs. GUI thread only.
namespace Clientcommons {

struct TFactoryContext
{
    Clientsettings::TMySettings& settings;
    TDocumentEditor& editor;
    TPartyCountryRule countryRule;
    // Null: no currency is known, so a new document keeps its default rate.
    const Gxdataspace::TCurrenciesList* currencies = nullptr;
    std::uint32_t customerAssistant = 0;
};

} // namespace Clientcommons
