#pragma once

#include <stdexcept>
#include <string>

namespace Velmocommons {

// Base of the system's own exceptions; the message is meant for the user.
class Exception : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A text could not be converted to the value asked for.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace Velmocommons
