#pragma once

// One operation of a setup window on the device: initialize, connect, run it, and disconnect on
// every way out, exceptions included.

#include "client/fiscal/core/FiscalHandler.h"

#include <functional>

namespace Clientfiscal {

enum class TDeviceOperation { Succeeded, CannotInitialize, CannotConnect, Failed };

TDeviceOperation RunOnConnectedDevice(TFiscalHandler& handler, const std::function<bool()>& operation);

} // namespace Clientfiscal
