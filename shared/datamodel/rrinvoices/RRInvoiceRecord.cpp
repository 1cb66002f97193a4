/*
 * Draws the row's discount and calculation mode from its terms, and reaches the invoice through
 * the list that owns it.
 */
#include "shared/datamodel/rrinvoices/RRInvoiceRecord.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"

namespace Gxdataspace {

TRRInvoiceRecord::TRRInvoiceRecord(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                   bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    // A light row gets neither a product copy nor a quantity.
    if (!light)
        CreateParts(ColumnId<"product">(), ColumnId<"quantity">());
}

double TRRInvoiceRecord::GetDiscount() const
{
    return RowDiscount(GetTerms(), GetProduct());
}

unsigned TRRInvoiceRecord::GetCalculationMode() const
{
    return GetTerms().calculationMode;
}

TRRInvoice* TRRInvoiceRecord::GetInvoice() const
{
    // The cast gives null for a row without an owner or owned by something else.
    const auto* list = dynamic_cast<const TRRInvoiceRecordsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetInvoice();
}

} // namespace Gxdataspace
