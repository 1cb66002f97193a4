#pragma once

#include "shared/foundation/application/Exceptions.h"

namespace Network {

// A request that failed on its way: name resolution, a refused or broken connection, a time-out, a
// certificate that is not trusted, an HTTP status other than success, or a password that must not
// travel unencrypted. The message says which; it never holds request or reply data.
class EConnectError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

} // namespace Network
