/*
 * Checks a list's column table and works out its column widths. The fault check reports every
 * contradiction it finds as text instead of stopping at the first, and an empty result means a
 * consistent table. The other two functions only read the table and do not repeat the checks.
 */
#include "client/commons/commands/ItemColumns.h"

#include <numeric>

namespace Clientcommons {

namespace {

// The shares of a full table may fall short of the width by rounding only.
constexpr double WidthTolerance = 1e-9;

// Counts from 0 and adds the caption when there is one, as in "column 2 (Price)".
std::string Named(std::size_t index, const TItemColumn& column)
{
    return "column " + std::to_string(index) +
           (column.Caption.empty() ? "" : " (" + std::string(column.Caption) + ")");
}

} // namespace

std::vector<std::string> ItemColumnFaults(std::span<const TItemColumn> columns, bool relativeWidths)
{
    std::vector<std::string> faults;
    if (columns.empty())
        faults.push_back("no columns");
    double total = 0;
    int checks = 0;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const TItemColumn& column = columns[index];
        const std::string name = Named(index, column);
        // Written as a negation so that NaN is reported along with zero and negative widths.
        if (!(column.Width > 0))
            faults.push_back(name + ": no width");
        total += column.Width;
        const TItemCell& cell = column.Cell;
        switch (column.Editor) {
        case TCellEditor::Check:
            // CheckColumnOf returns only the first check column, so a second one would never be
            // found.
            if (++checks > 1)
                faults.push_back(name + ": a second check column");
            [[fallthrough]];
        case TCellEditor::Actions:
            if (cell.Show != nullptr || cell.Take != nullptr)
                faults.push_back(name + ": a column of the list's own shows and takes nothing of its row");
            break;
        case TCellEditor::None:
            if (cell.Show == nullptr)
                faults.push_back(name + ": shows nothing");
            if (cell.Take != nullptr)
                faults.push_back(name + ": takes values nobody types");
            break;
        case TCellEditor::Text:
        case TCellEditor::Date:
            if (cell.Show == nullptr)
                faults.push_back(name + ": shows nothing");
            if (cell.Take == nullptr)
                faults.push_back(name + ": loses what is typed");
            break;
        }
        // Applies to any editor: without Take there is no value to refuse.
        if (!column.RefusedKey.empty() && cell.Take == nullptr)
            faults.push_back(name + ": names a refusal of values it never takes");
    }
    // Relative widths are scaled later and may have any sum. Others are parts of the whole: 0.5,
    // 0.4 and 0.3 make 1.2 and are reported.
    if (!relativeWidths && total > 1 + WidthTolerance)
        faults.push_back("the widths sum to more than the whole width");
    return faults;
}

// Uses the first count columns, or all when count is larger. Relative widths 2, 1, 1 with count 2
// give 2/3 and 1/3; other widths return unchanged. A total of 0 skips the division.
std::vector<double> ItemColumnShares(std::span<const TItemColumn> columns, std::size_t count,
                                     bool relativeWidths)
{
    std::vector<double> shares;
    for (std::size_t index = 0; index < count && index < columns.size(); ++index)
        shares.push_back(columns[index].Width);
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    if (relativeWidths && total > 0) {
        for (double& share : shares)
            share /= total;
    }
    return shares;
}

std::optional<std::size_t> CheckColumnOf(std::span<const TItemColumn> columns)
{
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (columns[index].Editor == TCellEditor::Check)
            return index;
    }
    return std::nullopt;
}

} // namespace Clientcommons
