#pragma once

#include "client/render/scripts/TableScriptParams.h"

#include <vector>

// The columns of a printed list report sized by their texts, so that a number, a date or an amount
// is never broken across lines: each column needs its widest word (a text without letters is one
// word) and would like its widest text; lengths in millimetres. GUI thread (font metrics).
namespace Velmocommons {

struct TColumnTextWidths
{
    double Narrowest = 0; // the widest word, with the cell's padding
    double Widest = 0;    // the widest whole text, with the cell's padding
};

// The columns' shares of a table available wide: the widest texts when they all fit (the rest
// shared in their proportion); else every column its widest word and the rest shared by what
// each lacks of its widest text; else the widest words' proportions.
std::vector<double> ColumnSharesFromTexts(const std::vector<TColumnTextWidths>& columns, double available);

// The report's column widths from its fields (row-major, ColCount a row), in its font over the
// page's width less its margins.
void FitColumnsToTexts(Docoutput::TTableScriptParams& params);

} // namespace Velmocommons
