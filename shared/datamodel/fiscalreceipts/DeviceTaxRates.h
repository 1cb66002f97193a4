#pragma once

// The VAT rates programmed in a fiscal device, as a receipt's rows need them: whether a rate is
// among them and the letter the device prints for it. Rates compare exactly. Asks the handler, so
// it runs on the handler's thread.

#include "shared/datamodel/fiscal/FiscalDeviceHandler.h"

#include <string>

namespace Gxdataspace {

bool DeviceHasTaxRate(TFiscalDeviceHandler& handler, double rate);
// "A" to "G" for the first of the device's rates 0 to 6 that equals the rate; empty when the first
// equal one comes later or none does.
std::string DeviceTaxRateLetter(TFiscalDeviceHandler& handler, double rate);
// The text shown when a row's rate has no letter in the device; it names the rate, so the user
// knows which rate to program among the device's first seven.
std::string NoDeviceTaxRateMessage(double rate);

} // namespace Gxdataspace
