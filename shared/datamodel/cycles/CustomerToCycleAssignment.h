#pragma once

// A customer an invoice cycle issues its document to (tb_customertocycleassignments): the
// dictionary customer's id and, unless light, a referential copy of its data on 1442.
// Not thread-safe.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

class TCustomer;

inline constexpr TColumn CustomerToCycleAssignmentColumns[] = {
    {1442, "customer", TColumnKind::UnsignedInteger},
    {1443, "cycle", TColumnKind::UnsignedInteger},
};

class TCustomerToCycleAssignment : public TTableObject<70, CustomerToCycleAssignmentColumns>
{
public:
    explicit TCustomerToCycleAssignment(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                        bool light = false, bool referential = false);

    // Null in a light assignment.
    TCustomer* GetCustomer() const { return m_customer; }

private:
    // Owned by the data object core as a sub-object.
    TCustomer* m_customer = nullptr;
};

} // namespace Gxdataspace
