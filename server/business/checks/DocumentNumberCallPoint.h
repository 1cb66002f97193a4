#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>

namespace Companysettings {
class TMySettings;
}

namespace Gxserver {

class TGxRequest;

// The next sequential number of a document kind for its date of issue under the kind's template of
// the company settings, taken inside the saving transaction; a number the server takes is free as a
// typed one must be (FreeDocumentNumber.h). Empty, refusing the save with code, when none is made:
// 5 without a template of the kind or when a statement fails, GXERROR_SEQNO_SERIES_ENDED with its
// text (naming the stored number that ends the series) when the highest counter cannot be followed,
// 101 when another document holds the number.
// The one place where the save checks ask the document numbering for a number.
std::string NextDocumentNumber(TGxRequest& request, std::uint32_t documentType,
                               Velmocommons::TDateTime dateOfIssue, Companysettings::TMySettings& settings,
                               int& code);

} // namespace Gxserver
