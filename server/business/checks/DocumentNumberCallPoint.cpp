/*
 * Turns the company settings' template for a document kind into a request to the numbering and
 * puts the number that comes back through the duplicate check. Each refusal leaves as an empty
 * string with code set, so a caller tests the string.
 */
#include "server/business/checks/DocumentNumberCallPoint.h"

#include "server/business/checks/FreeDocumentNumber.h"
#include "server/business/numbering/DocumentNumberTemplate.h"
#include "server/business/numbering/DocumentNumbering.h"
#include "server/business/request/GxRequest.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>

namespace Gxserver {

std::string NextDocumentNumber(TGxRequest& request, std::uint32_t documentType,
                               Velmocommons::TDateTime dateOfIssue, Companysettings::TMySettings& settings,
                               int& code)
{
    const Companysettings::TSeqNoTemplate* numberTemplate =
        settings.SeqNoTemplates().FindByType(documentType);
    if (numberTemplate == nullptr) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return {};
    }
    TDocumentNumberRequest number;
    number.DocumentType = documentType;
    number.Date = dateOfIssue;
    number.Prefix = numberTemplate->Prefix;
    number.Suffix = numberTemplate->Suffix;
    // The smaller value is taken while both are unsigned, so a huge stored padding is cut to
    // MaxNumberPadding before the cast and cannot turn negative.
    number.Padding = static_cast<int>(std::min<std::uint32_t>(numberTemplate->Padding, MaxNumberPadding));
    const TNextDocumentNumber next = TakeNextDocumentNumber(request.Database(), number);
    if (!next.SeriesEnd.empty()) {
        code = Protocol::Code(Protocol::TBusinessError::GXERROR_SEQNO_SERIES_ENDED);
        request.ReplyError(code, Velmocommons::GTL_LngStrW_2(request.Language(), "GXSERVER",
                                                             "GXERROR_SEQNO_SERIES_ENDED", next.SeriesEnd));
        return {};
    }
    if (next.Number.empty()) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return {};
    }
    // With 0 as the own header no row with another id is left out: a number already stored for the
    // very document being numbered counts as taken.
    return IsNumberFree(request, next.Number, 0, code) ? next.Number : std::string();
}

} // namespace Gxserver
