/*
 * Decides which KSeF document an invoice's views get and finds the country names shown in it. An
 * invoice without a KSeF mode has its document generated from the current data; one with a mode
 * gets its stored bytes decoded, with no tree and no messages. The country lookup joins two
 * dictionaries by item id, one holding codes and the other Polish names.
 */
#include "client/ksef/operations/KsefInvoiceViews.h"

#include "client/ksef/operations/KsefDocumentSource.h"
#include "shared/datacore/dictionaries/Dictionary.h"
#include "shared/datacore/dictionaries/DictionaryItem.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/xmlschema/tree/XsdStructure.h"

namespace Ksef2operations {

// Defaulted here because the header only forward-declares TXsdStructure, and unique_ptr needs the
// complete type to delete it.
TKsefXmlToSave::TKsefXmlToSave() = default;
TKsefXmlToSave::~TKsefXmlToSave() = default;
TKsefXmlToSave::TKsefXmlToSave(TKsefXmlToSave&&) noexcept = default;

bool KeepsKsefDocument(const Gxdataspace::TBasicInvoice& invoice)
{
    return invoice.KsefMode() != Protocol::TKsefMode::None;
}

TKsefXmlToSave KsefXmlToSave(TKsefDocumentSource& documents, const Gxdataspace::TBasicInvoice& invoice)
{
    TKsefXmlToSave save;
    if (!KeepsKsefDocument(invoice)) {
        TKsefGeneratedInvoice generated = documents.Generate(invoice);
        save.Document = std::move(generated.Document);
        save.Messages = std::move(generated.Messages);
        save.Xml = std::move(generated.Xml);
        return save;
    }
    save.Sealed = true;
    // Decoded from the stored Base64, not generated again, since the invoice's data may have
    // changed after the operation.
    save.Xml = Velmocommons::StrConv_Base64Decode(invoice.InvoiceData<"ksef_offline_content">().GetValue());
    // An offline invoice not yet in KSeF has no number: no name rather than a hidden ".xml".
    const std::string number = invoice.InvoiceData<"ksef_no">().GetValue();
    save.ProposedFileName = number.empty() ? std::string() : number + ".xml";
    return save;
}

void KsefCountryName(const Datacore::TDictionary& codes, const Datacore::TDictionary& names, const std::string& code,
                     std::string& name)
{
    for (int i = 0; i < codes.GetItemCount(); ++i) {
        const Datacore::TDictionaryItem* item = codes.ItemAt(i);
        if (item != nullptr && item->text == code) {
            // The id is the link between the dictionaries; an item's position in one says nothing
            // about the other.
            const std::string polish = names.GetText(item->GetId());
            name = polish.empty() ? code : polish;
            return;
        }
    }
}

void KsefCountryName(const std::string& code, std::string& name)
{
    const Datacore::TDictionary* codes = Gxdataspace::CountriesDictionary();
    const Datacore::TDictionary* names = Gxdataspace::CountriesDictionaryPl();
    // With either dictionary absent, name keeps the value the caller gave it.
    if (codes != nullptr && names != nullptr) {
        KsefCountryName(*codes, *names, code, name);
    }
}

} // namespace Ksef2operations
