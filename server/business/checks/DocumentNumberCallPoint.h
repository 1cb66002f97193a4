#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>

namespace Companysettings {
class TSeqNoTemplate;
}

namespace Gxserver {

class TGxRequest;

// The next sequential number of a document kind for its date of issue, inside the saving
// transaction; empty when none can be made (the check then refuses the save with error 5).
// The one place where the save checks ask the document numbering for a number.
std::string NextDocumentNumber(TGxRequest& request, std::uint32_t documentType,
                               Velmocommons::TDateTime dateOfIssue,
                               const Companysettings::TSeqNoTemplate& numberTemplate);

} // namespace Gxserver
