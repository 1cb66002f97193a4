/*
 * Reads the invoice's product groups and returns them, merged with the product's where the
 * document keeps them itself; the invoice is not changed, so the caller stores the result.
 */
#include "client/sales/rules/PickedProductGroups.h"

#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/sales/SaleDocument.h"

namespace Clientsales {

std::uint32_t ProductGroupsAfterPick(const Gxdataspace::TSaleDocument& invoice, std::uint32_t productGroups)
{
    const std::uint32_t groups = invoice.InvoiceData<"product_groups">().GetValue();
    if (!Gxdataspace::DocumentTypeHasProceduresAndProductGroups(
            invoice.Header<"document_type">().GetValue()) ||
        !invoice.InvoiceData<"legacy_product_groups">().GetValue())
        return groups;
    // Groups are bits: 5 with a product's 6 gives 7, and a pick never removes one.
    return groups | productGroups;
}

} // namespace Clientsales
