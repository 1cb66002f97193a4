#pragma once

// What the availability of a product counts (extended action 22): the stock quantity, optionally
// less what open orders still have to deliver and plus what awaited supplies will bring, optionally
// only the orders and supplies due on or before an end date. Pure functions: any thread.

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>

namespace Velmoserver {
class TPostArray;
}

namespace Gxserver {

struct TAvailabilityOptions
{
    bool IncludeAvailability = true;
    bool SubtractOrdered = false;
    bool AddSupplied = false;
    // Only the orders (supplies) whose completion (planned delivery) date is set and not after the
    // end date.
    bool OrderedUntilEndDate = false;
    bool SuppliedUntilEndDate = false;
    Velmocommons::TDateTime OrderedEndDate = 0;
    Velmocommons::TDateTime SuppliesEndDate = 0;
};

// From the fields "stocksincludeavailability", "stocksavailabilityoption" (bit 2 ordered, bit 4
// supplied), "stocksavailabilityordered" and "stocksavailabilitysupplies" (2 or 3: up to the end
// date) with their end dates; absent fields take the defaults (availability on, option 1, mode 1).
TAvailabilityOptions ReadAvailabilityOptions(const Velmoserver::TPostArray& fields);

// The SQL expression of the availability over tb_products; "0.0" when it is not computed.
std::string AvailabilityExpression(const TAvailabilityOptions& options);
// Whether the expression reads the order and supply links to the product dictionary.
bool NeedsProductLinks(const TAvailabilityOptions& options);

} // namespace Gxserver
