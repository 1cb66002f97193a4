#pragma once

#include "client/commons/kinds/PaperFamily.h"
#include "client/render/scripts/SheetSizeSource.h"

#include <functional>
#include <string>

// The paper checks a document window runs before it prints, previews, saves or mails a document:
// each passes silently when the current printer's sheet holds the paper its document family needs,
// and otherwise shows the message that names that paper and fails, so that the caller stops.
// Messages from section "ERRORS" of the interface language. GUI thread.
namespace Docoutput {

using Clientcommons::TPaperFamily;

// Shows an error message and returns once the user closed it.
using TShowError = std::function<void(const std::string& message)>;

// The family's message when the sheet is too small, else empty.
std::string PaperSizeError(TPaperFamily family, const TSheetSizeSource& sheets);
bool CheckPaperSize(TPaperFamily family, const TSheetSizeSource& sheets, const TShowError& showError);

} // namespace Docoutput
