#pragma once

#include "client/render/scripts/SheetSizeSource.h"

namespace Docoutput {

// The source's sheet in whole millimetres, each side rounded down (a negative or not-a-number size
// counts as 0).
void GetPrintablePageDimensionsMm(const TSheetSizeSource& source, double& width, double& height);

// Whether a sheet of w x h whole millimetres holds an A5 (A4) page in either orientation, allowing
// 2 mm less than the nominal 148 x 210 (210 x 297) mm. A square sheet is neither: documents are laid
// out for a portrait or landscape page.
bool IsSheetA5(double width, double height);
bool IsSheetA4(double width, double height);

// The checks for the source's sheet, made before printing documents laid out for these papers.
bool IsPaperA5(const TSheetSizeSource& source);
bool IsPaperA4(const TSheetSizeSource& source);

} // namespace Docoutput
