#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// What the orders list decides without Qt: which rows are drawn in red and which commands the
// selection offers. Any thread; no failures.
namespace Clientwarehouse {

// The progress of an order's items as the server counts it.
enum class TOrderProgress : std::int32_t { Awaiting = -1, Working = 0, Finished = 1 };

struct TOrderListRow
{
    // The empty date (0) when none is set.
    Velmocommons::TDateTime completionDate = 0;
    std::uint32_t status = 0;
    std::optional<TOrderProgress> progress;
    bool selected = false;
};

struct TOverdueHighlight
{
    bool on = false;
    std::uint32_t days = 0;
};

// An order proper (status 8), not finished and not selected, whose completion date is set and comes
// before today's date plus the days: with 0 days only a past date, not today's.
bool IsOverdueOrder(const TOrderListRow& row, const TOverdueHighlight& highlight, Velmocommons::TDateTime today);

struct TOrdersListActionStates
{
    bool clone = false;
    bool invoiceGroup = false;
};

// Clone and "Invoices..." work on exactly one selected order; "Invoices..." also needs a window to
// edit the new invoice in.
TOrdersListActionStates OrdersListActionStates(std::size_t selected, bool invoicesEditable);

} // namespace Clientwarehouse
