#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <cstdint>

// New, prepared and cloned fiscal receipts. The new and clone functions return the id the window's
// save gave the receipt, 0 when the window was cancelled or the receipt could not be made; the
// connection's and the window's failures pass through. GUI thread only.
namespace Clientcommons {

// From products (one gross-priced row each, priced by the default price list) or from an invoice
// (the receipt's own fill, whose answer is the result); with both or neither only the defaults,
// and true.
bool PrepareFiscalReceipt(Gxdataspace::TFiscalReceipt& receipt, const Gxdataspace::TRegularInvoice* source,
                          Gxdataspace::TProductsList* products, const TFactoryContext& context);
std::uint32_t NewFiscalReceipt(const Gxdataspace::TRegularInvoice* source, Gxdataspace::TProductsList* products,
                               const TFactoryContext& context);
// From a goods dispatched note after the defaults: its rows, the note the receipt's inventory parent.
std::uint32_t NewFiscalReceiptFromNote(const Gxdataspace::TStockManagingDocument& note, const TFactoryContext& context);
// Keeps the source's number, but issued and sold now, not printed and linked to nothing.
std::uint32_t CloneFiscalReceiptObject(const Gxdataspace::TFiscalReceipt& source, const TFactoryContext& context);
std::uint32_t CloneFiscalReceipt(std::uint32_t id, const TFactoryContext& context);

} // namespace Clientcommons
