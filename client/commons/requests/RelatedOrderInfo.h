#pragma once

#include <cstdint>
#include <string>

// The caption of the order an invoice was made from, for the invoice windows: the order's number
// with the settlement the invoice makes, or the "no" word when there is no such order. The order is
// asked for and loaded through the caller's store, whose failures pass through. GUI thread
// only.
namespace Clientcommons {

class TObjectStore;

struct TRelatedOrderInfo
{
    std::string caption;
    bool orderExists = false;
};

// orderId and scope are the invoice's order_id and scope.
TRelatedOrderInfo RelatedOrderInfoText(TObjectStore& store, std::uint32_t orderId, std::uint32_t scope);

} // namespace Clientcommons
