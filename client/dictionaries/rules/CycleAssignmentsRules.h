#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the list of a cyclic invoice's purchasers decides without Qt: its buttons by the checked
// rows, the colour of each row, and the exchanges that sort the rows by name (the order of the
// rows is the order in which the cycle issues its documents).
namespace Clientdictionaries {

struct TAssignmentButtons
{
    bool up = false;
    bool down = false;
    bool remove = false;
    bool sort = false;
    bool operator==(const TAssignmentButtons&) const = default;
};

// checked: the indexes of the checked rows, ascending.
TAssignmentButtons AssignmentButtons(const std::vector<int>& checked, int rows);

struct TRgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const TRgb&) const = default;
};

// Checked rows stand out in yellow; unchecked odd rows are a little darker than even ones.
TRgb AssignmentRowColour(bool checked, int index);

// The pairs of positions to exchange, in order, that put the names in ascending order by less
// (each position against every later one, exchanged when its name sorts after the later one's).
std::vector<std::pair<int, int>> NameSortExchanges(std::vector<std::string> names,
                                                   const std::function<bool(const std::string&, const std::string&)>& less);

} // namespace Clientdictionaries
