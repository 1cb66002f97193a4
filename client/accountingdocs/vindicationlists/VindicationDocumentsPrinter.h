#pragma once

#include "client/framework/lists/ListDocumentsPrinter.h"

#include <functional>
#include <string>
#include <vector>

// The vindication documents of a list's rows printed one by one by their layout; a document with
// missing data is skipped and counted, so that the list warns once after the run. GUI thread only.
namespace Clientaccountingdocs {

class TVindicationDocumentsPrinter final : public Velmocommons::TListDocumentsPrinter
{
public:
    using TLayout =
        std::function<void(Datacore::TBasicDataObject& document, std::vector<std::string>& markup)>;

    TVindicationDocumentsPrinter(Velmocommons::TObjectListWindow& list, TLayout layout);

    struct TPrinted
    {
        int printed = 0;
        int incomplete = 0;
    };
    // Prints the documents of the rows (the selected ones or all shown).
    TPrinted Print(bool selectedOnly);

private:
    bool AcceptDocument(Datacore::TBasicDataObject& object, std::string& status) override;
    void BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup) override;

    TLayout FLayout;
    TPrinted FPrinted;
};

} // namespace Clientaccountingdocs
