/*
 * Gives the invoice editor its answers about the edited document through one reference, whatever
 * the concrete type. The type is probed by dynamic_cast, once in the constructor for sale
 * documents and in CaptionFacts for corrections. The other answers are read from the document at
 * each call, so later edits show up in them.
 */
#include "client/sales/rules/EditedInvoice.h"

#include "client/commons/datainteraction/DocumentFileName.h"
#include "client/commons/numbering/DocumentKindNames.h"
#include "client/sales/rules/PaymentReceiptNumbers.h"
#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/protocol/KsefStatus.h"

namespace Clientsales {

TEditedInvoice::TEditedInvoice(const Gxdataspace::TBasicInvoice& invoice)
    : m_invoice(invoice), m_sale(dynamic_cast<const Gxdataspace::TSaleDocument*>(&invoice) != nullptr)
{
}

bool TEditedInvoice::RepeatsPaymentReceiptNumber() const
{
    // For a document that is not a sale document m_sale is false and the comparison is not run.
    return m_sale && Clientsales::RepeatsPaymentReceiptNumber(m_invoice);
}

bool TEditedInvoice::IsSealedByKsefStatus() const
{
    return Protocol::KsefSealsInvoice(m_invoice.KsefStatus());
}

TInvoiceCaptionFacts TEditedInvoice::CaptionFacts() const
{
    TInvoiceCaptionFacts facts;
    facts.kindName = Clientcommons::DocumentKindName(m_invoice.Header<"document_type">().GetValue());
    if (const auto* correction = dynamic_cast<const Gxdataspace::TCrtDocument*>(&m_invoice))
        facts.correctedKind = correction->Corrected<"ci_type">().GetValue();
    // Id 0 stands for a document not stored yet, whose number InvoiceCaption leaves out.
    facts.stored = m_invoice.GetId() != 0;
    facts.serialNo = m_invoice.Header<"serial_no">().GetValue();
    facts.duplicate = m_invoice.Header<"duplicate">().GetValue();
    // Either reason is enough: a sealed invoice is captioned read-only even when the object itself
    // is still writable.
    facts.readOnly = m_invoice.IsReadOnly() || IsSealedByKsefStatus();
    facts.ksefStatus = m_invoice.KsefStatus();
    return facts;
}

std::string TEditedInvoice::PdfFileName() const
{
    return Clientcommons::DocumentFileName(m_invoice);
}

} // namespace Clientsales
