#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Datacore {
class TDictionary;
}
namespace Gxdataspace {
class TBasicInvoice;
}
namespace Xsd {
class TXsdStructure;
}

// What the views of an invoice's KSeF document (FA(3), or FA_RR(1) of a VAT RR invoice) show or
// save, free of Qt: the windows show the preview, the page and the file dialog.
namespace Ksef2operations {

class TKsefDocumentSource;

// Whether the invoice has been through a KSeF operation (sent or made offline: it has a KSeF
// environment) and so keeps the document of its first one: a view made from the current data may
// differ from what KSeF or the buyer holds, and the windows warn then. Unlike the seal of its
// status, a rejected invoice still keeps its document.
bool KeepsKsefDocument(const Gxdataspace::TBasicInvoice& invoice);

struct TKsefXmlToSave
{
    TKsefXmlToSave();
    ~TKsefXmlToSave();
    TKsefXmlToSave(TKsefXmlToSave&&) noexcept;

    // Generated now (with its messages) when the invoice has been through no KSeF operation;
    // otherwise none, and the bytes are those of its first KSeF operation.
    std::unique_ptr<Xsd::TXsdStructure> Document;
    std::vector<std::string> Messages;
    std::string Xml;
    bool Sealed = false;
    // The KSeF number and ".xml" for a sealed one that has its number; empty otherwise.
    std::string ProposedFileName;
};

TKsefXmlToSave KsefXmlToSave(TKsefDocumentSource& documents, const Gxdataspace::TBasicInvoice& invoice);

// The Polish name of the country whose code the first item of codes has (matched exactly), from the
// item of the same id in names, or the code itself when that text is empty; name is left as it
// was for a code no item has.
void KsefCountryName(const Datacore::TDictionary& codes, const Datacore::TDictionary& names, const std::string& code,
                     std::string& name);
// The same over the cached country dictionaries, for the visualiser.
void KsefCountryName(const std::string& code, std::string& name);

} // namespace Ksef2operations
