#pragma once

#include "shared/foundation/application/Exceptions.h"

namespace Registers {

// An HTTP exchange with a public register failed: no connection, TLS refused (an unverifiable
// certificate included), time-out, or a reply too large to take. The message is the transport's.
class EConnectError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

} // namespace Registers
