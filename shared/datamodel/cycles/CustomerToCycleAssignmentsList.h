#pragma once

// The customers of an invoice cycle (query 73), held by the cycle on 1443. Not thread-safe.

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"

namespace Gxdataspace {

class TCustomerToCycleAssignmentsList : public Datacore::TItemsListBase<TCustomerToCycleAssignment, 70, 73>
{
public:
    using TItemsListBase::TItemsListBase;

    // Takes out every assignment not marked deleted whose customer has a blank name or address or
    // no id: removed when never saved, else marked deleted. True when it took one out.
    virtual bool RemoveIncompleteAssignments();
};

} // namespace Gxdataspace
