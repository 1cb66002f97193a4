/*
 * Writes a document as PDF: a TRenderJob loads the markup, the renderer splits it into pages for
 * the chosen sheet and resolution, and the pages are drawn either straight on the PDF writer or on
 * pictures placed one per page. The renderer calls a page-break function between pages, which
 * finds the run through TRenderJob::Current() and gPictureRun. Output passes through a QSaveFile,
 * so a return before commit leaves the target path as it was.
 */
#include "client/render/printing/Printing.h"

#include "client/render/preview/ShellText.h"
#include "client/render/printing/RenderJob.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <array>

namespace Docoutput {

namespace {

// The PDF being written by the running job in graphics mode: each page is drawn on a picture, which
// goes on the PDF's page when the next one starts. Two pictures take turns, so that the renderer
// never draws on the one being handed out.
struct TPictureRun
{
    QPainter* Pdf = nullptr;
    QPdfWriter* Writer = nullptr;
    std::array<QImage, 2> Pictures;
    int Current = 0;

    QImage* FreshPicture()
    {
        // Current starts at 0, so the first page is drawn on picture 1, the second on 0, the third
        // on 1 again. The white fill removes what an earlier page left there.
        Current = 1 - Current;
        Pictures[std::size_t(Current)].fill(Qt::white);
        return &Pictures[std::size_t(Current)];
    }

    void PlaceCurrent() const
    {
        // With no margins the target rectangle is the whole sheet, and the picture is scaled to
        // fill it.
        Pdf->drawImage(QRect(0, 0, Writer->width(), Writer->height()), Pictures[std::size_t(Current)]);
    }
};

// The page-break function gets only the renderer's parameters, so the picture run reaches it
// through this pointer, set just for the time of rendering.
TPictureRun* gPictureRun = nullptr;

bool VectorPageBreak(Renderengine::PAGEBREAKPARAMS& /*params*/)
{
    TRenderJob* job = TRenderJob::Current();
    return job != nullptr && job->GoOn();
}

bool PicturePageBreak(Renderengine::PAGEBREAKPARAMS& params)
{
    TRenderJob* job = TRenderJob::Current();
    if (job == nullptr || gPictureRun == nullptr || !job->GoOn()) {
        return false;
    }
    // The order matters: the finished picture goes on its page before newPage moves on, and before
    // FreshPicture switches Current to the other one.
    gPictureRun->PlaceCurrent();
    if (!gPictureRun->Writer->newPage()) {
        return false;
    }
    params.hCanvas = gPictureRun->FreshPicture();
    return true;
}

// The save dialog's last folder, kept while the program runs.
QString gLastFolder;

QString AskForFileName(const QString& fileName, const QString& title)
{
    const QString proposed =
        QString::fromStdString(ProposedPdfFileName(fileName.toStdString(), title.toStdString()));
    // Once a folder is remembered, only the name part of the proposal is kept: "/tmp/a.pdf" with
    // the last folder "/data" starts the dialog at "/data/a.pdf".
    const QString start =
        gLastFolder.isEmpty() ? proposed : QDir(gLastFolder).filePath(QFileInfo(proposed).fileName());
    const QString chosen = QFileDialog::getSaveFileName(
        nullptr, {}, start, QStringLiteral("Pliki PDF (*.pdf);;Wszystkie pliki (*.*)"));
    // A dismissed dialog returns an empty name and leaves the remembered folder alone.
    if (!chosen.isEmpty()) {
        gLastFolder = QFileInfo(chosen).absolutePath();
    }
    return chosen;
}

// The failure texts of the interface's language.
constexpr const char* PdfSection = "PDFPREVIEWWND";

QString PdfText(const char* key, const QString& polish)
{
    return ShellText(PdfSection, key, polish);
}

QString CannotWrite(const QString& path, const QString& why)
{
    // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    return PdfText("ErrorCannotWrite", QStringLiteral("Nie można zapisać pliku PDF „%1”: %2"))
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

TJobResult SaveDocumentToPDF(const QByteArray& markup, const QString& fileName, TPDFParams& params,
                             bool showProgress)
{
    // Asked before the job is made, because a job without the lock has no renderer object for Load
    // to use.
    if (JobRunning()) {
        return TRenderJob::Busy();
    }
    TRenderJob job(TJobKind::Pdf, showProgress);
    if (const TJobResult loaded = job.Load(markup); !loaded.Done()) {
        return loaded;
    }
    QString output = fileName;
    if (params.AskForPath) {
        output = AskForFileName(fileName, job.Title());
        if (output.isEmpty()) {
            return TRenderJob::Cancelled();
        }
        params.UsersPath = output.toStdString();
    }
    if (params.Resolution == 0) {
        return TRenderJob::Failed(CannotWrite(output, PdfText("ErrorNoResolution", QStringLiteral("rozdzielczość 0 dpi"))));
    }
    // The old file stays until the new one is whole.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        return TRenderJob::Failed(CannotWrite(output, file.errorString()));
    }
    const TPdfPage page = PdfPageOf(params);
    QPdfWriter writer(&file);
    writer.setResolution(int(params.Resolution));
    writer.setTitle(job.Title());
    // The size is given upright and the orientation turns it: a page of 297 by 210 mm becomes a
    // 210 by 297 sheet in landscape.
    const QPageSize size(QSizeF(std::min(page.WidthMm, page.HeightMm), std::max(page.WidthMm, page.HeightMm)),
                         QPageSize::Millimeter);
    writer.setPageLayout(
        QPageLayout(size, page.WidthMm > page.HeightMm ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0)));

    Renderengine::DOCRENDER& record = job.Record();
    record.hDevice = nullptr;
    record.uResolution = params.Resolution;
    record.uPhysicalWidth = page.WidthDots;
    record.uPhysicalHeight = page.HeightDots;
    record.bCountPages = false;
    // Pagination runs without a page-break function; one is set below, when there is a canvas to
    // draw on.
    record.lpPageBreakProc = nullptr;
    if (!Renderengine::DocRend_Paginate(job.Object(), record)) {
        return TRenderJob::Failed(PdfText("ErrorPagination", QStringLiteral("Nie udało się podzielić dokumentu na strony.")));
    }
    if (!job.GoOn()) {
        return TRenderJob::Cancelled();
    }

    bool rendered = false;
    if (params.AsGraphics) {
        TPictureRun run;
        QPainter pdf;
        // Beginning the painter opens the first page, so newPage is needed only from the second
        // page on.
        if (!pdf.begin(&writer)) {
            return TRenderJob::Failed(CannotWrite(output, PdfText("ErrorStartDocument", QStringLiteral("nie można zacząć dokumentu"))));
        }
        for (QImage& picture : run.Pictures) {
            // Each picture has exactly the dots given to the renderer as the page size. A picture
            // that cannot be allocated is null.
            picture = QImage(int(page.WidthDots), int(page.HeightDots), QImage::Format_RGB32);
            if (picture.isNull()) {
                return TRenderJob::Failed(
                    CannotWrite(output, PdfText("ErrorPageMemory", QStringLiteral("za mało pamięci na obraz strony"))));
            }
        }
        run.Pdf = &pdf;
        run.Writer = &writer;
        gPictureRun = &run;
        record.hCanvas = run.FreshPicture();
        record.lpPageBreakProc = &PicturePageBreak;
        rendered = Renderengine::DocRend_Render(job.Object(), record);
        // No page break follows the last page, so it is placed here: of three pages, two go in
        // through PicturePageBreak and the third by this call.
        if (rendered && job.GoOn()) {
            run.PlaceCurrent();
        }
        // Cleared before run goes out of scope, so the pointer never outlives what it points to.
        gPictureRun = nullptr;
        // The painter has to end before the commit, since ending it completes the PDF in the file.
        pdf.end();
    } else {
        record.hCanvas = &writer;
        record.lpPageBreakProc = &VectorPageBreak;
        rendered = Renderengine::DocRend_Render(job.Object(), record);
    }
    // Asked before looking at rendered, so that a run stopped by the user is reported as cancelled
    // and not as a drawing failure.
    if (!job.GoOn()) {
        return TRenderJob::Cancelled();
    }
    if (!rendered) {
        return TRenderJob::Failed(CannotWrite(output, PdfText("ErrorDrawPages", QStringLiteral("nie udało się narysować stron"))));
    }
    // Only here does the new file take the place of an old one under the same name.
    if (!file.commit()) {
        return TRenderJob::Failed(CannotWrite(output, file.errorString()));
    }
    return TRenderJob::Done();
}

TJobResult SaveDocumentToPDF(const std::vector<std::string>& markup, const QString& fileName,
                             TPDFParams& params, bool showProgress)
{
    return SaveDocumentToPDF(JoinMarkup(markup), fileName, params, showProgress);
}

} // namespace Docoutput
