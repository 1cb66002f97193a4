/*
 * Turns settings into a choice of which orders and supplies count, tests that choice and
 * translates it into a stock availability request. PlannedStocksRefusal has to be asked
 * separately, because PlannedStocksRequest passes an empty completion date on without complaint.
 * The check box and quantity functions stand apart from that path. Nothing is kept between calls.
 */
#include "client/warehouse/rules/PlannedStocksRules.h"

#include <algorithm>
#include <set>

namespace Clientwarehouse {

namespace {

constexpr std::uint32_t OrderedBit = Gxdataspace::TStockAvailabilityOptions::CountOrdered;
constexpr std::uint32_t SuppliesBit = Gxdataspace::TStockAvailabilityOptions::CountPlannedSupplies;

// A value other than 2 or 3, such as 0 or 7, becomes All, so an unknown setting cannot produce a
// scope outside the enumeration.
TAvailabilityScope ScopeOf(std::int32_t value)
{
    return value == 2 ? TAvailabilityScope::ToCompletion : value == 3 ? TAvailabilityScope::ToDate : TAvailabilityScope::All;
}

Velmocommons::TDateTime ScopeDate(TAvailabilityScope scope, Velmocommons::TDateTime chosen,
                                  Velmocommons::TDateTime completionDate)
{
    switch (scope) {
    case TAvailabilityScope::All:
        return 0;
    case TAvailabilityScope::ToCompletion:
        return completionDate;
    case TAvailabilityScope::ToDate:
        return chosen;
    }
    return 0;
}

} // namespace

TPlannedStocksChoice DefaultPlannedStocksChoice(std::uint32_t mask, std::int32_t orderedScope, std::int32_t suppliesScope,
                                                Velmocommons::TDateTime completionDate, Velmocommons::TDateTime now)
{
    TPlannedStocksChoice choice{(mask & OrderedBit) != 0, (mask & SuppliesBit) != 0, ScopeOf(orderedScope),
                                ScopeOf(suppliesScope)};
    // Without this step the default choice could be one that PlannedStocksRefusal turns down for
    // the same empty date.
    if (completionDate == 0) {
        for (TAvailabilityScope* scope : {&choice.orderedScope, &choice.suppliesScope}) {
            if (*scope == TAvailabilityScope::ToCompletion)
                *scope = TAvailabilityScope::All;
        }
    }
    // Both dates are filled whatever the scopes are, so a later switch to ToDate already has a
    // date to work with.
    choice.orderedDate = choice.suppliesDate = completionDate != 0 ? completionDate : now;
    return choice;
}

Gxdataspace::TStockAvailabilityOptions PlannedStocksRequest(const TPlannedStocksChoice& choice,
                                                            Velmocommons::TDateTime completionDate)
{
    Gxdataspace::TStockAvailabilityOptions options;
    options.includeAvailability = true;
    // Bit 1 is set in every request; with neither orders nor supplies included the option is just
    // 1.
    options.availabilityOption = 1 | (choice.ordered ? OrderedBit : 0) | (choice.supplies ? SuppliesBit : 0);
    // The scope and date of a group that is not included are not copied, so the request keeps its
    // own defaults for them.
    if (choice.ordered) {
        options.orderedMode = static_cast<std::int32_t>(choice.orderedScope);
        options.orderedEndDate = ScopeDate(choice.orderedScope, choice.orderedDate, completionDate);
    }
    if (choice.supplies) {
        options.suppliesMode = static_cast<std::int32_t>(choice.suppliesScope);
        options.suppliesEndDate = ScopeDate(choice.suppliesScope, choice.suppliesDate, completionDate);
    }
    return options;
}

std::string_view PlannedStocksRefusal(const TPlannedStocksChoice& choice, Velmocommons::TDateTime completionDate)
{
    // A ToCompletion scope matters only while its group is included; one left behind on an
    // unticked group refuses nothing.
    const bool needsDate = (choice.ordered && choice.orderedScope == TAvailabilityScope::ToCompletion) ||
                           (choice.supplies && choice.suppliesScope == TAvailabilityScope::ToCompletion);
    return needsDate && completionDate == 0 ? "NoCompletionDate" : "";
}

std::vector<bool> SyncedStockChecks(std::span<const TStockCheckRow> rows, std::optional<std::size_t> changed)
{
    std::vector<bool> checks;
    // An index past the end is treated like no changed row and falls through to the merge below.
    if (changed.has_value() && *changed < rows.size()) {
        const TStockCheckRow& source = rows[*changed];
        // The changed row wins in both directions: for items 5 on, 7 on, 5 off with the last row
        // changed, the result is off, on, off.
        for (const TStockCheckRow& row : rows)
            checks.push_back(row.stockItem == source.stockItem ? source.checked : row.checked);
        return checks;
    }
    // Two passes are needed because the checked row may come after an unchecked one of the same
    // item: 5 off, 7 off, 5 on becomes on, off, on.
    std::set<std::uint32_t> checkedItems;
    for (const TStockCheckRow& row : rows) {
        if (row.checked)
            checkedItems.insert(row.stockItem);
    }
    for (const TStockCheckRow& row : rows)
        checks.push_back(checkedItems.contains(row.stockItem));
    return checks;
}

double UsableAvailability(double available)
{
    return std::max(0.0, available);
}

double AdjustedOrderedQuantity(double ordered, double dispatched, double granted)
{
    // Never negative, even when more was dispatched than ordered, so the clamp below gets a valid
    // range.
    const double pending = std::max(0.0, ordered - dispatched);
    // Takes the part of the pending amount that was not granted off the order. With 10 ordered, 4
    // dispatched and 2 granted, 6 are pending and 10 - (6 - 2) = 6 remain; a grant of 9 is clamped
    // to 6 and leaves 10. With 3 ordered and 5 dispatched the outer max gives 5.
    return std::max(dispatched, ordered - (pending - std::clamp(granted, 0.0, pending)));
}

} // namespace Clientwarehouse
