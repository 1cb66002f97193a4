#include "server/business/checks/DocumentNumberCallPoint.h"

#include "server/business/numbering/DocumentNumbering.h"
#include "server/business/numbering/DocumentNumberTemplate.h"
#include "server/business/request/GxRequest.h"
#include "shared/companysettings/numbering/SeqNoTemplate.h"

#include <algorithm>

namespace Gxserver {

std::string NextDocumentNumber(TGxRequest& request, std::uint32_t documentType,
                               Velmocommons::TDateTime dateOfIssue,
                               const Companysettings::TSeqNoTemplate& numberTemplate)
{
    TDocumentNumberRequest number;
    number.DocumentType = documentType;
    number.Date = dateOfIssue;
    number.Prefix = numberTemplate.Prefix;
    number.Suffix = numberTemplate.Suffix;
    number.Padding = static_cast<int>(std::min<std::uint32_t>(numberTemplate.Padding, MaxNumberPadding));
    return TakeNextDocumentNumber(request.Database(), number);
}

} // namespace Gxserver
