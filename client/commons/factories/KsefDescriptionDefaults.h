#pragma once

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"

// The company's default KSeF additional descriptions in an invoice: those that fit its KSeF invoice
// type join it once (a description of the same key and value is not added again), and those bound
// to another type leave it. The invoice windows run it again when the invoice type changes.
// GUI thread only; no failures.
namespace Clientcommons {

void ApplyKsefDescriptionDefaults(Gxdataspace::TBasicInvoice& invoice, Companysettings::TMySettings& settings);

} // namespace Clientcommons
