#include "shared/datamodel/cycles/InvoiceCycle.h"

#include "shared/datamodel/documents/BasicInvoice.h"

namespace Gxdataspace {

TInvoiceCycleBase::TInvoiceCycleBase(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TTableObject(owner, linkColumn, false, referential)
{
    Prop<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TInvoiceCycleBase::CheckDocumentType>(*this);
}

void TInvoiceCycleBase::AttachParts(TBasicInvoice* regular, TBasicInvoice* margin, TBasicInvoice* receipt)
{
    m_templates = {regular, margin, receipt};
    m_assignments = new TCustomerToCycleAssignmentsList(this, TCustomerToCycleAssignment::ColumnId<"cycle">());
}

TBasicInvoice* TInvoiceCycleBase::GetTemplate() const
{
    switch (Prop<"document_type">().GetValue()) {
    case 1:
    case 2:
    case 6:
        return m_templates[Regular];
    case 7:
        return m_templates[Receipt];
    case 9:
        return m_templates[Margin];
    default:
        return nullptr;
    }
}

void TInvoiceCycleBase::CheckDocumentType(std::uint32_t& kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
    case 9:
        return;
    default:
        kind = 1;
    }
}

void TInvoiceCycleBase::DropTemplatesLegacyMarks()
{
    for (TBasicInvoice* invoiceTemplate : m_templates)
        if (invoiceTemplate != nullptr)
            invoiceTemplate->ClearLegacyProceduresAndProductGroups();
}

} // namespace Gxdataspace
