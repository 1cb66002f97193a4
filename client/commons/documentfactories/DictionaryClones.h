#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/warehouse/StockTaking.h"

#include <cstdint>

// Copies of saved stock-takings, price lists and cyclic-invoice definitions, edited as new ones in
// their windows. Each returns the id the window's save gave the copy, 0 when the window was
// cancelled; the connection's and the window's failures pass through. GUI thread only.
namespace Clientcommons {

// Without its number, of today, not accepted.
std::uint32_t CloneStockTakingObject(const Gxdataspace::TStockTaking& source, const TFactoryContext& context);
std::uint32_t CloneStockTaking(std::uint32_t id, const TFactoryContext& context);
// Without its name, which must be the user's own.
std::uint32_t ClonePriceListObject(const Gxdataspace::TPriceList& source, const TFactoryContext& context);
std::uint32_t ClonePriceList(std::uint32_t id, const TFactoryContext& context);
// With its templates and customers as they are, without its description.
std::uint32_t CloneInvoiceCycleObject(const Gxdataspace::TInvoiceCycle& source, const TFactoryContext& context);
std::uint32_t CloneInvoiceCycle(std::uint32_t id, const TFactoryContext& context);

} // namespace Clientcommons
