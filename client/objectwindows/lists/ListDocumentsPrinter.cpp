/*
 * Walks the frame's records in the shown order and prints their documents, with the whole loop run
 * as the work of FRun. ProcessSelectedDocuments owns the loop and the progress, while
 * PrintDocumentOf takes one record through create, load, accept, build and print. Its answer
 * decides whether the loop goes on.
 */
#include "client/objectwindows/lists/ListDocumentsPrinter.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/DocsProgressWnd.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/render/printing/Printing.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"

namespace Velmocommons {

TListDocumentsPrinter::TListDocumentsPrinter(TObjectListWindow& list)
    : FList(list), FProgress(std::make_unique<TDocsProgressWnd>("PrintDocsProgressWnd"))
{
}

TListDocumentsPrinter::~TListDocumentsPrinter() = default;

void TListDocumentsPrinter::ProcessSelectedDocuments(bool selectedOnly)
{
    const TSelectResultFrame& frame = FList.Frame();
    const int total = selectedOnly ? frame.GetSelectedCount() : frame.GetRecordCount();
    FRun.Run(FList, *FProgress, [&] {
        int processed = 0;
        // Abort is tested before a document starts, so the one at hand is finished first.
        for (int i = 0; i < frame.GetRecordCount() && !FProgress->Aborted(); ++i) {
            if (selectedOnly && !frame.IsIndexSelected(i)) {
                continue;
            }
            // Counts refused documents too, so the position still reaches 100: the third of 8
            // gives 3 * 100 / 8 = 37.
            ++processed;
            if (!PrintDocumentOf(*frame.GetVisibleRecord(i))) {
                return;
            }
            FProgress->SetPosition(total == 0 ? 100 : processed * 100 / total);
            FProgress->GoOnBetweenDocuments();
        }
    });
}

bool TListDocumentsPrinter::PrintDocumentOf(const Datacore::TSelectRecord& record)
{
    std::unique_ptr<Datacore::TBasicDataObject> object = CreateObjectForRecord(record);
    // The base hook answers null, so without an override the object is made from the list's type
    // and the row's key.
    if (object == nullptr) {
        object = Datacore::CreateDataObject(FList.ObjectTypeId, false);
        object->SetId(static_cast<std::uint32_t>(FList.Frame().KeyOf(record)));
    }
    FList.Frame().Store().Load(*object, Clientcommons::TLoadMode::Read);
    std::string status;
    if (!AcceptDocument(*object, status)) {
        // Refused, not failed: true lets the loop take the next row.
        return true;
    }
    FProgress->SetStatus(ToQString(status));
    std::vector<std::string> markup;
    BuildDocumentPrintout(*object, markup);
    const Docoutput::TJobResult printed = Docoutput::PrintDocument(markup, false);
    if (printed.Done()) {
        return true;
    }
    // A job that fails without a reason ends the run with no message.
    if (!printed.Reason.isEmpty()) {
        ErrorMsg(ToStdString(printed.Reason));
    }
    return false;
}

std::unique_ptr<Datacore::TBasicDataObject> TListDocumentsPrinter::CreateObjectForRecord(const Datacore::TSelectRecord&)
{
    return nullptr;
}

bool TListDocumentsPrinter::AcceptDocument(Datacore::TBasicDataObject&, std::string&)
{
    return true;
}

void TListDocumentsPrinter::BuildDocumentPrintout(Datacore::TBasicDataObject&, std::vector<std::string>&) {}

} // namespace Velmocommons
