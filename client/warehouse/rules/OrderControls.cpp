/*
 * Answers small questions for the order window from plain values, keeping no state; only
 * RemainingMaterialText does any calculation.
 */
#include "client/warehouse/rules/OrderControls.h"

#include "shared/datamodel/documents/ProductQuantity.h"

#include <algorithm>

namespace Clientwarehouse {

std::span<const TOrderChoice> MaterialStatuses(std::uint32_t kind)
{
    if (kind == DeviceMaterial)
        return DeviceStatuses;
    if (kind == RawMaterial)
        return RawMaterialStatuses;
    return {};
}

std::uint32_t OrderStatusToStore(std::uint32_t selected, std::uint32_t stored)
{
    return selected == 0 ? stored : selected;
}

bool DelayedOwnershipShown(std::uint32_t paymentMode)
{
    return paymentMode == 0 || paymentMode == 1;
}

std::string RemainingMaterialText(double quantity, int quantityResolution, double processed, int processedResolution)
{
    // One negative resolution makes the result -1, since the plain maximum would cut the value to
    // the other side's decimals.
    const int decimals = quantityResolution < 0 || processedResolution < 0 ? -1
                                                                           : std::max(quantityResolution, processedResolution);
    std::string text = Gxdataspace::FormatQuantityText(quantity - processed, decimals, true, true);
    const std::size_t separator = text.find_first_of(".,");
    // The separator test protects whole numbers such as 100 from losing zeros; 2.50 becomes 2.5,
    // and 3.00 becomes 3 once the bare separator goes too.
    if (separator != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.size() == separator + 1)
            text.pop_back();
    }
    return text;
}

} // namespace Clientwarehouse
