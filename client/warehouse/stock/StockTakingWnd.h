#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"
#include "client/objectwindows/editwindows/ObjectBindings.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Clientnumbering {
class TSerialNoFrame;
} // namespace Clientnumbering

namespace Gxdataspace {
class TStockTaking;
class TStockTakingData;
} // namespace Gxdataspace

namespace Ui {
class TStockTakingWnd;
} // namespace Ui

// The editor of one stocktaking: its number, date of making out, description and remarks, and the
// counted stock items (TStockTakingItemsFrame). Opening takes out the rows whose stock item has
// gone (and says how many) unless the stocktaking is finalised. Save refuses a stocktaking without
// a number, inserts a new one or updates a stored one, and shows what the server stored. Finalize
// saves a new stocktaking first (after a question), asks once more and sends it to the server,
// which sets every differing stock to its count and records the events; the window then shows the
// finalised time, locks the counts, and answers OK even when closed with Cancel. Esc does not close
// it. Print, Preview and PDF each offer the blank count sheet (form) or the result (report) in the
// program's stocktaking format, which Format edits; a sheet smaller than A4 is refused first. The width is fixed, the height grows. The form is StockTakingWnd.ui; section STOCKTAKINGWND.
// One instance serves the program; GUI thread only, server failures shown by the guarded handlers
// with the stocktaking as it was.
namespace Clientwarehouse {

class TStockItemsPickWnd;
class TStockTakingFormatWnd;
class TStockTakingItemsFrame;

class TStockTakingWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    TStockTakingWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    TStockItemsPickWnd& pickWindow, QWidget* parent = nullptr);
    ~TStockTakingWnd() override;

    TStockTakingItemsFrame& ItemsFrame() const { return *FItemsFrame; }

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;
    void done(int result) override;

    void Finalise();
    // The form's or the report's entry of the print, preview and PDF menus; the format dialog.
    QAction& OutputAction(const char* name) const;
    TStockTakingFormatWnd& FormatWindow() const { return *FFormatWnd; }

    void BuildPrintout(std::vector<std::string>& markup) override;
    void PrintDocument(bool saveFirst, bool switchToEdit) override;
    void PreviewDocument(bool saveFirst, bool switchToEdit) override;
    void SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BindFields();
    void BindOutputMenus();
    // The finalising command, and for a finalised count the read-only header and no Save.
    void ShowOpenState();
    // The current printer's sheet holds an A4 page; otherwise says so.
    bool PaperFits() const;

    std::unique_ptr<Ui::TStockTakingWnd> FUi;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    TStockTakingItemsFrame* FItemsFrame = nullptr;
    // Not a child: its controls are no input of the stocktaking's.
    std::unique_ptr<TStockTakingFormatWnd> FFormatWnd;
    // The report (else the blank form) is what the running output writes.
    bool FReport = false;
    Velmocommons::TObjectBindings<Gxdataspace::TStockTakingData> FBindings;
    Gxdataspace::TStockTaking* FStockTaking = nullptr;
    // Finalised during this opening: the caller must refresh even after Cancel.
    bool FFinalised = false;
};

} // namespace Clientwarehouse
