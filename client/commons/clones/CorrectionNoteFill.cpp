/*
 * Checks both objects first, then writes the invoice's header values, its sale dates and its
 * parties into the note. Each part the invoice does not have is skipped and leaves the note's own
 * values as they were.
 */
#include "client/commons/clones/CorrectionNoteFill.h"

#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

namespace Clientcommons {

void FillCorrectionNote(const Gxdataspace::TSaleDocument& invoice, Gxdataspace::TCrtNote& note)
{
    // Tested before the first write, so a note is never left half filled by this exit.
    if (note.GetCrtDocumentData() == nullptr || invoice.GetBasicInvoiceData() == nullptr)
        return;
    note.SetCorrectedNumber(invoice.Header<"serial_no">().GetValue(),
                            invoice.Header<"date_of_issue">().GetValue());
    note.SetCorrectedKsefNo(invoice.InvoiceData<"ksef_no">().GetValue());
    note.SetCorrectedKind(invoice.Header<"document_type">().GetValue());
    if (const Gxdataspace::TSaleDocumentData* sale = invoice.GetSaleDocumentData())
        note.SetCorrectedSale(
            sale->Prop<"date_of_sale">().GetValue(), sale->Prop<"date_of_sale_end">().GetValue(),
            sale->Prop<"continuous_sale">().GetValue(), sale->Prop<"periodical_sale">().GetValue());
    // The values go into the party object the note already holds; the object itself is not
    // replaced.
    if (invoice.GetSeller() != nullptr)
        note.GetCorrectedSeller()->AssignValuesDeep(*invoice.GetSeller(), false);
    if (invoice.GetPurchaser() != nullptr)
        note.GetCorrectedPurchaser()->AssignValuesDeep(*invoice.GetPurchaser(), false);
    if (invoice.GetRecipient() != nullptr)
        note.GetRecipient()->AssignValuesDeep(*invoice.GetRecipient(), false);
}

} // namespace Clientcommons
