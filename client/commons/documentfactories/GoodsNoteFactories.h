#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

#include <cstdint>

// New and copied goods dispatched and goods received notes (kinds 18, 19 and 20, 21). party and
// products may be null; products give one row each, in order. The new functions return the id the
// window's save gave the note, 0 when the window was cancelled; the connection's and the window's
// failures pass through. GUI thread only.
namespace Clientcommons {

// The kind is set before. The issuer is the seller, without the seller's third parties; rows are
// priced by the default price list.
void PrepareGoodsDispatchedNote(Gxdataspace::TGoodsDispatchedNote& note, const Gxdataspace::TCustomer* party,
                                Gxdataspace::TProductsList* products, const TFactoryContext& context);
std::uint32_t NewGoodsDispatchedNote(Gxdataspace::TDocumentType kind, const Gxdataspace::TCustomer* party,
                                     Gxdataspace::TProductsList* products, const TFactoryContext& context);
// The party is the supplier; rows carry the products with no prices.
void PrepareGoodsReceivedNote(Gxdataspace::TGoodsReceivedNote& note, const Gxdataspace::TCustomer* party,
                              Gxdataspace::TProductsList* products, const TFactoryContext& context);
std::uint32_t NewGoodsReceivedNote(Gxdataspace::TDocumentType kind, const Gxdataspace::TCustomer* party,
                                   Gxdataspace::TProductsList* products, const TFactoryContext& context);

// The new note takes the source's values as a new, unaccepted note of today without a number, a
// referential document or an order. True.
bool CopyAsGoodsDispatchedNote(Gxdataspace::TGoodsDispatchedNote& note, const Gxdataspace::TGoodsDispatchedNote& source);
bool CopyAsGoodsReceivedNote(Gxdataspace::TGoodsReceivedNote& note, const Gxdataspace::TGoodsReceivedNote& source);

} // namespace Clientcommons
