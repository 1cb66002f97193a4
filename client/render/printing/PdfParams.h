#pragma once

#include <string>

// The page set-up of a PDF file and the rules around it that need no printer: the sheet in
// millimetres and in dots, and the file name proposed to the user. No Qt.
namespace Docoutput {

enum class TPrinterOrientation { poPortrait = 0, poLandscape = 1 };

struct TPDFParams
{
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    unsigned PageHeight = 297; // mm, the sheet upright
    unsigned PageWidth = 210;  // mm, the sheet upright
    unsigned Resolution = 300; // dots per inch
    bool AsGraphics = false;   // every page goes in as a picture
    bool AskForPath = false;   // ask the user for the file name
    std::string UsersPath;     // receives the name the user chose (UTF-8)
};

// Portrait A4 at 300 dpi, neither flag; UsersPath is kept.
void InitPDFParams(TPDFParams& params);

// One PDF page as it is made: landscape swaps the upright sheet.
struct TPdfPage
{
    unsigned WidthMm = 0;
    unsigned HeightMm = 0;
    unsigned WidthDots = 0; // Floor(mm x dpi / 25.4)
    unsigned HeightDots = 0;
};

TPdfPage PdfPageOf(const TPDFParams& params);

// The name offered in the save dialog: fileName when it is not blank, else the title with "/",
// "\" and ":" made "_"; ".pdf" is appended unless the name ends in exactly ".pdf" (UTF-8 in and
// out).
std::string ProposedPdfFileName(const std::string& fileName, const std::string& title);

} // namespace Docoutput
