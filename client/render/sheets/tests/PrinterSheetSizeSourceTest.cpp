/*
 * Compares the sheet size with what Qt reports for the printers of the machine that runs the
 * tests. Only the unknown printer has a fixed answer; the other two tests work out the expected
 * size at run time.
 */
#include "client/render/sheets/PrinterSheetSizeSource.h"

#include "client/render/scripts/PageDimensions.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <gtest/gtest.h>

using namespace Docoutput;

// Relies on no installed printer having this name; the lookup then gives a null printer and the A4
// branch.
TEST(PrinterSheetSizeSource, UnknownPrinterGivesA4)
{
    const TPrinterSheetSizeSource sheets(QStringLiteral("no such printer 7f3a"));
    const TSheetSize size = sheets.SheetSizeMm();
    EXPECT_EQ(size.WidthMm, 210);
    EXPECT_EQ(size.HeightMm, 297);
    EXPECT_TRUE(IsPaperA4(sheets));
}

TEST(PrinterSheetSizeSource, DefaultPrinterGivesItsPageSizeOrA4WithoutPrinter)
{
    const TPrinterSheetSizeSource sheets;
    const TSheetSize size = sheets.SheetSizeMm();
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // The same two conditions that lead SheetSizeMm to A4, so either outcome is checked on its own
    // terms.
    if (printer.isNull() || !printer.defaultPageSize().isValid()) {
        EXPECT_EQ(size.WidthMm, 210);
        EXPECT_EQ(size.HeightMm, 297);
    } else {
        const QSizeF expected = printer.defaultPageSize().size(QPageSize::Millimeter);
        EXPECT_DOUBLE_EQ(size.WidthMm, expected.width());
        EXPECT_DOUBLE_EQ(size.HeightMm, expected.height());
    }
}

TEST(PrinterSheetSizeSource, NamedPrinterGivesItsOwnPageSize)
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    // Without a printer there is no name to look up, so the test is skipped rather than passed.
    if (printers.isEmpty()) {
        GTEST_SKIP() << "no printer on this machine";
    }
    const QPrinterInfo& printer = printers.front();
    const TSheetSize size = TPrinterSheetSizeSource(printer.printerName()).SheetSizeMm();
    const QSizeF expected = printer.defaultPageSize().isValid()
                                ? printer.defaultPageSize().size(QPageSize::Millimeter)
                                : QSizeF(210, 297);
    EXPECT_DOUBLE_EQ(size.WidthMm, expected.width());
    EXPECT_DOUBLE_EQ(size.HeightMm, expected.height());
}
