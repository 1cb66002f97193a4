/*
 * Builds an empty payment document of the class the requested kind calls for, fills it with the
 * company's defaults and passes it to the modal editor.
 */
#include "client/commons/documentfactories/PaymentDocumentFactories.h"

#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"

#include <memory>
#include <optional>

namespace Clientcommons {

std::uint32_t NewPaymentDocument(Gxdataspace::TDocumentType& kind, const Gxdataspace::TCustomer* party,
                                 const TFactoryContext& context)
{
    std::unique_ptr<Gxdataspace::TPaymentDocument> document;
    if (kind == Gxdataspace::KindRemittance) {
        document = std::make_unique<Gxdataspace::TRemittanceForm>();
    } else if (kind == Gxdataspace::KindCashReceived || kind == Gxdataspace::KindCashPaidOut) {
        document = std::make_unique<Gxdataspace::TPaymentReceipt>();
        // One class serves both cash kinds, so the header has to say which of them this slip is.
        document->Header<"document_type">().SetValue(kind);
    } else {
        return 0;
    }
    InitPaymentDocument(*document, party, std::nullopt, context.settings);
    const std::uint32_t id = EditObjectModal(context.editor, *document);
    // Read back whether or not the window saved, while an unknown kind returns earlier and leaves
    // the argument alone.
    kind = document->Header<"document_type">().GetValue();
    return id;
}

} // namespace Clientcommons
