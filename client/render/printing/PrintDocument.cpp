#include "client/render/printing/Printing.h"

#include "client/render/printing/RenderJob.h"
#include "client/render/sheets/CurrentPrinter.h"

#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace Docoutput {

namespace {

// Before each further sheet: stop the job for good when the user cancelled, so that no part of it
// is sent.
bool PrinterPageBreak(Renderengine::PAGEBREAKPARAMS& /*params*/)
{
    TRenderJob* job = TRenderJob::Current();
    if (job == nullptr || !job->GoOn()) {
        CurrentPrinter().abort();
        return false;
    }
    return true;
}

} // namespace

QByteArray JoinMarkup(const std::vector<std::string>& lines)
{
    QByteArray markup;
    for (const std::string& line : lines) {
        markup.append(line.data(), qsizetype(line.size()));
        markup.append("\r\n");
    }
    return markup;
}

TJobResult PrintDocument(const QByteArray& markup, bool showProgress, unsigned fromPage, unsigned toPage)
{
    if (JobRunning()) {
        return TRenderJob::Busy();
    }
    if (!HasPrinter()) {
        return TRenderJob::Failed(QStringLiteral("Nie skonfigurowano żadnej drukarki. Dodaj drukarkę w "
                                                 "systemie i wybierz ją w ustawieniach wydruku."));
    }
    TRenderJob job(TJobKind::Print, showProgress);
    if (const TJobResult loaded = job.Load(markup); !loaded.Done()) {
        return loaded;
    }
    QPrinter& printer = CurrentPrinter();
    printer.setDocName(job.Title());
    printer.setFullPage(true);
    Renderengine::DOCRENDER& record = job.Record();
    record.hDevice = &printer;
    record.hCanvas = &printer;
    record.uResolution = unsigned(printer.resolution());
    record.bCountPages = true;
    record.lpPageBreakProc = nullptr;
    if (!Renderengine::DocRend_Paginate(job.Object(), record)) {
        return TRenderJob::Failed(QStringLiteral("Nie udało się podzielić dokumentu na strony."));
    }
    // Nothing has reached the printer yet: the job begins with the first page drawn.
    if (!job.GoOn()) {
        return TRenderJob::Cancelled();
    }
    record.lpPageBreakProc = &PrinterPageBreak;
    record.uFirstPage = fromPage;
    record.uLastPage = toPage;
    record.bCountPages = false;
    const bool rendered = Renderengine::DocRend_RenderRange(job.Object(), record);
    if (printer.printerState() == QPrinter::Aborted || !job.GoOn()) {
        return TRenderJob::Cancelled();
    }
    if (!rendered || printer.printerState() == QPrinter::Error) {
        printer.abort();
        return TRenderJob::Failed(
            QStringLiteral("Drukarka „%1” nie przyjęła wydruku.").arg(printer.printerName()));
    }
    return TRenderJob::Done();
}

TJobResult PrintDocument(const std::vector<std::string>& markup, bool showProgress, unsigned fromPage,
                         unsigned toPage)
{
    return PrintDocument(JoinMarkup(markup), showProgress, fromPage, toPage);
}

void InitPDFParamsFromPrinter(TPDFParams& params)
{
    const QPrinter& printer = CurrentPrinter();
    const bool landscape = HasPrinter() && printer.pageLayout().orientation() == QPageLayout::Landscape;
    const TSheetSize sheet = CurrentSheetMm();
    const auto width = unsigned(std::floor(sheet.WidthMm));
    const auto height = unsigned(std::floor(sheet.HeightMm));
    params.Orientation = landscape ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    params.PageWidth = landscape ? height : width;
    params.PageHeight = landscape ? width : height;
    params.Resolution = 300;
    params.AsGraphics = false;
    params.AskForPath = false;
}

} // namespace Docoutput
