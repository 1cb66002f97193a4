/*
 * Gives a list window its export, print and setup actions and carries them out. The constructor
 * makes the actions as children of the window, where AddMenuTo and OnShellLoaded find them again
 * by name. The exports and PrintList first ask for choices in a report window, then pass FReport
 * and those choices to an output function; CSV is written from the frame itself. PDF and print
 * return to the choices after a preview that did not lead to output.
 */
#include "client/objectwindows/lists/ListReportCommands.h"

#include "client/commons/reports/PdfSheets.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListReport.h"
#include "client/objectwindows/lists/ListReportOutput.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/framework/reports/PrintReportFormatWnd.h"
#include "client/framework/reports/ReportWindows.h"
#include "client/framework/results/ResultCsvExport.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPrintDialog>
#include <QSaveFile>
#include <QUrl>

namespace Velmocommons {

namespace {

using TOperation = void (TListReportCommands::*)();

// Paired with ActionNames by index, so both must change together; the assertion in the constructor
// compares their lengths, not their order.
constexpr TOperation Operations[] = {
    &TListReportCommands::ExportCsv,    &TListReportCommands::ExportXls,
    &TListReportCommands::ExportPdf,    &TListReportCommands::ExportHtml,
    &TListReportCommands::PrintList,    &TListReportCommands::PreviewList,
    &TListReportCommands::PrinterSetup, &TListReportCommands::EditReportFormat,
};

// The report format a set's windows edit: the sales register's own, else the lists'.
TExportReportWnd::TFormatOf FormatOf(TReportWindowSet set)
{
    // A pointer to member rather than a format, so EditReportFormat can apply it to the current
    // and the default formats alike.
    return set == TReportWindowSet::SalesRegister ? &Clientcommons::TReportFormats::SalesRegister
                                                  : &Clientcommons::TReportFormats::Lists;
}

// Shows the failure's reason; a cancelled run has none.
void ShowFailure(const Docoutput::TJobResult& result)
{
    if (!result.Done() && !result.Reason.isEmpty()) {
        ErrorMsg(ToStdString(result.Reason));
    }
}

} // namespace

TListReportCommands::TListReportCommands(TObjectListWindow& list, TReportWindowSet set)
    : QObject(&list), FList(list), FSet(set), FReport(std::make_unique<TListReport>(list.Frame()))
{
    static_assert(std::size(ActionNames) == std::size(Operations));
    for (std::size_t i = 0; i < std::size(ActionNames); ++i) {
        // The parent is the window, not this object, because the later lookups search the window's
        // direct children.
        auto* action = new QAction(&list);
        action->setObjectName(QString::fromLatin1(ActionNames[i]));
        connect(action, &QAction::triggered, this, Guarded(this, Operations[i]));
    }
}

TListReportCommands::~TListReportCommands() = default;

void TListReportCommands::SetReport(std::unique_ptr<TListReport> report)
{
    // Destroys the report held before, so no output may be using it; report must not be null,
    // since Title and the operations dereference it.
    FReport = std::move(report);
}

void TListReportCommands::AddMenuTo(QMenu& menu)
{
    if (!menu.isEmpty()) {
        menu.addSeparator();
    }
    // Created without a title; OnShellLoaded at the end fills it in together with the action
    // texts.
    FMenu = menu.addMenu(QString());
    FMenu->setObjectName(QStringLiteral("popReports"));
    for (const char* name : ActionNames) {
        FMenu->addAction(FList.findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
    }
    OnShellLoaded();
}

void TListReportCommands::OnShellLoaded()
{
    for (const char* name : ActionNames) {
        if (auto* action = FList.findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
            action->setText(ToQString(GTL_LngStr("BASEOBJECTLISTWND", name)));
        }
    }
    // Null until AddMenuTo has run; the actions get their texts even then.
    if (FMenu != nullptr) {
        FMenu->setTitle(ToQString(GTL_LngStr("BASEOBJECTLISTWND", "popReports")));
    }
}

std::string TListReportCommands::Title() const
{
    return FReport->ReportTitle(ToStdString(FList.windowTitle()));
}

TExportReportWnd& TListReportCommands::Window(TExportKind kind) const
{
    return ExportReportWindow(kind, FSet);
}

bool TListReportCommands::AskChoices(TExportReportWnd& window) const
{
    // Called before each showing, so a loop that comes back here prepares the window again from
    // the list's present result and hidden columns.
    window.Prepare(FList.Query.result, FList.Frame().HiddenColumns, Title(), FormatOf(FSet));
    return window.exec() == QDialog::Accepted;
}

void TListReportCommands::ShowWritten(bool showAfterSave, const std::string& fileName)
{
    // Opening the file takes the place of the success message.
    if (showAfterSave) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(fileName)));
        return;
    }
    NotifyMsg(GTL_LngStr("BASEOBJECTLISTWND", "ExportedSuccessfully"));
}

void TListReportCommands::ExportCsv()
{
    TExportReportWnd& window = Window(TExportKind::Csv);
    if (!AskChoices(window)) {
        return;
    }
    const TWaitCursor wait;
    TSelectResultFrameCsvSettings settings;
    settings.SelectedOnly = window.GetSelectedOnly();
    settings.Columns = window.GetSelectedColumns();
    // A comma stands in when the window gives no separator.
    settings.Separator = window.GetSeparator().value_or(',');
    settings.DecimalSeparator = window.GetDecimalSeparator();
    settings.DateFormat = window.GetDateFormat();
    settings.Charset = static_cast<TCharsetCode>(window.GetCharset());
    settings.IncludeHeadingRow = window.GetIncludeHeadingRow();
    std::vector<std::string> lines;
    // Qualified because the plain name would find this member function, which hides the free one.
    Velmocommons::ExportCsv(FList.Frame(), settings, lines);
    QSaveFile file(ToQString(window.GetFileName()));
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        // The last line gets its line end too.
        bytes.append("\r\n");
    }
    // The order matters: QSaveFile writes to a temporary file and replaces the target at commit,
    // so a failure in any of the three steps leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ErrorMsg(ToStdString(file.errorString()));
        return;
    }
    ShowWritten(window.GetShowAfterSave(), window.GetFileName());
}

void TListReportCommands::ExportHtml()
{
    ExportFile(TExportKind::Html, Docoutput::tsHTML);
}

void TListReportCommands::ExportXls()
{
    ExportFile(TExportKind::Xls, Docoutput::tsXLS);
}

void TListReportCommands::ExportFile(TExportKind kind, Docoutput::TTableScriptType form)
{
    TExportReportWnd& window = Window(kind);
    if (!AskChoices(window)) {
        return;
    }
    // Held in a local because the choice stores its address, which must stay valid until the
    // report is built.
    const std::set<std::uint32_t> columns = window.GetSelectedColumns();
    const Docoutput::TJobResult result = SaveListReportFile(
        *FReport, form, {window.GetReportTitle(), window.GetSelectedOnly(), &columns, window.GetExtraOption()},
        ToQString(window.GetFileName()));
    if (result.Done()) {
        ShowWritten(window.GetShowAfterSave(), window.GetFileName());
    }
    ShowFailure(result);
}

void TListReportCommands::ExportPdf()
{
    TExportReportWnd& window = Window(TExportKind::Pdf);
    // Cancelling the choices ends the loop; a save attempt, done or failed, returns from it.
    while (AskChoices(window)) {
        const std::set<std::uint32_t> columns = window.GetSelectedColumns();
        const TReportChoice choice{window.GetReportTitle(), window.GetSelectedOnly(), &columns,
                                   window.GetExtraOption()};
        const Clientcommons::TPdfReportPage& page = Clientcommons::PdfReportPage();
        Docoutput::TPDFParams params;
        Docoutput::InitPDFParams(params);
        params.PageWidth = page.WidthMm;
        params.PageHeight = page.HeightMm;
        params.Orientation = page.Landscape ? Docoutput::TPrinterOrientation::poLandscape
                                            : Docoutput::TPrinterOrientation::poPortrait;
        // Page size, orientation and resolution are set before the preview, so preview and saved
        // file use the same params.
        params.Resolution = page.Resolution;
        if (window.PreviewRequested()) {
            const Docoutput::TPreviewResult preview = PreviewListReportPdf(*FReport, choice, params);
            ShowFailure(preview.Job);
            // Result 1 goes on to the save; another one asks for the choices again, after the
            // preview's failure, if it had one, has been shown.
            if (preview.ModalResult != 1) {
                continue;
            }
        }
        const Docoutput::TJobResult saved =
            SaveListReportPdf(*FReport, choice, ToQString(window.GetFileName()), params);
        if (saved.Done()) {
            ShowWritten(window.GetShowAfterSave(), window.GetFileName());
        }
        ShowFailure(saved);
        return;
    }
}

void TListReportCommands::PrintList()
{
    TExportReportWnd& window = Window(TExportKind::Print);
    while (AskChoices(window)) {
        const std::set<std::uint32_t> columns = window.GetSelectedColumns();
        const TReportChoice choice{window.GetReportTitle(), window.GetSelectedOnly(), &columns,
                                   window.GetExtraOption()};
        // Action 1 prints at once and returns even if printing fails; other values go through the
        // preview.
        if (window.PrintAction() == 1) {
            ShowFailure(PrintListReport(*FReport, choice));
            return;
        }
        const TListPreview preview = PreviewListReport(*FReport, choice);
        ShowFailure(preview.Job);
        // A preview closed without printing leads back to the choices.
        if (preview.Printed) {
            return;
        }
    }
}

void TListReportCommands::PreviewList()
{
    // Asks nothing: all rows, and null for the columns, which means every shown one; the amounts
    // summary keeps its default of false.
    ShowFailure(PreviewListReport(*FReport, {Title(), false, nullptr}).Job);
}

void TListReportCommands::PrinterSetup()
{
    // Works on the shared current printer itself, so accepted settings hold for later print jobs
    // and nothing is copied back here.
    QPrintDialog dialog(&Docoutput::CurrentPrinter(), &FList);
    dialog.exec();
}

void TListReportCommands::EditReportFormat()
{
    const TExportReportWnd::TFormatOf format = FormatOf(FSet);
    // The same member is picked from both sets, so the defaults offered belong to the format being
    // edited.
    ReportFormatWindow(format).Edit(Clientcommons::ReportFormats().*format,
                              Clientcommons::DefaultReportFormats().*format);
}

} // namespace Velmocommons
