/*
 * Holds an invoice cycle's document kind to a fixed set and picks the template for it. The
 * constructor binds the check to changes of the kind; AttachParts then hands over the three
 * templates and creates the customer list, so it has to run before GetTemplate can find them.
 */
#include "shared/datamodel/cycles/InvoiceCycle.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

namespace {

using Protocol::Code;
using K = Protocol::TDocumentKind;

} // namespace

TInvoiceCycleBase::TInvoiceCycleBase(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TTableObject(owner, linkColumn, false, referential)
{
    Prop<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TInvoiceCycleBase::CheckDocumentType>(*this);
}

void TInvoiceCycleBase::AttachParts(TBasicInvoice* regular, TBasicInvoice* margin, TBasicInvoice* receipt)
{
    // The order must match the Regular, Margin and Receipt indices GetTemplate uses.
    m_templates = {regular, margin, receipt};
    m_assignments = new TCustomerToCycleAssignmentsList(this, TCustomerToCycleAssignment::ColumnId<"cycle">());
}

TBasicInvoice* TInvoiceCycleBase::GetTemplate() const
{
    switch (Prop<"document_type">().GetValue()) {
    case Code(K::Vat):
    case Code(K::VatMp):
    case Code(K::ProForma):
        return m_templates[Regular];
    case Code(K::Receipt):
        return m_templates[Receipt];
    case Code(K::Margin):
        return m_templates[Margin];
    default:
        return nullptr;
    }
}

// Rewrites the incoming value in place: an unlisted kind becomes Vat, while 0 passes and leaves
// GetTemplate returning null.
void TInvoiceCycleBase::CheckDocumentType(std::uint32_t& kind)
{
    switch (kind) {
    case 0: // none chosen
    case Code(K::Vat):
    case Code(K::VatMp):
    case Code(K::ProForma):
    case Code(K::Receipt):
    case Code(K::Margin):
        return;
    default:
        kind = Code(K::Vat);
    }
}

void TInvoiceCycleBase::DropTemplatesLegacyMarks()
{
    for (TBasicInvoice* invoiceTemplate : m_templates)
        if (invoiceTemplate != nullptr)
            invoiceTemplate->ClearLegacyProceduresAndProductGroups();
}

} // namespace Gxdataspace
