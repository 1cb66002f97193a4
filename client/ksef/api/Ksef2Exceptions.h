#pragma once

#include "shared/foundation/application/Exceptions.h"

namespace Ksef2client {

// KSeF answered with a status the operation reports as an error; the request's details are in the
// client's last-error fields.
class EKsef2Exception : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// KSeF no longer knows the authorisation: its tokens are refused, a refresh did not help.
class EKsef2AuthorisationLost : public EKsef2Exception
{
public:
    using EKsef2Exception::EKsef2Exception;
};

// KSeF answered with a status the operation does not expect at all.
class EKsef2UnknownException : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// KSeF finished the authentication with a failure status.
class EKsef2AuthFailed : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// A certificate, key, signature or cipher step failed; the cryptography's own text is in the
// client's LastCryptoError.
class EKsef2CryptoFailure : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

} // namespace Ksef2client
