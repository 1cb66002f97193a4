#pragma once

#include "client/render/scripts/SheetSizeSource.h"

#include <string>
#include <vector>

namespace Docoutput {

// Which document a table script writes.
enum TTableScriptType : unsigned {
    tsHTML = 0,      // XHTML page
    tsDocRender = 1, // renderer markup
    tsXLS = 2,       // SpreadsheetML (XML Spreadsheet 2003) workbook
    tsPDF = 3,       // renderer markup, which the caller saves as PDF
};

// Column alignment codes of table scripts: 0 left, 1 centre, 2 right.
inline constexpr unsigned TableAlignLeft = 0;
inline constexpr unsigned TableAlignCenter = 1;
inline constexpr unsigned TableAlignRight = 2;

// Relative widths (fractions of the table width), alignment codes and value type codes (the property
// type codes of data objects; used by the workbook only) of the columns.
using TTableScriptColWidths = std::vector<double>;
using TTableScriptColAligns = std::vector<unsigned>;
using TTableScriptColTypes = std::vector<unsigned>;

// A grid of cell texts and how to print it. Texts are plain UTF-8 (escaped by the script); Fields and
// Output belong to the caller. Lengths in millimetres, font size in points.
struct TTableScriptParams
{
    // Row-major: cell (r, c) is item r x ColCount + c.
    const std::vector<std::string>* Fields = nullptr;
    unsigned ColCount = 0;
    TTableScriptColWidths ColWidths;
    TTableScriptColAligns ColAligns;
    TTableScriptColTypes ColTypes;
    bool HasHeadingRow = false;
    bool HasSummary = false;
    std::string Title;
    std::string FontName;
    int FontSize = 0;
    double BorderWidth = 0;
    int PageWidth = 0;
    int PageHeight = 0;
    // A fixed text, or one of "#pagenum#", "#pagecount#", "#date#", "#time#", "#datetime#" for a
    // field that the renderer fills in. A negative top counts from the sheet's bottom.
    std::string Footer;
    int FooterLeft = 0;
    int FooterTop = 0;
    unsigned FooterAlign = TableAlignLeft;
    std::string Header;
    int HeaderLeft = 0;
    int HeaderTop = 0;
    unsigned HeaderAlign = TableAlignLeft;
    struct TMargins
    {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    } PageMargins;
    // Receives the lines (appended).
    std::vector<std::string>* Output = nullptr;
    TTableScriptType OutputForm = tsHTML;
};

// Sets the fields that have a default: Arial 10 pt, border 0.1 mm, the page size of the sheet (whole
// mm), header at 10 mm and footer at -10 mm from the top, both centred at left 0, margins of 20 mm,
// no heading or summary row. Errors of the sheet source propagate.
void InitTableScriptParams(TTableScriptParams& params, const TSheetSizeSource& sheets);

} // namespace Docoutput
