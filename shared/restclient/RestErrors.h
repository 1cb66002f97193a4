#pragma once

#include "shared/foundation/application/Exceptions.h"

namespace Restclient {

// An HTTP exchange failed on its way: no connection, TLS refused (an unverifiable certificate or
// an old protocol included), a time-out, or a reply too large to take. The message is the
// transport's. An HTTP error status is no failure.
class ETransportError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// The caller's cancel flag ended the exchange.
class ECallAborted : public ETransportError
{
public:
    using ETransportError::ETransportError;
};

} // namespace Restclient
