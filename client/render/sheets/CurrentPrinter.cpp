#include "client/render/sheets/CurrentPrinter.h"

#include <QPageLayout>
#include <QPrinter>

#include <memory>

namespace Docoutput {

QPrinter& CurrentPrinter()
{
    // Freed with the program; a QPrinter needs the application only while it is used.
    static const std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

bool HasPrinter()
{
    const QPrinter& printer = CurrentPrinter();
    // Qt falls back to PDF output when the system has no printer; without a file name that is no
    // printer at all.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return !printer.outputFileName().isEmpty();
    }
    return !printer.printerName().isEmpty();
}

TSheetSize CurrentSheetMm()
{
    if (!HasPrinter()) {
        return SheetA4;
    }
    const QRectF sheet = CurrentPrinter().pageLayout().fullRect(QPageLayout::Millimeter);
    if (sheet.width() <= 0 || sheet.height() <= 0) {
        return SheetA4;
    }
    return {sheet.width(), sheet.height()};
}

} // namespace Docoutput
