#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// What the editors of reminders, demands, interest notes and accounting notes check before a save,
// in the order they ask, without Qt: the blank number (a refusal that ends the list), the
// recipient's, issuer's and rows' gaps, an empty list of rows (a gap of the documents whose rows are
// counted), and the recipient's VAT number when it is not empty and no valid one (a question). The
// server's date check is the editor's, before all of them. Any thread; no failures.
namespace Clientaccountingdocs {

struct TNoteSaveFacts
{
    std::uint32_t missingDataFlags = 0;
    // The rows shown; none for a note that always keeps one (the accounting note).
    std::optional<int> rowCount;
    std::string recipientNip;
};

// The checks that fail, in order; a refusal ends the list.
std::vector<Clientcommons::TDocumentCheck> FailingNoteSaveChecks(const TNoteSaveFacts& facts);

TNoteSaveFacts NoteSaveFactsOf(const Gxdataspace::TBasicDocument& note, std::optional<int> rowCount);

} // namespace Clientaccountingdocs
