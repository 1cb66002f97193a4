#pragma once

#include "client/objectwindows/lists/DocumentsRun.h"

#include <memory>
#include <string>
#include <vector>

namespace Datacore {
class TBasicDataObject;
class TSelectRecord;
} // namespace Datacore

// The documents of a list window's rows printed one by one in the shown order (all shown rows, or
// the selected ones), behind the documents' run guard and its progress window with Abort: each
// row's object is loaded from the server, offered to AcceptDocument (a refused one is skipped),
// laid out by BuildDocumentPrintout and printed on the current printer. The position is the share
// of the counted rows done; Abort ends the run after the document at hand, what is printed stays
// printed. A failed print ends the run and is shown. Server errors propagate to the caller. A
// document list derives and supplies the three hooks. GUI thread only.
namespace Velmocommons {

class TDocsProgressWnd;
class TObjectListWindow;

class TListDocumentsPrinter
{
public:
    explicit TListDocumentsPrinter(TObjectListWindow& list);
    TListDocumentsPrinter(const TListDocumentsPrinter&) = delete;
    TListDocumentsPrinter& operator=(const TListDocumentsPrinter&) = delete;
    virtual ~TListDocumentsPrinter();

    bool Busy() const { return FRun.Busy(); }
    // Refused while a run is on.
    void ProcessSelectedDocuments(bool selectedOnly);
    TDocsProgressWnd& ProgressWnd() const { return *FProgress; }

protected:
    // The row's object; null: a new object of the list's type with the row's key as its id.
    virtual std::unique_ptr<Datacore::TBasicDataObject> CreateObjectForRecord(const Datacore::TSelectRecord& record);
    // Whether the loaded document is printed; status: what the progress window shows meanwhile.
    virtual bool AcceptDocument(Datacore::TBasicDataObject& object, std::string& status);
    // The document's printout markup; the base writes none.
    virtual void BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup);

private:
    // Whether the run goes on after the row's document.
    bool PrintDocumentOf(const Datacore::TSelectRecord& record);

    TObjectListWindow& FList;
    TDocumentsRun FRun;
    std::unique_ptr<TDocsProgressWnd> FProgress;
};

} // namespace Velmocommons
