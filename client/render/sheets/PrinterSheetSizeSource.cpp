/*
 * Looks up the named printer, or the default one, on each call and gives its default page size in
 * millimetres, with A4 standing in when there is no such printer or no usable page size.
 */
#include "client/render/sheets/PrinterSheetSizeSource.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <QSizeF>

namespace Docoutput {

TPrinterSheetSizeSource::TPrinterSheetSizeSource(QString printerName) : FPrinterName(std::move(printerName))
{
}

TSheetSize TPrinterSheetSizeSource::SheetSizeMm() const
{
    const QPrinterInfo printer =
        FPrinterName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(FPrinterName);
    if (printer.isNull()) {
        return SheetA4;
    }
    const QPageSize pageSize = printer.defaultPageSize();
    // A printer can be found and still report no page size, so this is checked apart from isNull.
    if (!pageSize.isValid()) {
        return SheetA4;
    }
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return {size.width(), size.height()};
}

} // namespace Docoutput
