#pragma once

#include "shared/foundation/application/Exceptions.h"
#include "shared/protocol/Errors.h"

#include <string>

namespace Dbstorage {

// A refusal of the storage with the server's error code: ERROR_DBQUERY_FAILED (a type without a
// container), ERROR_INVALID_REQUEST, ERROR_OBJECT_DOESNT_EXIST, ERROR_DUPLICATED_OBJECT.
class EStorageError : public Velmocommons::Exception
{
public:
    explicit EStorageError(Protocol::TServerError code)
        : Velmocommons::Exception("Storage error " + std::to_string(static_cast<int>(code)) + "."), FCode(code)
    {
    }
    Protocol::TServerError Code() const { return FCode; }

private:
    Protocol::TServerError FCode;
};

} // namespace Dbstorage
