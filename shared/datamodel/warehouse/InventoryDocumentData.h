#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn InventoryDocumentDataColumns[] = {
    // The stock whose items the document moves; 1 is the single stock.
    {1582, "stock", TColumnKind::UnsignedInteger, "1"},
    // Booked into the stock.
    {1583, "accepted", TColumnKind::Boolean},
    // The number of the document this one refers to (a correction: the corrected note's).
    {1584, "referential_document", TColumnKind::Varchar},
    // The order and the supply the document was made from; 0 when none.
    {1585, "order_id", TColumnKind::UnsignedInteger, "", "GX271ORV16", "KV120ORV16"},
    {1586, "supply", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
};

// The data level shared by goods dispatched and received notes (tb_inventorydocumentdata).
class TInventoryDocumentData : public TTableObject<77, InventoryDocumentDataColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
