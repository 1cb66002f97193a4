/*
 * Fills one table row from its JSON object, for TNbpTable's reading loop.
 */
#include "server/registers/nbp/NbpRate.h"

#include "shared/foundation/files/JsonRead.h"

namespace Nbpclient {

void TNbpRate::ReadFromJson(const json_t* object)
{
    Code = Velmocommons::JsonGetString(object, "code");
    Mid = Velmocommons::JsonGetReal(object, "mid");
}

} // namespace Nbpclient
