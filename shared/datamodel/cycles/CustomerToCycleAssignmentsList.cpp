#include "shared/datamodel/cycles/CustomerToCycleAssignmentsList.h"

#include "shared/datamodel/parties/Customer.h"

namespace Gxdataspace {

namespace {

bool IsIncomplete(const TCustomerToCycleAssignment& assignment)
{
    const TCustomer* customer = assignment.GetCustomer();
    return assignment.Prop<"customer">().GetValue() == 0 || customer == nullptr ||
           customer->Prop<"name">().IsBlank() || customer->Prop<"address">().IsBlank();
}

} // namespace

bool TCustomerToCycleAssignmentsList::RemoveIncompleteAssignments()
{
    bool removed = false;
    // Taking one out moves the next into its place, so the position then stays.
    for (int i = 0; TCustomerToCycleAssignment* assignment = GetVisibleItem(i);) {
        if (IsIncomplete(*assignment)) {
            MarkDeletedOrRemove(assignment);
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

} // namespace Gxdataspace
