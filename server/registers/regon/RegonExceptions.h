#pragma once

#include "shared/foundation/application/Exceptions.h"

namespace Regonclient {

// An error that the REGON service itself answered (such as a refused user key).
class EProtocolError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// No user key of the REGON service is set: the look-up is not available.
class ERegonNotAvailable : public Velmocommons::Exception
{
public:
    ERegonNotAvailable() : Velmocommons::Exception("Operation not available.") {}
};

} // namespace Regonclient
