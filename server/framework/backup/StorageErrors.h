#pragma once

#include "shared/foundation/application/Exceptions.h"

namespace Velmoserver {

// An archive or storage whose bytes this program cannot read: damaged, cut short, or of a version
// it does not know. The reader refuses it before anything is changed for good.
class ECorruptedStorage : public Velmocommons::Exception
{
public:
    ECorruptedStorage() : Velmocommons::Exception("Corrupted storage.") {}
};

// An archive or import that passes a limit of its reader (one value, the data as a whole): refused
// before it fills the memory, with a message that names the limit.
class EStorageTooLarge : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// An operation stopped on request of its progress handler; the caller knows why, so it carries no
// message to show.
class EAbort : public Velmocommons::Exception
{
public:
    EAbort() : Velmocommons::Exception("") {}
};

} // namespace Velmoserver
