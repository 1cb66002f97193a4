/*
 * Each function has the report build its markup first, in the form and for the sheet the output
 * needs, and only then touches the printer, a preview window or a file. Printing and previewing
 * lay the report out on the current printer's sheet, PDF on the page that its parameters give, and
 * files on a default fixed sheet. When Build refuses, the function returns a failed result with a
 * translated message, so nothing has been printed, shown or written by then.
 */
#include "client/objectwindows/lists/ListReportOutput.h"

#include "client/framework/forms/QtText.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QSaveFile>

namespace Velmocommons {

namespace {

Docoutput::TJobResult Failed(const char* key)
{
    return {Docoutput::TJobOutcome::Failed, ToQString(GTL_LngStr("BASEOBJECTLISTWND", key))};
}

Docoutput::TJobResult TableRefused()
{
    return Failed("ErrorReportTable");
}

} // namespace

Docoutput::TJobResult PrintListReport(TListReport& report, const TReportChoice& choice)
{
    std::vector<std::string> markup;
    // The sheet size is asked of the current printer at each call, so a change of printer between
    // two calls changes the layout.
    if (!report.Build(Docoutput::tsDocRender, choice, Docoutput::TCurrentPrinterSheetSizeSource{}, markup)) {
        return TableRefused();
    }
    return Docoutput::PrintDocument(markup, true);
}

TListPreview PreviewListReport(TListReport& report, const TReportChoice& choice)
{
    std::vector<std::string> markup;
    if (!report.Build(Docoutput::tsDocRender, choice, Docoutput::TCurrentPrinterSheetSizeSource{}, markup)) {
        return {TableRefused(), false};
    }
    const Docoutput::TPreviewResult preview = Docoutput::PreviewDocument(markup, true, nullptr, false);
    // Printing needs both the user's choice, ModalResult 1, and a preview job that is done. The
    // same markup goes to the printer, not a second Build, so the paper shows what the preview
    // showed. Job then holds the result of the print, and otherwise that of the preview.
    if (preview.ModalResult == 1 && preview.Job.Done()) {
        return {Docoutput::PrintDocument(markup, true), true};
    }
    return {preview.Job, false};
}

Docoutput::TPreviewResult PreviewListReportPdf(TListReport& report, const TReportChoice& choice,
                                               const Docoutput::TPDFParams& params)
{
    const Docoutput::TPdfPage page = Docoutput::PdfPageOf(params);
    const Docoutput::TFixedSheetSizeSource sheet({static_cast<double>(page.WidthMm), static_cast<double>(page.HeightMm)});
    std::vector<std::string> markup;
    if (!report.Build(Docoutput::tsPDF, choice, sheet, markup)) {
        // A refused table answers as a closed preview, so a caller that looks only at ModalResult
        // does not go on to save.
        return {TableRefused(), Docoutput::TPrintPreviewWnd::ResultClose};
    }
    Docoutput::TPdfPreviewWnd& window = Docoutput::PdfPreviewWnd();
    window.SetPageSizeMm(page.WidthMm, page.HeightMm);
    return Docoutput::PreviewDocument(markup, true, &window, false);
}

Docoutput::TJobResult SaveListReportPdf(TListReport& report, const TReportChoice& choice, const QString& fileName,
                                        Docoutput::TPDFParams params)
{
    const Docoutput::TPdfPage page = Docoutput::PdfPageOf(params);
    const Docoutput::TFixedSheetSizeSource sheet({static_cast<double>(page.WidthMm), static_cast<double>(page.HeightMm)});
    std::vector<std::string> markup;
    if (!report.Build(Docoutput::tsPDF, choice, sheet, markup)) {
        return TableRefused();
    }
    // Set whatever the caller asked for; params is a copy, so the caller's own settings stay as
    // they were.
    params.AsGraphics = false;
    return Docoutput::SaveDocumentToPDF(markup, fileName, params, true);
}

Docoutput::TJobResult SaveListReportFile(TListReport& report, Docoutput::TTableScriptType form,
                                         const TReportChoice& choice, const QString& fileName)
{
    std::vector<std::string> lines;
    if (!report.Build(form, choice, Docoutput::TFixedSheetSizeSource{}, lines)) {
        return TableRefused();
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return {Docoutput::TJobOutcome::Failed, file.errorString()};
    }
    // Only the spreadsheet form gets the mark; the HTML page starts directly with its first line.
    // Every line, the last too, ends with CR LF: "a" and "b" give six bytes.
    QByteArray bytes = form == Docoutput::tsXLS ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const std::string& line : lines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        bytes.append("\r\n");
    }
    // QSaveFile writes to a temporary file and puts it in place only at commit. A short write
    // skips the commit, so a file that was already under this name keeps its old contents.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return {Docoutput::TJobOutcome::Failed, file.errorString()};
    }
    return {Docoutput::TJobOutcome::Done, {}};
}

} // namespace Velmocommons
