#include "client/render/printing/Printing.h"

#include "client/render/printing/RenderJob.h"
#include "client/render/sheets/CurrentPrinter.h"

#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace Docoutput {

namespace {

constexpr int MaxPreviewDpi = 600;

unsigned Dots(double mm, double dpi)
{
    return unsigned(std::floor(mm * dpi / 25.4));
}

} // namespace

TPreviewResult PreviewDocument(const QByteArray& markup, bool showProgress, TPrintPreviewWnd* window,
                               bool precisePreview)
{
    if (JobRunning()) {
        return {TRenderJob::Busy(), TPrintPreviewWnd::ResultClose};
    }
    if (window == nullptr) {
        window = &PrintPreviewWnd();
    }
    TRenderJob job(TJobKind::Preview, showProgress);
    if (const TJobResult loaded = job.Load(markup); !loaded.Done()) {
        return {loaded, TPrintPreviewWnd::ResultClose};
    }
    const TSheetSize sheet = CurrentSheetMm();
    const int screenX = std::max(1, window->logicalDpiX());
    const int screenY = std::max(1, window->logicalDpiY());
    Renderengine::DOCRENDER& record = job.Record();
    record.hDevice = nullptr;
    window->SetPrecisePreview(precisePreview);
    if (precisePreview) {
        record.uResolution = unsigned(std::clamp(CurrentPrinter().resolution(), 1, MaxPreviewDpi));
        record.uPhysicalWidth = Dots(sheet.WidthMm, record.uResolution);
        record.uPhysicalHeight = Dots(sheet.HeightMm, record.uResolution);
        window->SetPage(int(Dots(sheet.WidthMm, screenX)), int(Dots(sheet.HeightMm, screenY)));
    } else {
        record.uResolution = unsigned(screenX);
        record.uPhysicalWidth = Dots(sheet.WidthMm, screenX);
        record.uPhysicalHeight = Dots(sheet.HeightMm, screenY);
        window->SetPage(int(record.uPhysicalWidth), int(record.uPhysicalHeight));
    }
    record.hCanvas = nullptr;
    record.bCountPages = true;
    record.lpPageBreakProc = nullptr;
    if (!Renderengine::DocRend_Paginate(job.Object(), record)) {
        return {TRenderJob::Failed(QStringLiteral("Nie udało się podzielić dokumentu na strony.")),
                TPrintPreviewWnd::ResultClose};
    }
    if (!job.GoOn()) {
        return {TRenderJob::Cancelled(), TPrintPreviewWnd::ResultClose};
    }
    job.HideProgress();
    window->SetRenderParams(&record);
    window->SetRendObj(job.Object());
    window->SetTitle(job.Title());
    const int result = window->exec();
    // The renderer object goes with the job: the window must not draw it again.
    window->SetRenderParams(nullptr);
    window->SetRendObj(0);
    window->SetScript(nullptr);
    return {TRenderJob::Done(),
            result == TPrintPreviewWnd::ResultPrint ? result : int(TPrintPreviewWnd::ResultClose)};
}

TPreviewResult PreviewDocument(std::vector<std::string>& markup, bool showProgress, TPrintPreviewWnd* window,
                               bool precisePreview)
{
    if (window == nullptr) {
        window = &PrintPreviewWnd();
    }
    if (!JobRunning()) {
        window->SetScript(&markup);
    }
    return PreviewDocument(JoinMarkup(markup), showProgress, window, precisePreview);
}

} // namespace Docoutput
