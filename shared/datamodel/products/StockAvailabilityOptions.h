#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>

namespace Gxdataspace {

// What the server is to count when it reports the quantity of a stock item available to a row.
// The modes are the server's; the client passes them through.
struct TStockAvailabilityOptions
{
    // Bits of availabilityOption.
    static constexpr std::int32_t CountOrdered = 2;
    static constexpr std::int32_t CountPlannedSupplies = 4;

    bool includeAvailability = false;
    std::int32_t availabilityOption = 0;
    std::int32_t orderedMode = 0;
    // 0: not set.
    Velmocommons::TDateTime orderedStartDate = 0;
    Velmocommons::TDateTime orderedEndDate = 0;
    std::int32_t suppliesMode = 0;
    Velmocommons::TDateTime suppliesStartDate = 0;
    Velmocommons::TDateTime suppliesEndDate = 0;
};

} // namespace Gxdataspace
