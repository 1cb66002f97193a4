#pragma once

// The steps both JPK runs share: the chosen rows made into empty data objects of their types (rows
// that cannot be made become report lines), loaded from the server, and the lines of a refused
// value. GUI thread; no Qt.

#include "client/jpk/flows/JpkRunWindows.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
}
namespace Velmocommons {
class TMultiVar;
}
namespace Xsd {
class TXsdElement;
class TXsdValue;
}

namespace Clientjpk {

struct TJpkLoadedDocument
{
    std::unique_ptr<Datacore::TBasicDataObject> Document;
    bool FiscalReceipt = false;
};

// The chosen documents, loaded; a missing column or an unknown type id adds its line.
std::vector<TJpkLoadedDocument> LoadChosenDocuments(const TJpkChosenDocuments& chosen, TJpkDocumentLoader& loader,
                                                    std::vector<std::string>& reportLines);

// The number of a document as its lines name it.
std::string DocumentNumber(const Gxdataspace::TBasicInvoice& document);

// The element's value as the flows write the header: through its typed setter.
void SetElementValue(Xsd::TXsdElement& element, const Velmocommons::TMultiVar& value);

// The line of a value its element or attribute refused.
std::string RefusedValueLine(const Xsd::TXsdValue& value, const std::string& text,
                             const Gxdataspace::TBasicInvoice* currentDocument);

} // namespace Clientjpk
