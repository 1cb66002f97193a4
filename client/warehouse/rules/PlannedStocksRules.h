#pragma once

#include "shared/datamodel/products/StockAvailabilityOptions.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What the planned stocks window decides without Qt: its default choice from the settings, the
// availability request of a choice, the refusal of a check that needs a completion date the order
// lacks, the check boxes that move together for one stock item, and the ordered quantity an
// adjustment leaves. Any thread; no failures.
namespace Clientwarehouse {

// How far ahead other orders or supplies count.
enum class TAvailabilityScope : std::int32_t { All = 1, ToCompletion = 2, ToDate = 3 };

struct TPlannedStocksChoice
{
    bool ordered = false;
    bool supplies = false;
    TAvailabilityScope orderedScope = TAvailabilityScope::All;
    TAvailabilityScope suppliesScope = TAvailabilityScope::All;
    Velmocommons::TDateTime orderedDate = 0;
    Velmocommons::TDateTime suppliesDate = 0;

    bool operator==(const TPlannedStocksChoice&) const = default;
};

// mask: bit 2 orders, bit 4 supplies. Without a completion date (0) a scope up to it counts all,
// and both dates are now; with one, both dates are it.
TPlannedStocksChoice DefaultPlannedStocksChoice(std::uint32_t mask, std::int32_t orderedScope, std::int32_t suppliesScope,
                                                Velmocommons::TDateTime completionDate, Velmocommons::TDateTime now);

// The stock on hand always, the included others up to their scope's date.
Gxdataspace::TStockAvailabilityOptions PlannedStocksRequest(const TPlannedStocksChoice& choice,
                                                            Velmocommons::TDateTime completionDate);

// "NoCompletionDate" when an included scope counts up to a completion date the order lacks.
std::string_view PlannedStocksRefusal(const TPlannedStocksChoice& choice, Velmocommons::TDateTime completionDate);

struct TStockCheckRow
{
    std::uint32_t stockItem = 0;
    bool checked = false;
};

// The rows' check states after one row changed (its state goes to every row of its stock item), or,
// without a changed row, after a check: every row of a stock item with a checked row is checked.
std::vector<bool> SyncedStockChecks(std::span<const TStockCheckRow> rows, std::optional<std::size_t> changed);

// What an item may still take from its stock: never less than nothing.
double UsableAvailability(double available);

// The ordered quantity once the pending dispatch is cut to what the stock grants: never below
// what is dispatched already.
double AdjustedOrderedQuantity(double ordered, double dispatched, double granted);

} // namespace Clientwarehouse
