#pragma once

#include <optional>
#include <vector>

// Where the side panel of a list window puts its bars, free of widgets: one level with the filters
// panel, one with the result frame and one below it, level with the search panel. Pixels, in the
// side panel's coordinates (the panels' tops are given in the same ones).
namespace Velmocommons {

struct TBarSpan
{
    int top = 0;
    int height = 0;
    bool operator==(const TBarSpan&) const = default;
};

struct TPanelSpan
{
    int top = 0;
    int height = 0;
    bool visible = false;
};

struct TSideBars
{
    std::optional<TBarSpan> filter;
    std::optional<TBarSpan> result;
    std::optional<TBarSpan> search;
};

// No bar without a result frame; a bar only for a panel that is set and visible. panelHeight is the
// side panel's own height.
TSideBars SideBarsOf(std::optional<TPanelSpan> filterPanel, std::optional<TPanelSpan> resultFrame,
                     std::optional<TPanelSpan> searchPanel, int panelHeight);
// The tops of the white squares on a result bar of that height: 24, then every 32 pixels while the
// next one starts above the height less 8.
std::vector<int> ResultBarSquares(int barHeight);

} // namespace Velmocommons
