#pragma once

#include "client/documents/editor/DocumentEditorBase.h"
#include "client/objectwindows/editwindows/ObjectBindings.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QPushButton;

namespace Gxdataspace {
class TStockTaking;
class TStockTakingData;
} // namespace Gxdataspace

namespace Ui {
class TStockTakingWnd;
} // namespace Ui

// The editor of one stocktaking, a numbered, dated document on the document editor base: its
// number, date of making out, description and remarks, and the counted stock items
// (TStockTakingItemsFrame). Opening takes out the rows whose stock item has gone (and says how
// many) unless the stocktaking is finalised. Save refuses a stocktaking without a number, inserts
// a new one or updates a stored one, and shows what the server stored. Finalize
// saves a new stocktaking first (after a question), asks once more and sends it to the server,
// which sets every differing stock to its count and records the events; the window then shows the
// finalised time, locks the counts, and answers OK even when closed with Cancel. Esc does not close
// it. Print, Preview and PDF each offer the blank count sheet (form) or the result (report) in the
// program's stocktaking format, which Format edits; a sheet smaller than A4 is refused first. The
// width is fixed, the height grows. The form is StockTakingWnd.ui; section STOCKTAKINGWND.
// One instance serves the program; GUI thread only, server failures shown by the guarded handlers
// with the stocktaking as it was.
namespace Clientwarehouse {

class TStockItemsPickWnd;
class TStockTakingFormatWnd;
class TStockTakingItemsFrame;

class TStockTakingWnd : public Clientdocuments::TDocumentEditorBase
{
    Q_OBJECT

public:
    TStockTakingWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    TStockItemsPickWnd& pickWindow, QWidget* parent = nullptr);
    ~TStockTakingWnd() override;

    TStockTakingItemsFrame& ItemsFrame() const { return *FItemsFrame; }

    bool SaveObject(bool closing) override;
    void OnShellLoaded() override;

    void Finalise();
    // The form's or the report's entry of the print, preview and PDF menus; the format dialog.
    QAction& OutputAction(const char* name) const;
    TStockTakingFormatWnd& FormatWindow() const { return *FFormatWnd; }

    void BuildPrintout(std::vector<std::string>& markup) override;
    void PrintDocument(bool saveFirst, bool switchToEdit) override;
    void SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics) override;

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    void DocumentOpened() override;
    // The number is the stocktaking's only check, asked in TakeDocument.
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override { return {}; }
    // A stocktaking's date is not checked with the server.
    bool IssueDateAccepted() override { return true; }
    void AfterInsert(bool closing) override;
    // A count is closed with its buttons only.
    bool EscapeStaysInWindow() const override { return true; }

private:
    // The finalising command, the format and printer buttons and the output menus in the row of
    // buttons, beside Save and Cancel.
    void BuildButtons();
    QPushButton& RowButton(QHBoxLayout& row, const char* name);
    // The finalising command, and for a finalised count the read-only header and no Save.
    void ShowOpenState();
    // What the server stored, with the rows' ids and the number it gave.
    void ShowStored();

    std::unique_ptr<Ui::TStockTakingWnd> FUi;
    QPushButton* FAccept = nullptr;
    TStockTakingItemsFrame* FItemsFrame = nullptr;
    // Not a child: its controls are no input of the stocktaking's.
    std::unique_ptr<TStockTakingFormatWnd> FFormatWnd;
    // The report (else the blank form) is what the running output writes.
    bool FReport = false;
    Velmocommons::TObjectBindings<Gxdataspace::TStockTakingData> FBindings;
    Gxdataspace::TStockTaking* FStockTaking = nullptr;
};

} // namespace Clientwarehouse
