/*
 * Tests the range before converting, so a negative item cannot become a huge mode, nor a huge mode
 * a negative item.
 */
#include "client/sales/options/FiscalPaymentModeChoices.h"

namespace Clientsales {

std::uint32_t FiscalPaymentModeOfItem(int item)
{
    return item > 0 && item < FiscalPaymentModeItemCount ? static_cast<std::uint32_t>(item) : 0;
}

int FiscalPaymentModeItem(std::uint32_t mode)
{
    return mode < static_cast<std::uint32_t>(FiscalPaymentModeItemCount) ? static_cast<int>(mode) : 0;
}

} // namespace Clientsales
