#pragma once

#include "client/render/scripts/TableScriptParams.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Docoutput {

// A table script's grid checked, completed and escaped, as the three writers take it.
struct TPreparedTable
{
    const TTableScriptParams& Params;
    std::vector<double> Widths;
    std::vector<unsigned> Aligns;
    std::vector<std::string> Cells;
    std::string Title;
    std::string Header;
    std::string Footer;

    std::size_t RowCount() const { return Cells.size() / Params.ColCount; }
    const std::string& Cell(std::size_t row, std::size_t col) const
    {
        return Cells[row * Params.ColCount + col];
    }
    // The heading row (first, when there is one) or the summary row (last, when there is one).
    bool IsEmphasised(std::size_t row) const
    {
        return (row == 0 && Params.HasHeadingRow) || (row + 1 == RowCount() && Params.HasSummary);
    }
};

// "left", "center", "right"; empty for other codes.
std::string_view TableAlignWord(unsigned code);
// A fraction of the width as whole percent, rounded down ("0.29" gives 29, not 28), at most 10^12.
long long WidthPercent(double fraction);

void WriteXhtmlTable(const TPreparedTable& table, std::vector<std::string>& out);
void WriteMarkupTable(const TPreparedTable& table, std::vector<std::string>& out);
void WriteWorkbookTable(const TPreparedTable& table, std::vector<std::string>& out);

} // namespace Docoutput
