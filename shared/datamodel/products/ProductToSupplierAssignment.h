#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/parties/PartyLink.h"

namespace Gxdataspace {

inline constexpr TColumn ProductToSupplierAssignmentColumns[] = {
    {2282, "supplier", TColumnKind::UnsignedInteger},
    {2283, "product", TColumnKind::UnsignedInteger},
};

// A supplier of a product (tb_producttosupplierassignments): the dictionary's customer itself,
// referential, so never saved through the assignment.
class TProductToSupplierAssignment
    : public TPartyLink<100, ProductToSupplierAssignmentColumns, "supplier", true>
{
public:
    using TPartyLink::TPartyLink;
};

// A product's suppliers (no query of its own).
using TProductToSupplierAssignmentsList = Datacore::TItemsListBase<TProductToSupplierAssignment, 100, 0>;

} // namespace Gxdataspace
