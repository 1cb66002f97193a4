/*
 * Turns list entries and stored flags into print modes and back with pure functions, an entry out
 * of range falling to mode 0.
 */
#include "client/sales/options/PrintChoices.h"

namespace Clientsales {

int CopyHeadersOfEntry(int entry)
{
    return entry >= 1 && entry <= LastCopyHeadersMode ? entry : 0;
}

bool IsCopyHeadersMode(int mode)
{
    return mode >= 0 && mode <= LastCopyHeadersMode;
}

bool CopyCountApplies(int mode)
{
    return mode == 0;
}

TDateOfSaleMode DateOfSaleModeOf(const TDateOfSaleFlags& flags)
{
    // Tested first, so flags {true, true} give Month; DateOfSaleFlagsOf then returns {true,
    // false}, and the period flag does not survive the round trip.
    if (flags.continuous)
        return TDateOfSaleMode::Month;
    return flags.periodical ? TDateOfSaleMode::Period : TDateOfSaleMode::Day;
}

TDateOfSaleFlags DateOfSaleFlagsOf(TDateOfSaleMode mode)
{
    return TDateOfSaleFlags{mode == TDateOfSaleMode::Month, mode == TDateOfSaleMode::Period};
}

const char* StartDateLabelKey(TDateOfSaleMode mode)
{
    return mode == TDateOfSaleMode::Period ? "LDateOfSaleBegin" : "LDateOfSale";
}

} // namespace Clientsales
