/*
 * Works out button states, row colours and sorting exchanges for the purchasers' list from plain
 * values, without touching a widget.
 */
#include "client/dictionaries/rules/CycleAssignmentsRules.h"

namespace Clientdictionaries {

namespace {

// White darkened by the amount 5 of 255.
constexpr int DarkerWhite = 255 - 5;

} // namespace

TAssignmentButtons AssignmentButtons(const std::vector<int>& checked, int rows)
{
    const bool one = checked.size() == 1;
    // With three rows and only row 2 checked, up is on, down is off (2 equals 3 - 1), and remove
    // and sort are on.
    return {one && checked.front() != 0, one && checked.front() != rows - 1, !checked.empty(), rows > 1};
}

TRgb AssignmentRowColour(bool checked, int index)
{
    if (checked)
        return {251, 224, 117};
    return index % 2 == 0 ? TRgb{255, 255, 255} : TRgb{DarkerWhite, DarkerWhite, DarkerWhite};
}

std::vector<std::pair<int, int>> NameSortExchanges(std::vector<std::string> names,
                                                   const std::function<bool(const std::string&, const std::string&)>& less)
{
    std::vector<std::pair<int, int>> exchanges;
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Pairs refer to positions after the earlier exchanges: C, A, B gives (0, 1), then (1,
            // 2).
            if (less(names[j], names[i])) {
                std::swap(names[i], names[j]);
                exchanges.emplace_back(i, j);
            }
        }
    }
    return exchanges;
}

} // namespace Clientdictionaries
