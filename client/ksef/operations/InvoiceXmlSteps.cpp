#include "client/ksef/operations/InvoiceXmlSteps.h"

#include "client/ksef/operations/KsefDocumentSource.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefOperationPrompts.h"
#include "shared/xmlschema/tree/XsdStructure.h"

namespace Ksef2operations {

std::optional<std::string> GeneratedXmlLetThrough(TKsefOperationContext& context,
                                                  const Gxdataspace::TBasicInvoice& invoice, bool online)
{
    TKsefGeneratedInvoice generated = context.Documents.Generate(invoice);
    // KSeF refuses a document its schema refuses: no way on, sent or issued offline.
    if (!generated.Breaches.empty()) {
        context.Prompts.RefuseInvalidDocument(generated.Breaches);
        return std::nullopt;
    }
    if (!generated.Messages.empty() && !context.Prompts.ContinueDespiteMessages(generated.Messages)) {
        return std::nullopt;
    }
    if (!context.Prompts.ConfirmPreview({*generated.Document, generated.Messages, online})) {
        return std::nullopt;
    }
    return std::move(generated.Xml);
}

} // namespace Ksef2operations
