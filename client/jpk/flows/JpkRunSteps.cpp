/*
 * Turns the rows ticked in the selection into loaded data objects and words the values a schema
 * element refused. LoadChosenDocuments creates the objects first and loads them in one call
 * afterwards, while rows it cannot use end up in the caller's report lines. The other functions
 * are small bridges between invoices, schema elements and those lines.
 */
#include "client/jpk/flows/JpkRunSteps.h"

#include "client/jpk/rules/JpkReportLines.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/xmlschema/tree/XsdAtom.h"
#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/values/XsdValue.h"

namespace Clientjpk {

std::vector<TJpkLoadedDocument> LoadChosenDocuments(const TJpkChosenDocuments& chosen, TJpkDocumentLoader& loader,
                                                    std::vector<std::string>& reportLines)
{
    std::vector<TJpkLoadedDocument> documents;
    if (chosen.ColumnsMissing) {
        reportLines.push_back(MissingDocumentColumnsLine());
        return documents;
    }
    std::vector<Datacore::TBasicDataObject*> toLoad;
    for (const TJpkChosenDocument& row : chosen.Rows) {
        // A null result means the type id is unknown; the row gets its line and the remaining rows
        // still go on.
        auto document = Datacore::CreateDataObject(row.TypeId, false);
        if (!document) {
            reportLines.push_back(UnknownDocumentTypeLine(row.Number, row.TypeId));
            continue;
        }
        document->SetId(row.Id);
        // The raw pointer is taken before the move below. It stays valid because moving the
        // unique_ptr, or growing the vector, does not move the object itself.
        toLoad.push_back(document.get());
        documents.push_back({std::move(document), row.FiscalReceipt});
    }
    // With no usable row the loader is not called at all.
    if (!toLoad.empty())
        loader.Load(toLoad);
    return documents;
}

std::string DocumentNumber(const Gxdataspace::TBasicInvoice& document)
{
    return document.Header<"serial_no">().GetValue();
}

void SetElementValue(Xsd::TXsdElement& element, const Velmocommons::TMultiVar& value)
{
    element.Value->SetValue(value);
}

std::string RefusedValueLine(const Xsd::TXsdValue& value, const std::string& text,
                             const Gxdataspace::TBasicInvoice* currentDocument)
{
    std::string element, attribute;
    if (const Xsd::TXsdAtom* owner = value.Owner) {
        if (owner->Kind() == Xsd::XsdKindAttribute) {
            attribute = owner->Name;
            // An attribute is reported together with the element that carries it; without a parent
            // the element name stays empty.
            element = owner->Parent != nullptr ? owner->Parent->Name : std::string();
        } else {
            element = owner->Name;
        }
    }
    std::optional<std::string> number;
    // The number stays unset when no document is current, as for a value of the file's header.
    if (currentDocument != nullptr)
        number = DocumentNumber(*currentDocument);
    return InvalidValueLine(text, element, attribute, number);
}

} // namespace Clientjpk
