#pragma once

#include "client/render/printing/Printing.h"

#include <functional>
#include <string>
#include <vector>

// What a document's edit window does with its printout: it hands over a maker of the document's
// markup (a layout script's Make), which runs afresh for each output, so that a print chosen in
// the preview prints what the document holds then. GUI thread only.
namespace Docoutput {

using TMarkupMaker = std::function<std::vector<std::string>()>;

// Previews; when the user presses Print there, makes the markup again and prints all pages.
TJobResult PreviewMadeDocument(const TMarkupMaker& make, bool precisePreview = true);
TJobResult PrintMadeDocument(const TMarkupMaker& make);
// To fileName, or with AskForPath to the name the user chooses.
TJobResult SaveMadeDocumentToPDF(const TMarkupMaker& make, const QString& fileName, TPDFParams& params);

} // namespace Docoutput
