/*
 * Works out from a plain list of flags what the header's box shows and which rows must lose their
 * check; it changes no row itself, so the caller applies the result.
 */
#include "client/listcontrols/smartlist/SmartListCheckRule.h"

#include <algorithm>

namespace Listcontrols {

THeaderCheck TSmartListCheckRule::HeaderCheckOf(const std::vector<bool>& checks)
{
    const auto checked = std::count(checks.begin(), checks.end(), true);
    // Tested first, so an empty list, with 0 of 0 checked, gives Off and not On.
    if (checked == 0)
        return THeaderCheck::Off;
    return checked == static_cast<long>(checks.size()) ? THeaderCheck::On : THeaderCheck::Partial;
}

std::vector<int> TSmartListCheckRule::RowsToUncheck(const std::vector<bool>& checks, int index, bool value,
                                                    bool allowMultiCheck)
{
    std::vector<int> rows;
    if (!UnchecksOthers(value, allowMultiCheck))
        return rows;
    for (int row = 0; row < static_cast<int>(checks.size()); ++row) {
        if (row != index && checks[row])
            rows.push_back(row);
    }
    return rows;
}

} // namespace Listcontrols
