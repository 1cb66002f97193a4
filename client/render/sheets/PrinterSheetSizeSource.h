#pragma once

#include "client/render/scripts/SheetSizeSource.h"

#include <QString>

namespace Docoutput {

// The sheet of a printer of the system: its default page size, portrait. A4 when the printer does
// not exist or the system has no printer. Asks the printing system on every call (GUI thread).
class TPrinterSheetSizeSource final : public TSheetSizeSource
{
public:
    // No name: the default printer.
    explicit TPrinterSheetSizeSource(QString printerName = {});

    TSheetSize SheetSizeMm() const override;

private:
    QString FPrinterName;
};

} // namespace Docoutput
