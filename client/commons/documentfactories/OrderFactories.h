#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/supplies/Supply.h"

#include <cstdint>

// New, prepared and cloned orders and supplies. party and products may be null; products give one
// row each, in order. The new and clone functions return the id the window's save gave the
// document, 0 when the window was cancelled; the connection's and the window's failures pass
// through. GUI thread only.
namespace Clientcommons {

// The order's status (1 draft, 2 estimate, 4 offer, 8 order) is set before: an order of status 8
// is to be completed the company's number of days from today.
void PrepareOrder(Gxdataspace::TOrder& order, const Gxdataspace::TCustomer* party, Gxdataspace::TProductsList* products,
                  const TFactoryContext& context);
std::uint32_t NewOrder(std::uint32_t status, const Gxdataspace::TCustomer* party, Gxdataspace::TProductsList* products,
                       const TFactoryContext& context);
// Without its number, issued today, kept by the logged-in user's customer assistant.
std::uint32_t CloneOrderObject(const Gxdataspace::TOrder& source, const TFactoryContext& context);
std::uint32_t CloneOrder(std::uint32_t id, const TFactoryContext& context);

void PrepareSupply(Gxdataspace::TSupply& supply, const Gxdataspace::TCustomer* party,
                   Gxdataspace::TProductsList* products, const TFactoryContext& context);
std::uint32_t NewSupply(const Gxdataspace::TCustomer* party, Gxdataspace::TProductsList* products,
                        const TFactoryContext& context);
// Without its number, issued and planned today, in the first status.
std::uint32_t CloneSupplyObject(const Gxdataspace::TSupply& source, const TFactoryContext& context);
std::uint32_t CloneSupply(std::uint32_t id, const TFactoryContext& context);

} // namespace Clientcommons
