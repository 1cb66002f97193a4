#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"

#include <string>
#include <vector>

namespace Gxdataspace {

class TBasicInvoice;

inline constexpr TColumn KsefAdditionalDescriptionColumns[] = {
    // The invoice line the description refers to; -1 for the whole invoice.
    {2642, "invoice_item_no", TColumnKind::Integer, "-1"},
    {2643, "key", TColumnKind::Varchar},
    {2644, "value", TColumnKind::Varchar},
    // 0 any, 1 VAT, 2 KOR, 3 ZAL, 4 ROZ, 5 KOR_ZAL, 6 KOR_ROZ, 7 UPR.
    {2645, "ksef_invoice_type", TColumnKind::UnsignedInteger},
    // A template applied by itself to documents of its KSeF invoice type.
    {2646, "default", TColumnKind::Boolean},
    {2647, "parent_id", TColumnKind::UnsignedInteger},
};

// A key and value printed among the additional descriptions of a KSeF e-invoice
// (tb_ksefadditionaldescriptions); the seller's settings keep templates of the same shape.
class TKsefAdditionalDescription : public TTableObject<118, KsefAdditionalDescriptionColumns>
{
public:
    using TTableObject::TTableObject;
};

// The additional descriptions of an invoice (query 123).
class TKsefAdditionalDescriptionsList : public Datacore::TItemsListBase<TKsefAdditionalDescription, 118, 123>
{
public:
    using TItemsListBase::TItemsListBase;

    // List -> invoice data -> invoice; null outside an invoice.
    virtual TBasicInvoice* GetInvoice() const;
    // A new inserted copy of the description, unless one not deleted has the same key and value
    // (then null).
    virtual TKsefAdditionalDescription* AddUnique(const TKsefAdditionalDescription& description);
    // One line per description not deleted of the invoice's list: "key: value" trimmed, or the one
    // that is not blank; nothing when both are. The lines are emptied first.
    virtual void FormatLines(std::vector<std::string>& lines) const;
};

} // namespace Gxdataspace
