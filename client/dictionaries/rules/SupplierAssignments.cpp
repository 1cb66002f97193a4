/*
 * Applies one chosen supplier operation to the assignments of a single product. Assignments
 * flagged as deleted stay in the list but count as absent in every search by supplier.
 * ApplySupplierOperation does not check the supplier id itself, so SupplierOperationValid has to
 * be asked beforehand.
 */
#include "client/dictionaries/rules/SupplierAssignments.h"

#include <vector>

namespace Clientdictionaries {

namespace {

std::uint32_t SupplierOf(const Gxdataspace::TProductToSupplierAssignment& assignment)
{
    return assignment.Prop<"supplier">().GetValue();
}

} // namespace

bool SupplierOperationValid(TSupplierOperation operation, std::uint32_t supplierId)
{
    // RemoveAll ignores the supplier, so an id of 0 is accepted for it.
    return operation == TSupplierOperation::RemoveAll || supplierId != 0;
}

bool SupplierOperationAsks(TSupplierOperation operation)
{
    return operation != TSupplierOperation::Create;
}

bool SuppliesProduct(const Gxdataspace::TProductToSupplierAssignmentsList& suppliers, std::uint32_t supplierId)
{
    for (int i = 0; i < suppliers.GetItemCount(); ++i) {
        const Gxdataspace::TProductToSupplierAssignment& assignment = *suppliers.GetItem(i);
        // Skipping deleted assignments lets a supplier removed earlier be added again, as a new
        // assignment beside the flagged one.
        if (!assignment.IsDeleted() && SupplierOf(assignment) == supplierId) {
            return true;
        }
    }
    return false;
}

void ApplySupplierOperation(Gxdataspace::TProductToSupplierAssignmentsList& suppliers, TSupplierOperation operation,
                            std::uint32_t supplierId)
{
    switch (operation) {
    case TSupplierOperation::Create:
        // Running Create twice with the same supplier therefore adds one assignment.
        if (!SuppliesProduct(suppliers, supplierId)) {
            Gxdataspace::TProductToSupplierAssignment& assignment = *suppliers.AddNew();
            assignment.SetInserted(true);
            assignment.Prop<"supplier">().SetValue(supplierId);
        }
        break;
    case TSupplierOperation::RemoveSupplier: {
        // Removing an inserted one shifts the list: the matches are chosen first.
        std::vector<Gxdataspace::TProductToSupplierAssignment*> matches;
        // Collects every match, so duplicates of the supplier leave together.
        for (int i = 0; i < suppliers.GetItemCount(); ++i) {
            Gxdataspace::TProductToSupplierAssignment* assignment = suppliers.GetItem(i);
            if (!assignment->IsDeleted() && SupplierOf(*assignment) == supplierId) {
                matches.push_back(assignment);
            }
        }
        for (Gxdataspace::TProductToSupplierAssignment* assignment : matches) {
            suppliers.MarkDeletedOrRemove(assignment);
        }
        break;
    }
    case TSupplierOperation::RemoveAll:
        // The supplier id plays no part here.
        suppliers.MarkAllDeletedOrRemove();
        break;
    }
}

} // namespace Clientdictionaries
