#include "client/framework/results/ColumnLayout.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

std::vector<int> WidthsWithMinimums(const std::vector<double>& layout, const std::vector<int>& minimums,
                                    double usableWidth)
{
    std::vector<int> widths = WidthsFromLayout(layout, static_cast<int>(layout.size()), usableWidth);
    if (widths.empty() || minimums.size() != widths.size()) {
        return widths;
    }
    const int whole = std::accumulate(widths.begin(), widths.end(), 0);
    const int needed = std::accumulate(minimums.begin(), minimums.end(), 0);
    if (needed > whole) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], minimums[c]);
        }
        return widths;
    }
    // Hold at their minimum the columns whose part of what the others leave falls below it, until
    // no more do; each hold only shrinks the others' parts. The parts follow the widths above.
    const std::vector<int> shares = widths;
    std::vector<bool> held(widths.size(), false);
    int rest = whole;
    int weight = whole;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (!held[c] && (weight <= 0 || static_cast<double>(rest) * shares[c] / weight < minimums[c])) {
                held[c] = true;
                rest -= minimums[c];
                weight -= shares[c];
                changed = true;
            }
        }
    }
    // The free columns divide the rest with the rounding carried along, so they add up to it.
    int start = 0;
    int given = 0;
    bool anyFree = false;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (held[c]) {
            widths[c] = minimums[c];
            continue;
        }
        start += shares[c];
        const int end = static_cast<int>(std::floor(static_cast<double>(rest) * start / weight + 0.5));
        widths[c] = end - given;
        given = end;
        anyFree = true;
    }
    if (!anyFree) {
        widths.back() += rest; // no column had a share: the last takes the rest
    }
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
