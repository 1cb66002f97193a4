#pragma once

#include "client/sales/rules/InvoiceCaption.h"

#include <string>

namespace Gxdataspace {
class TBasicInvoice;
} // namespace Gxdataspace

// What the invoice editor base reads of the document it edits, whatever its kind (sale documents,
// corrections, daily reports): the caption's facts (a correction's with the kind it corrects, the
// read-only form also for an invoice its KSeF status seals), the name its PDF is saved under
// (number and recipient), and whether the sale-only steps run. Only a sale document refuses a number that one of its attached cash vouchers (KP, KW) already has.
// Reads the data model only; GUI thread like the data objects and the shells.
namespace Clientsales {

class TEditedInvoice
{
public:
    // invoice outlives this view.
    explicit TEditedInvoice(const Gxdataspace::TBasicInvoice& invoice);

    bool IsSaleDocument() const { return m_sale; }
    // Sealed by its KSeF status (Protocol::KsefSealsInvoice): opened read-only, changed by a
    // correction.
    bool IsSealedByKsefStatus() const;
    bool RepeatsPaymentReceiptNumber() const;
    TInvoiceCaptionFacts CaptionFacts() const;
    std::string PdfFileName() const;

private:
    const Gxdataspace::TBasicInvoice& m_invoice;
    bool m_sale = false;
};

} // namespace Clientsales
