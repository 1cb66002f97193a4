#pragma once

#include "shared/restclient/RestErrors.h"

namespace Registers {

// An HTTP exchange with a public register failed: no connection, TLS refused (an unverifiable
// certificate included), time-out, or a reply too large to take. The message is the transport's.
using EConnectError = Restclient::ETransportError;

} // namespace Registers
