#pragma once

#include "shared/foundation/application/Exceptions.h"

namespace Viesclient {

// The VIES service could not be reached (the transport's message).
class EViesConnectionFault : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// The service answered with a SOAP fault.
class EViesSoapFault : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// The service's answer could not be read, or answers for another number.
class EViesParseFault : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

} // namespace Viesclient
