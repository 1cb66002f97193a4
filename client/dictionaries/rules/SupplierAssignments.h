#pragma once

#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"
#include "shared/fieldnames/FieldIds.h"

#include <cstdint>

// What the products' supplier assignments decide without Qt: which operation the dialog over the
// selected products may run, whether it asks first, how it changes one product's suppliers, and
// whether a customer already supplies a product. Suppliers are customers, named by their ids.
// No state; any thread.
namespace Clientdictionaries {

// The customers pick window offers suppliers, searched by their name.
inline constexpr int SuppliersPickRange = 2;
inline constexpr std::uint32_t SuppliersPickSearchColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();

enum class TSupplierOperation : int {
    // A new assignment with the chosen supplier.
    Create = 0,
    // The assignments with the chosen supplier leave.
    RemoveSupplier = 1,
    // Every assignment leaves.
    RemoveAll = 2,
};

// Create and RemoveSupplier need a chosen supplier (an id other than 0).
bool SupplierOperationValid(TSupplierOperation operation, std::uint32_t supplierId);
// The removals ask before they run.
bool SupplierOperationAsks(TSupplierOperation operation);
// Whether an assignment not marked deleted names the supplier.
bool SuppliesProduct(const Gxdataspace::TProductToSupplierAssignmentsList& suppliers, std::uint32_t supplierId);
// Changes the product's suppliers: a new assignment (flagged inserted) unless the supplier has one
// already; removed assignments are flagged deleted, or leave the list when never stored.
void ApplySupplierOperation(Gxdataspace::TProductToSupplierAssignmentsList& suppliers, TSupplierOperation operation,
                            std::uint32_t supplierId);

} // namespace Clientdictionaries
