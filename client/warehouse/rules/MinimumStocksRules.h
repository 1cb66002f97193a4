#pragma once

#include <array>
#include <string>

// The minimum stocks dialog's check, without Qt: each text is read by the data model's quantity
// text rule (a number with point or comma, empty 0, h:mm a duration), so "1:30" is no negative
// number. GUI thread like the data objects.
namespace Clientwarehouse {

// The minimums of the stock on hand, with supplies, and available.
using TMinimumStockTexts = std::array<std::string, 3>;

bool AnyMinimumStockNegative(const TMinimumStockTexts& texts);

} // namespace Clientwarehouse
