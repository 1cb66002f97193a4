#include "client/sales/rules/PickedProductGroups.h"

#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/protocol/DocumentKindTable.h"

namespace Clientsales {

std::uint32_t ProductGroupsAfterPick(const Gxdataspace::TSaleDocument& invoice, std::uint32_t productGroups)
{
    const std::uint32_t groups = invoice.InvoiceData<"product_groups">().GetValue();
    if (!Protocol::Traits(
            invoice.Header<"document_type">().GetValue()).ProceduresAndProductGroups ||
        !invoice.InvoiceData<"legacy_product_groups">().GetValue())
        return groups;
    return groups | productGroups;
}

} // namespace Clientsales
