/*
 * Decodes a Base64 form field and applies the XML to an object the caller supplies, replying the
 * error itself so that callers only pass the false on.
 */
#include "server/business/inventory/PostedObject.h"

#include "server/business/request/GxRequest.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"

#include <string>

namespace Gxserver {

bool ReadPostedObject(TGxRequest& request, std::string_view field, Datacore::TBasicDataObject& object)
{
    // Whether the field was posted is not tested here; ReadCarried checks that first.
    const std::string xml = Velmocommons::StrConv_Base64Decode(request.Fields().GetRaw(field));
    if (!object.UpdateFromXmlText(xml, false)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
        return false;
    }
    return true;
}

} // namespace Gxserver
