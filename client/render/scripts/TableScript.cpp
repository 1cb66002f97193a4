#include "client/render/scripts/TableScript.h"

#include "shared/printouts/markup/RenderMarkup.h"
#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/TableScriptForms.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Docoutput {

namespace {

bool IsUsable(const TTableScriptParams& params)
{
    return params.Fields != nullptr && params.Output != nullptr && params.ColCount != 0 &&
           params.Fields->size() % params.ColCount == 0 && params.OutputForm <= tsPDF;
}

std::vector<double> CompletedWidths(const TTableScriptParams& params)
{
    std::vector<double> widths(params.ColCount, 1.0);
    if (params.ColWidths.size() >= params.ColCount) {
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const double width = params.ColWidths[i];
            widths[i] = std::isfinite(width) && width > 0 ? width : 1.0;
        }
    }
    if (params.OutputForm == tsHTML) {
        const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
        for (double& width : widths) {
            width /= sum;
        }
    }
    return widths;
}

std::vector<unsigned> CompletedAligns(const TTableScriptParams& params)
{
    if (params.ColAligns.size() < params.ColCount) {
        return std::vector<unsigned>(params.ColCount, TableAlignLeft);
    }
    return {params.ColAligns.begin(), params.ColAligns.begin() + params.ColCount};
}

} // namespace

std::string_view TableAlignWord(unsigned code)
{
    switch (code) {
    case TableAlignLeft:
        return Markup::ValLeft;
    case TableAlignCenter:
        return Markup::ValCenter;
    case TableAlignRight:
        return Markup::ValRight;
    default:
        return {};
    }
}

long long WidthPercent(double fraction)
{
    // The tolerance absorbs the binary error of decimal fractions (0.29 x 100 is 28.999...); the
    // bounds keep absurd widths representable.
    constexpr double maxPercent = 1e12;
    return static_cast<long long>(std::clamp(std::floor(fraction * 100 + 1e-9), 0.0, maxPercent));
}

bool MakeTableScript(const TTableScriptParams& params)
{
    if (!IsUsable(params)) {
        return false;
    }
    TPreparedTable table{params,
                         CompletedWidths(params),
                         CompletedAligns(params),
                         {},
                         StrForRender(params.Title),
                         StrForRenderW(params.Header),
                         StrForRenderW(params.Footer)};
    table.Cells.reserve(params.Fields->size());
    for (const std::string& field : *params.Fields) {
        table.Cells.push_back(StrForRender(field));
    }
    switch (params.OutputForm) {
    case tsHTML:
        WriteXhtmlTable(table, *params.Output);
        break;
    case tsXLS:
        WriteWorkbookTable(table, *params.Output);
        break;
    case tsDocRender:
    case tsPDF:
        WriteMarkupTable(table, *params.Output);
        break;
    }
    return true;
}

} // namespace Docoutput
