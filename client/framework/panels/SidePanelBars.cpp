/*
 * Works out bar positions from plain numbers, with the result frame deciding whether there are
 * bars at all.
 */
#include "client/framework/panels/SidePanelBars.h"

namespace Velmocommons {

TSideBars SideBarsOf(std::optional<TPanelSpan> filterPanel, std::optional<TPanelSpan> resultFrame,
                     std::optional<TPanelSpan> searchPanel, int panelHeight)
{
    TSideBars bars;
    // A hidden result frame counts like a missing one, even while the other panels are visible.
    if (!resultFrame.has_value() || !resultFrame->visible) {
        return bars;
    }
    bars.result = TBarSpan{resultFrame->top + 1, resultFrame->height - 2};
    if (filterPanel.has_value() && filterPanel->visible) {
        bars.filter = TBarSpan{filterPanel->top + 1, filterPanel->height - 2};
    }
    if (searchPanel.has_value() && searchPanel->visible) {
        const int below = resultFrame->top + resultFrame->height;
        bars.search = TBarSpan{below + 1, panelHeight - below};
    }
    return bars;
}

std::vector<int> ResultBarSquares(int barHeight)
{
    std::vector<int> tops;
    // At a height of 65 the second square fits, as 56 < 57; at 64 it doesn't.
    for (int y = 24; y < barHeight - 8; y += 32) {
        tops.push_back(y);
    }
    return tops;
}

} // namespace Velmocommons
