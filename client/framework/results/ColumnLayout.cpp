#include "client/framework/results/ColumnLayout.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmocommons {

std::vector<int> WidthsFromLayout(const std::vector<double>& layout, int count, double usableWidth)
{
    if (count <= 0) {
        return {};
    }
    const bool usable = static_cast<int>(layout.size()) == count &&
                        std::none_of(layout.begin(), layout.end(), [](double f) { return f == 0; });
    if (!usable) {
        return std::vector<int>(static_cast<std::size_t>(count), static_cast<int>(usableWidth / count));
    }
    std::vector<int> widths;
    widths.reserve(layout.size());
    double sum = 0;
    int total = 0;
    for (std::size_t c = 0; c + 1 < layout.size(); ++c) {
        sum += layout[c];
        const int width = std::max(0, static_cast<int>(std::floor(usableWidth * layout[c] + 0.5)));
        widths.push_back(width);
        total += width;
    }
    sum += layout.back();
    // Earlier columns may have taken more than the whole; the last one then gets nothing.
    widths.push_back(std::max(0, static_cast<int>(std::floor(usableWidth * sum + 0.5)) - total));
    return widths;
}

std::vector<double> LayoutFromWidths(const std::vector<int>& widths, double usableWidth)
{
    if (usableWidth <= 0) {
        return {};
    }
    std::vector<double> layout;
    layout.reserve(widths.size());
    for (int width : widths) {
        layout.push_back(width / usableWidth);
    }
    return layout;
}

TColumnAlignment AlignmentOfType(std::uint32_t columnType)
{
    switch (columnType) {
    case ctDate:
    case ctDateTime:
    case ctTime:
    case ctInteger:
    case ctUnsignedInteger:
    case ctDouble:
    case ctBoolean:
    case 12:
        return TColumnAlignment::Centre;
    case ctCurrency:
        return TColumnAlignment::Right;
    default:
        return TColumnAlignment::Left;
    }
}

} // namespace Velmocommons
