#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QString;
class QLabel;

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

namespace Gxdataspace {
class TStockManagingDocument;
} // namespace Gxdataspace

// The saved goods dispatched and received notes and their corrections: the kind filter chooses the
// query and its columns, the period filter (the side panel's tree in the advanced view, whose
// header filters leave the columns the panel and the bar filter out) the dates of issue; the accepted column shows check
// pictures, the order column "-" without an order and "(deleted)" for an order that is gone. Rows
// open in their own note window, new notes of the four kinds, clones and corrections are made here
// and saved by those windows, and a sale document is drawn from the selected dispatched notes (never
// from a note of an order, nor twice from one note); under "All" every row is deleted by a request
// of its own type; the selected complete, accepted notes print as originals, copies or both. Server
// errors propagate to the action's handler. Kept by the window manager; GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentBaseWnd;
class TInventoryDocumentsPrinter;
class TInventoryDocumentTypeFrame;
class TPrintInventoryDocumentsWnd;
struct TInventoryListRow;

// What a cell of the list shows for its stored text: "YES" or "NO" for an accepted value of 1 or
// -1, "-" in the order column of a note without an order.
QString InventoryListCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text);

class TInventoryDocumentsListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // Both windows are kept by the caller for the program's run.
    TInventoryDocumentsListWnd(Clientcommons::TServerConnection& connection, TInventoryDocumentBaseWnd& dispatchedNotes,
                               TInventoryDocumentBaseWnd& receivedNotes, QWidget* parent = nullptr);
    ~TInventoryDocumentsListWnd() override;

    // Draws a new sale document of the kind (1, 2, 7, 9) from the loaded notes over caller and
    // answers the id it was saved with, 0 when it was not. Unset: the list draws nothing.
    using TDrawSaleDocument = TGoodsDispatchedNoteWnd::TDrawSaleDocument;
    TDrawSaleDocument DrawSaleDocument;

    QSize sizeHint() const override;

    // 0 all kinds, else 18-21; another kind keeps the choice. No query runs.
    void SetKindFilter(std::uint32_t kind);
    std::uint32_t KindFilter() const;

    void OpenSelected() override;
    void DefaultAction() override;
    void DeleteSelected() override;
    void UpdateActions() override;
    void OnShellLoaded() override;

    // A new note of the kind in its window; the list is read again after a save.
    void NewDocument(std::uint32_t kind);
    // The selected note's clone or correction in its window.
    void CloneSelected();
    void CorrectSelected();
    // A sale document of the kind from the selected dispatched notes, after the refusals.
    void DrawInvoice(std::uint32_t kind);
    // The complete, accepted notes of the selected rows (or of all shown) printed with the headers
    // (1 original, 2 copy, 3 both); one warning when any was refused. The number printed.
    int PrintDocuments(int headers, bool selectedOnly);
    // The same with the range and headers the print window asks for; 0 when it was cancelled.
    int PrintDocumentsByWindow();

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    void PrepareView() override;
    std::string_view CaptionKey() const override;

private:
    std::vector<TInventoryListRow> SelectedRows() const;
    TInventoryDocumentBaseWnd* WindowOf(std::uint32_t objectType) const;
    void PrepareResults();
    void KindChanged();
    // Edits a note made from the selected one (cloned or correcting) as new.
    void EditMadeFromSelected(bool correction);

    TInventoryDocumentBaseWnd& FDispatchedNotes;
    TInventoryDocumentBaseWnd& FReceivedNotes;
    TInventoryDocumentTypeFrame* FKinds = nullptr;
    QLabel* FKindsLabel = nullptr;
    std::unique_ptr<TInventoryDocumentsPrinter> FPrinter;
    // Made at its first use, kept with its choices.
    TPrintInventoryDocumentsWnd* FPrintWnd = nullptr;
};

} // namespace Clientwarehouse
