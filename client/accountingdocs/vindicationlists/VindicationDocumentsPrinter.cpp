/*
 * Supplies the two answers a printing run over a list's rows needs: whether a row's object is
 * printed, and its markup, which the layout callback given at construction writes. FPrinted is
 * shared between the calls, so that Print can return the counts AcceptDocument gathers.
 */
#include "client/accountingdocs/vindicationlists/VindicationDocumentsPrinter.h"

#include "shared/datamodel/documents/BasicDocument.h"

namespace Clientaccountingdocs {

TVindicationDocumentsPrinter::TVindicationDocumentsPrinter(Velmocommons::TObjectListWindow& list,
                                                           TLayout layout)
    : TListDocumentsPrinter(list), FLayout(std::move(layout))
{
}

TVindicationDocumentsPrinter::TPrinted TVindicationDocumentsPrinter::Print(bool selectedOnly)
{
    // One printer can run several times; without the reset an earlier run's counts would be added
    // in.
    FPrinted = {};
    ProcessSelectedDocuments(selectedOnly);
    return FPrinted;
}

bool TVindicationDocumentsPrinter::AcceptDocument(Datacore::TBasicDataObject& object, std::string& status)
{
    const auto* document = dynamic_cast<const Gxdataspace::TBasicDocument*>(&object);
    if (document == nullptr)
        return false;
    if (document->GetMissingDataFlags() != 0) {
        ++FPrinted.incomplete;
        return false;
    }
    // Counted on acceptance, before any markup is built.
    ++FPrinted.printed;
    status = document->Header<"serial_no">().GetValue();
    return true;
}

void TVindicationDocumentsPrinter::BuildDocumentPrintout(Datacore::TBasicDataObject& object,
                                                         std::vector<std::string>& markup)
{
    FLayout(object, markup);
}

} // namespace Clientaccountingdocs
