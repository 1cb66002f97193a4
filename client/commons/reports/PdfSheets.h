#pragma once

#include <span>
#include <string_view>

// The PDF page choices of the list reports, free of Qt: the sheet formats and resolutions the PDF
// parameters window offers, the choice that shows a stored page, and the page the list reports'
// PDF files take for the whole run of the program (never stored). GUI thread only for the values.
namespace Clientcommons {

struct TPdfSheet
{
    std::string_view Name;
    // The sheet upright, in millimetres.
    unsigned WidthMm;
    unsigned HeightMm;
};

std::span<const TPdfSheet> PdfSheets();
// The sheet of exactly that size; A4's for any other.
int PdfSheetIndex(unsigned widthMm, unsigned heightMm);

std::span<const unsigned> PdfResolutions();
// The position of that resolution; 600's for any other.
int PdfResolutionIndex(unsigned dotsPerInch);

struct TPdfReportPage
{
    bool Landscape = false;
    unsigned WidthMm = 210;
    unsigned HeightMm = 297;
    unsigned Resolution = 600;
};

// The list reports' PDF page for this run.
TPdfReportPage& PdfReportPage();

} // namespace Clientcommons
