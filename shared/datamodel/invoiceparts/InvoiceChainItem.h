#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn InvoiceChainItemColumns[] = {
    {2482, "seq_no", TColumnKind::Varchar},
    {2483, "date_of_issue", TColumnKind::Date},
    // The invoice that owns the entry (the list's link), not the one the entry names.
    {2484, "invoice", TColumnKind::UnsignedInteger},
    {2485, "ksef_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
};

// An earlier invoice that this one relates to (tb_invoicechainitems), named by its numbers and date.
class TInvoiceChainItem : public TTableObject<112, InvoiceChainItemColumns>
{
public:
    using TTableObject::TTableObject;
};

// The invoice chain of an invoice (query 115).
class TInvoiceChainItemsList : public Datacore::TItemsListBase<TInvoiceChainItem, 112, 115>
{
public:
    using TItemsListBase::TItemsListBase;

    // An entry not deleted that names its invoice by neither number.
    virtual bool HasIncompleteItem() const
    {
        for (int i = 0; const TInvoiceChainItem* item = GetVisibleItem(i); ++i)
            if (item->Prop<"seq_no">().IsBlank() && item->Prop<"ksef_no">().IsBlank())
                return true;
        return false;
    }
};

} // namespace Gxdataspace
