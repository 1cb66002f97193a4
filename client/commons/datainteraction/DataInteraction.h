#pragma once

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocument.h"

#include <cstdint>

// What the client answers when the data model makes one document from others: the new document's
// default remarks, and a goods received note's purchase-price switch. The data model is shared
// with the server and the manager, so the client installs these as its hooks at start-up; the
// settings handed to the installation must outlive the hooks. GUI thread only; no failures.
namespace Clientcommons {

// The target's remarks become the default remark of its kind (empty when the company has none),
// for the kinds with default remarks; a goods received note not derived from a supply or a VAT RR
// invoice takes the company's purchase-price switch.
void DocumentDerived(const Gxdataspace::TBasicDocument& source, Gxdataspace::TBasicDocument& target,
                     Companysettings::TMySettings& settings);
// The default remarks only.
void DocumentPrepared(const Gxdataspace::TBasicDocument& source, Gxdataspace::TBasicDocument& target,
                      Companysettings::TMySettings& settings);
// The extended action with which the exchange-rate window asks for an NBP rate.
std::int32_t ExchangeRateExAction();

// Installs DocumentDerived and DocumentPrepared as the data model's hooks.
void InstallDataInteractionHooks(Companysettings::TMySettings& settings);

} // namespace Clientcommons
