#include "client/accountingdocs/vindication/VindicationListPrinting.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/framework/results/SelectResultFrame.h"

#include <QAction>
#include <QMenu>

namespace Clientaccountingdocs {

TVindicationListPrinting::TVindicationListPrinting(Velmocommons::TDeclaredListWindow& list,
                                                   TVindicationDocumentsPrinter::TLayout layout,
                                                   Velmocommons::TPrintRangeWnd* range)
    : FList(list), FPrinter(list, std::move(layout)), FRange(range),
      FMenu(TVindicationDocumentsPrinter::AddPrintDocumentsMenu(*list.PopupMenu(), *list.Action("APrintDocs"),
                                                                *list.Action("AAdvancedPrintDocs")))
{
    QObject::connect(list.Action("APrintDocs"), &QAction::triggered, &list,
                     [this] { Velmocommons::RunGuarded([this] { PrintSelected(); }); });
    QObject::connect(list.Action("AAdvancedPrintDocs"), &QAction::triggered, &list,
                     [this] { Velmocommons::RunGuarded([this] { PrintInRange(); }); });
}

int TVindicationListPrinting::PrintSelected()
{
    return FPrinter.PrintSelected(FList.Text("CantPrintIncomplete"));
}

int TVindicationListPrinting::PrintInRange()
{
    return FPrinter.PrintInRange(*FRange, FList.Text("CantPrintIncomplete"));
}

void TVindicationListPrinting::UpdateActions()
{
    const bool printable = FList.Frame().GetRecordCount() > 0 && !FPrinter.Busy();
    FList.Action("APrintDocs")->setEnabled(printable);
    FList.Action("AAdvancedPrintDocs")->setEnabled(printable);
}

void TVindicationListPrinting::ApplyTexts()
{
    FMenu->setTitle(FList.Text("popPrintDocuments"));
}

} // namespace Clientaccountingdocs
