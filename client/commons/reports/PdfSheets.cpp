/*
 * Holds the fixed lists of sheets and resolutions and finds a stored value's position in them,
 * with a default position when nothing matches. The spans view constant arrays that live for the
 * whole run, and the page is one shared object that callers change through the reference.
 */
#include "client/commons/reports/PdfSheets.h"

#include <algorithm>
#include <array>

namespace Clientcommons {

namespace {

constexpr std::array<TPdfSheet, 7> Sheets{{{"A2", 420, 594},
                                           {"A3", 297, 420},
                                           {"A4", 210, 297},
                                           {"A5", 148, 210},
                                           {"A6", 105, 148},
                                           {"Legal", 216, 356},
                                           {"Letter", 216, 279}}};
// A position in Sheets: it must move along when a sheet is put in before A4.
constexpr int A4Index = 2;

constexpr std::array<unsigned, 3> Resolutions{150, 300, 600};
constexpr int Resolution600Index = 2;

} // namespace

std::span<const TPdfSheet> PdfSheets()
{
    return Sheets;
}

int PdfSheetIndex(unsigned widthMm, unsigned heightMm)
{
    // Width and height must both match upright: 297 x 420 gives 1, but 420 x 297 matches nothing
    // and gives A4's 2.
    const auto found = std::ranges::find_if(Sheets, [&](const TPdfSheet& sheet) {
        return sheet.WidthMm == widthMm && sheet.HeightMm == heightMm;
    });
    return found == Sheets.end() ? A4Index : static_cast<int>(found - Sheets.begin());
}

std::span<const unsigned> PdfResolutions()
{
    return Resolutions;
}

int PdfResolutionIndex(unsigned dotsPerInch)
{
    const auto found = std::ranges::find(Resolutions, dotsPerInch);
    return found == Resolutions.end() ? Resolution600Index : static_cast<int>(found - Resolutions.begin());
}

TPdfReportPage& PdfReportPage()
{
    static TPdfReportPage page;
    return page;
}

} // namespace Clientcommons
