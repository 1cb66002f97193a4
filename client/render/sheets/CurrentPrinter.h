#pragma once

#include "client/render/scripts/SheetSizeSource.h"

class QPrinter;

// The printer every printout goes to: one QPrinter for the whole program, made on first use for
// the system's default printer (CUPS). The printer setup dialogs change it; layout scripts read its
// sheet, the pipeline prints on it. Without any printer the sheet is A4.
//
// GUI thread only.
namespace Docoutput {

QPrinter& CurrentPrinter();

// True when printing can start: a system printer is chosen, or the printer writes a file.
bool HasPrinter();

// The whole sheet of the current printer in millimetres, as it is oriented; A4 without a printer.
TSheetSize CurrentSheetMm();

// The current printer's sheet for layout scripts.
class TCurrentPrinterSheetSizeSource final : public TSheetSizeSource
{
public:
    TSheetSize SheetSizeMm() const override { return CurrentSheetMm(); }
};

} // namespace Docoutput
