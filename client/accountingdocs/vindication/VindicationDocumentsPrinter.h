#pragma once

#include "client/objectwindows/lists/ListDocumentsPrinter.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace Velmocommons {
class TPrintRangeWnd;
} // namespace Velmocommons

// The vindication documents of a list's rows printed one by one by their layout; a document with
// missing data is skipped and counted, and the list warns once after the run. The list's "Print
// documents" submenu holds its Print and Settings... actions. GUI thread only.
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
    // Prints the selected rows' documents and warns with the text when some were incomplete; how
    // many went to the printer.
    int PrintSelected(const QString& incompleteWarning);
    // The same after the print-range window, for the rows it names; 0 when it was cancelled.
    int PrintInRange(Velmocommons::TPrintRangeWnd& range, const QString& incompleteWarning);
    // The submenu of the two actions, put before the reports' submenu that the list's base adds last.
    static QMenu* AddPrintDocumentsMenu(QMenu& popup, QAction& print, QAction& settings);

private:
    bool AcceptDocument(Datacore::TBasicDataObject& object, std::string& status) override;
    void BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup) override;

    int PrintAndWarn(bool selectedOnly, const QString& incompleteWarning);

    TLayout FLayout;
    TPrinted FPrinted;
};

} // namespace Clientaccountingdocs
