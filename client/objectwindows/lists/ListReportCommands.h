#pragma once

#include "client/framework/reports/ExportReportWnd.h"
#include "client/render/scripts/TableScriptParams.h"

#include <QObject>

#include <memory>
#include <string>

class QAction;
class QMenu;

// The eight report actions of a list window, made as the window's own actions: ACsv, AXls, APdf,
// AHtml (the export windows, then the file), APrint (the print window: printed, or previewed and
// the window shown again until the user prints or closes it), APreview, APrinter (the printer
// dialog on the program's printer) and APrintFormat (the list reports' format). A file written is
// opened when the user asked for it, else announced; a failure is shown and writes no file. The
// report is the window's rows (TListReport) unless the window hands in its own. GUI thread only.
namespace Velmocommons {

class TListReport;
class TObjectListWindow;

class TListReportCommands : public QObject
{
    Q_OBJECT

public:
    // The actions become children of list, named as the actions; set: whose export windows show.
    explicit TListReportCommands(TObjectListWindow& list, TReportWindowSet set = TReportWindowSet::Lists);
    ~TListReportCommands() override;

    // A report of the window's own (a sums line, a summary); the rows' report otherwise.
    void SetReport(std::unique_ptr<TListReport> report);
    TListReport& Report() const { return *FReport; }
    // Whose export windows show from now on.
    void SetWindowSet(TReportWindowSet set) { FSet = set; }

    void ExportCsv();
    void ExportHtml();
    void ExportXls();
    void ExportPdf();
    void PrintList();
    void PreviewList();
    void PrinterSetup();
    void EditReportFormat();
    // The actions in a submenu at the end of menu, after a separator when menu has items.
    void AddMenuTo(QMenu& menu);
    // The actions' and the submenu's captions from the shell.
    void OnShellLoaded();

    // The actions in their order.
    static constexpr const char* ActionNames[] = {"ACsv",   "AXls",     "APdf",     "AHtml",
                                                  "APrint", "APreview", "APrinter", "APrintFormat"};

private:
    std::string Title() const;
    // The window prepared for the list and shown; whether it closed with OK.
    bool AskChoices(TExportReportWnd& window) const;
    TExportReportWnd& Window(TExportKind kind) const;
    // An HTML page or a spreadsheet through the kind's window.
    void ExportFile(TExportKind kind, Docoutput::TTableScriptType form);
    void ShowWritten(bool showAfterSave, const std::string& fileName);

    TObjectListWindow& FList;
    TReportWindowSet FSet;
    std::unique_ptr<TListReport> FReport;
    QMenu* FMenu = nullptr;
};

} // namespace Velmocommons
