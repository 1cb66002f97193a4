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

// A text is no well-formed XML document, or one this system does not accept.
class EXmlError : public Exception
{
public:
    using Exception::Exception;
};

// Data that is no readable zip archive, or an archive that could not be written.
class EArchiveError : public Exception
{
public:
    using Exception::Exception;
};

// A file or folder could not be opened, created or read.
class EFileError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace Velmocommons
