/*
 * Builds an assignment and, unless it is light, its referential customer, linked on the very
 * column that holds the customer's id.
 */
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"

#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

TCustomerToCycleAssignment::TCustomerToCycleAssignment(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn,
                                                       bool light, bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    if (!light)
        m_customer = new TCustomer(this, ColumnId<"customer">(), false, true);
}

} // namespace Gxdataspace
