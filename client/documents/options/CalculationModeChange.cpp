/*
 * Compares the calculation method before and after an edit and picks what the rows need, where an
 * unchanged method wins even when it is 1 or 2.
 */
#include "client/documents/options/CalculationModeChange.h"

namespace Clientdocuments {

namespace {

constexpr std::uint32_t NetMode = 1;
constexpr std::uint32_t GrossMode = 2;

} // namespace

TRowsModeChange RowsModeChangeOf(std::uint32_t before, std::uint32_t after)
{
    if (before == after)
        return TRowsModeChange::None;
    return after == NetMode || after == GrossMode ? TRowsModeChange::ApplyToRows
                                                  : TRowsModeChange::RefreshOnly;
}

} // namespace Clientdocuments
