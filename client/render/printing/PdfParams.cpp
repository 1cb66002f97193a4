#include "client/render/printing/PdfParams.h"

#include <algorithm>
#include <cstdint>

namespace Docoutput {

namespace {

unsigned DotsOf(unsigned mm, unsigned dpi)
{
    // Whole numbers: mm x dpi x 10 / 254 avoids the rounding of 25.4 in floating point.
    return unsigned(std::uint64_t(mm) * dpi * 10 / 254);
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; });
}

} // namespace

void InitPDFParams(TPDFParams& params)
{
    params.Orientation = TPrinterOrientation::poPortrait;
    params.PageWidth = 210;
    params.PageHeight = 297;
    params.Resolution = 300;
    params.AsGraphics = false;
    params.AskForPath = false;
}

TPdfPage PdfPageOf(const TPDFParams& params)
{
    TPdfPage page;
    const bool landscape = params.Orientation == TPrinterOrientation::poLandscape;
    page.WidthMm = landscape ? params.PageHeight : params.PageWidth;
    page.HeightMm = landscape ? params.PageWidth : params.PageHeight;
    page.WidthDots = DotsOf(page.WidthMm, params.Resolution);
    page.HeightDots = DotsOf(page.HeightMm, params.Resolution);
    return page;
}

std::string ProposedPdfFileName(const std::string& fileName, const std::string& title)
{
    std::string name = fileName;
    if (IsBlank(name)) {
        name = title;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == ':'; }, '_');
    }
    const std::string extension = ".pdf";
    if (name.size() < extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        name += extension;
    }
    return name;
}

} // namespace Docoutput
