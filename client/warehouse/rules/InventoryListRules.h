#pragma once

#include "shared/protocol/PredefinedQueries.h"

#include <cstdint>
#include <vector>

// What the inventory documents list decides, without Qt: the query of the kind filter (0 all,
// 18-21 one kind), the actions a selection enables (clone one row, correct one note that is no
// correction, draw a sale document from dispatched notes only with the invoicing right, print any
// selection) and the delete requests of a selection: one for all ids of a chosen kind, one per row
// with its own object type under "All". Any thread.
namespace Clientwarehouse {

struct TInventoryListRow
{
    std::uint32_t objectType = 0;
    std::uint32_t id = 0;
    std::uint32_t kind = 0;
    std::uint32_t orderId = 0;
};

// All documents for a kind that is none of the four.
Protocol::TPredefinedQuery InventoryListQuery(std::uint32_t kindFilter);

struct TInventoryListActions
{
    bool clone = false;
    bool correct = false;
    bool drawInvoice = false;
    bool printDocuments = false;

    bool operator==(const TInventoryListActions&) const = default;
};

TInventoryListActions InventoryListActionsOf(const std::vector<TInventoryListRow>& selected, bool invoicingRight);

struct TDeleteRequest
{
    std::uint32_t objectType = 0;
    std::vector<std::uint32_t> ids;

    bool operator==(const TDeleteRequest&) const = default;
};

std::vector<TDeleteRequest> InventoryDeleteRequests(std::uint32_t kindFilter,
                                                    const std::vector<TInventoryListRow>& selected);

} // namespace Clientwarehouse
