/*
 * Both functions work from their arguments alone; the caller passes today in.
 */
#include "client/warehouse/rules/OrdersListRules.h"

#include <cmath>

namespace Clientwarehouse {

namespace {

constexpr std::uint32_t OrderStatus = 8;

} // namespace

bool IsOverdueOrder(const TOrderListRow& row, const TOverdueHighlight& highlight, Velmocommons::TDateTime today)
{
    if (!highlight.on || row.selected || row.status != OrderStatus || row.completionDate == 0 ||
        row.progress == TOrderProgress::Finished)
        return false;
    // Flooring both sides compares whole days: with today 100.6 and 3 days, a completion date of
    // 102.9 gives 103 > 102 and is overdue, while 103.2 gives 103 > 103 and is not.
    return std::floor(today) + highlight.days > std::floor(row.completionDate);
}

TOrdersListActionStates OrdersListActionStates(std::size_t selected, bool invoicesEditable)
{
    const bool one = selected == 1;
    return {one, one && invoicesEditable};
}

} // namespace Clientwarehouse
