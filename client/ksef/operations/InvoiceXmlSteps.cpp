#include "client/ksef/operations/InvoiceXmlSteps.h"

#include "client/ksef/operations/KsefDocumentSource.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefOperationPrompts.h"
#include "client/ksef/operations/KsefSchemaFaults.h"
#include "shared/xmlschema/tree/XsdStructure.h"

namespace Ksef2operations {

std::optional<std::string> GeneratedXmlLetThrough(TKsefOperationContext& context,
                                                  const Gxdataspace::TBasicInvoice& invoice, bool online)
{
    TKsefGeneratedInvoice generated = context.Documents.Generate(invoice);
    // KSeF refuses a document its schema refuses: no way on, sent or issued offline. The generator
    // names what it knows it leaves out; the schema's own reading of the bytes finds the rest.
    std::vector<std::string> breaches = generated.Breaches;
    if (breaches.empty()) {
        breaches = KsefSchemaBreaches(KsefFormCodeOf(invoice), generated.Xml);
    }
    if (!breaches.empty()) {
        context.Prompts.RefuseInvalidDocument(breaches);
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
