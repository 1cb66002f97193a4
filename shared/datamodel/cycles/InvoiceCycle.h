#pragma once

// A stored recurring sale (tb_invoicecycles): a name, the kind of document it issues, one template
// document of each of three classes (regular invoice, margin invoice, receipt; on 1423, 1424 and
// 1425) of which the kind picks one, and the customers it is issued to (on 1443). A light cycle has
// neither templates nor customers. The kind is always 0 (none chosen), 1, 2, 6, 7 or 9.
// Not thread-safe.
//
// The template classes are parameters: TInvoiceCycleOf<TRegularInvoice, TMarginInvoice, TReceipt>
// is the cycle the factory makes once those classes are built.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignmentsList.h"

#include <array>

namespace Gxdataspace {

class TBasicInvoice;

inline constexpr TColumn InvoiceCycleColumns[] = {
    {1422, "description", TColumnKind::Varchar},
    // Ids of the three template documents.
    {1423, "regular_template", TColumnKind::UnsignedInteger},
    {1424, "margin_template", TColumnKind::UnsignedInteger},
    {1425, "receipt_template", TColumnKind::UnsignedInteger},
    {1426, "document_type", TColumnKind::UnsignedInteger},
};

class TInvoiceCycleBase : public TTableObject<69, InvoiceCycleColumns>
{
public:
    // The template of the kind: the regular invoice for 1 (VAT), 2 (VAT MP) and 6 (pro forma), the
    // receipt for 7, the margin invoice for 9; null for any other kind and in a light cycle.
    virtual TBasicInvoice* GetTemplate() const;
    // The change handler of the kind: 0, 1, 2, 6, 7 and 9 stand, anything else becomes 1.
    virtual void CheckDocumentType(std::uint32_t& kind);
    // Each template drops its hand-entered procedure and product-group marks.
    virtual void DropTemplatesLegacyMarks();

    // Null in a light cycle.
    TCustomerToCycleAssignmentsList* GetAssignments() const { return m_assignments; }

protected:
    explicit TInvoiceCycleBase(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool referential);

    enum TTemplate { Regular, Margin, Receipt };
    // Takes the templates, which the cycle owns as sub-objects, then makes the customers' list.
    void AttachParts(TBasicInvoice* regular, TBasicInvoice* margin, TBasicInvoice* receipt);

private:
    std::array<TBasicInvoice*, 3> m_templates{};
    TCustomerToCycleAssignmentsList* m_assignments = nullptr;
};

template <typename RegularClass, typename MarginClass, typename ReceiptClass>
class TInvoiceCycleOf : public TInvoiceCycleBase
{
public:
    explicit TInvoiceCycleOf(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false)
        : TInvoiceCycleBase(owner, linkColumn, referential)
    {
        if (light)
            return;
        // One after another: the order of the parts is the order of the object's XML.
        auto* regular = new RegularClass(this, ColumnId<"regular_template">());
        auto* margin = new MarginClass(this, ColumnId<"margin_template">());
        auto* receipt = new ReceiptClass(this, ColumnId<"receipt_template">());
        AttachParts(regular, margin, receipt);
    }
};

} // namespace Gxdataspace
