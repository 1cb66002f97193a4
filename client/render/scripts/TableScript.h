#pragma once

#include "client/render/scripts/TableScriptParams.h"

namespace Docoutput {

// Appends the document of params.OutputForm to params.Output (lines kept) and gives true. Gives false
// and writes nothing when Fields or Output is missing, ColCount is 0 or the cells do not fill whole
// rows. Missing or non-positive widths and missing alignments are completed; nothing of params
// changes (the cell texts stay unescaped, so a grid can be written in several forms).
bool MakeTableScript(const TTableScriptParams& params);

} // namespace Docoutput
