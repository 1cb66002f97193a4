#include "client/accountingdocs/vindication/VindicationDocumentsPrinter.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/printranges/windows/PrintRangeWnd.h"
#include "shared/datamodel/documents/BasicDocument.h"

#include <QMenu>

namespace Clientaccountingdocs {

TVindicationDocumentsPrinter::TVindicationDocumentsPrinter(Velmocommons::TObjectListWindow& list,
                                                           TLayout layout)
    : TListDocumentsPrinter(list), FLayout(std::move(layout))
{
}

TVindicationDocumentsPrinter::TPrinted TVindicationDocumentsPrinter::Print(bool selectedOnly)
{
    FPrinted = {};
    ProcessSelectedDocuments(selectedOnly);
    return FPrinted;
}

int TVindicationDocumentsPrinter::PrintAndWarn(bool selectedOnly, const QString& incompleteWarning)
{
    const TPrinted printed = Print(selectedOnly);
    if (printed.incomplete > 0)
        Velmocommons::WarnMsg(Velmocommons::ToStdString(incompleteWarning));
    return printed.printed;
}

int TVindicationDocumentsPrinter::PrintSelected(const QString& incompleteWarning)
{
    return PrintAndWarn(true, incompleteWarning);
}

int TVindicationDocumentsPrinter::PrintInRange(Velmocommons::TPrintRangeWnd& range,
                                               const QString& incompleteWarning)
{
    if (Busy() || range.exec() != QDialog::Accepted)
        return 0;
    return PrintAndWarn(range.GetSelectedOnly(), incompleteWarning);
}

QMenu* TVindicationDocumentsPrinter::AddPrintDocumentsMenu(QMenu& popup, QAction& print, QAction& settings)
{
    auto* menu = new QMenu(&popup);
    menu->setObjectName(QStringLiteral("popPrintDocuments"));
    menu->addAction(&print);
    menu->addAction(&settings);
    const QList<QAction*> items = popup.actions();
    popup.insertMenu(items.size() >= 2 ? items[items.size() - 2] : nullptr, menu);
    return menu;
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
