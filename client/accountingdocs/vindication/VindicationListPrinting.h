#pragma once

#include "client/accountingdocs/vindication/VindicationDocumentsPrinter.h"

class QMenu;

namespace Velmocommons {
class TDeclaredListWindow;
class TPrintRangeWnd;
} // namespace Velmocommons

// The printing commands of a vindication documents list: APrintDocs prints the documents of the
// selected rows, AAdvancedPrintDocs those the print-range window names; a document with missing
// data is skipped and the list's CantPrintIncomplete text told once. Both stand in the pop-up
// menu's "Print documents" submenu and are enabled while rows show and no print runs. GUI thread
// only.
namespace Clientaccountingdocs {

class TVindicationListPrinting
{
public:
    // After the list is built; range: a child of the list.
    TVindicationListPrinting(Velmocommons::TDeclaredListWindow& list,
                             TVindicationDocumentsPrinter::TLayout layout,
                             Velmocommons::TPrintRangeWnd* range);

    // How many documents went to the printer; 0 when the print-range window was cancelled.
    int PrintSelected();
    int PrintInRange();
    void UpdateActions();
    void ApplyTexts();

private:
    Velmocommons::TDeclaredListWindow& FList;
    TVindicationDocumentsPrinter FPrinter;
    Velmocommons::TPrintRangeWnd* FRange;
    QMenu* FMenu;
};

} // namespace Clientaccountingdocs
