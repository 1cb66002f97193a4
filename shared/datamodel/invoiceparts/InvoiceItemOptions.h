#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn InvoiceItemOptionsColumns[] = {
    {2662, "parent_id", TColumnKind::UnsignedInteger},
    // At most 50 characters in the database.
    {2663, "uu_id", TColumnKind::Varchar},
    // Only when the line's date of sale differs from the document's.
    {2664, "date_of_sale", TColumnKind::Date},
    {2665, "declared_excise_amount", TColumnKind::Currency},
    // The line's procedure bit set (JPK markers).
    {2666, "procedure", TColumnKind::UnsignedInteger},
    {2667, "custom_procedure", TColumnKind::Boolean, "1"},
    {2668, "custom_group", TColumnKind::Boolean, "1"},
    // An accompanying document exists for the intra-Community supply of a new means of transport.
    {2669, "nmt_accompanying_document", TColumnKind::Boolean},
};

// The options of one item row (tb_invoiceitemoptions), owned by the row on its options column.
class TInvoiceItemOptions : public TTableObject<119, InvoiceItemOptionsColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
