/*
 * Lets one rendering run exist at a time and keeps its renderer object, progress and markup
 * together. The constructor takes the lock in gCurrent and starts the progress; the destructor
 * finishes the progress, frees the object and gives up the lock. In between, Load feeds the markup
 * to the renderer and asks GoOn after each step, so a cancel ends the run early.
 */
#include "client/render/printing/RenderJob.h"

#include "client/render/printing/PreviewProgressWnd.h"

#include <array>

namespace Docoutput {

namespace {

TRenderJob* gCurrent = nullptr;
TJobProgress* gProgress = nullptr;

} // namespace

TJobProgress& JobProgress()
{
    return gProgress ? *gProgress : PreviewProgressWnd();
}

void SetJobProgress(TJobProgress* progress)
{
    gProgress = progress;
}

bool JobRunning()
{
    return gCurrent != nullptr;
}

TRenderJob::TRenderJob(TJobKind kind, bool showProgress)
{
    if (gCurrent != nullptr) {
        return;
    }
    gCurrent = this;
    FAcquired = true;
    FObject = Renderengine::DocRend_CreateObject();
    FShowProgress = showProgress;
    if (FShowProgress) {
        FProgress = &JobProgress();
        FProgress->Start(kind);
    }
}

TRenderJob::~TRenderJob()
{
    // A job that found the lock taken must not clear gCurrent, which still points to the other
    // job.
    if (!FAcquired) {
        return;
    }
    if (FProgress) {
        FProgress->Finish();
    }
    Renderengine::DocRend_FreeObject(FObject);
    gCurrent = nullptr;
}

TRenderJob* TRenderJob::Current()
{
    return gCurrent;
}

void TRenderJob::HideProgress()
{
    if (FProgress) {
        FProgress->Finish();
        // Clearing the pointer keeps the destructor from finishing the progress twice, and GoOn
        // answers yes from here on.
        FProgress = nullptr;
    }
}

bool TRenderJob::GoOn()
{
    return !FShowProgress || FProgress == nullptr || FProgress->GoOn();
}

TJobResult TRenderJob::Load(const QByteArray& markup)
{
    FMarkup = markup;
    // The record holds a bare pointer, so it points into the job's own copy, which lives as long
    // as the record.
    FRecord.lpXMLBuffer = FMarkup.constData();
    FRecord.nXMLBufferSize = std::uint32_t(FMarkup.size());
    const QString unusable =
        QStringLiteral("Dokument nie nadaje się do wydruku: jego opis jest niepełny lub błędny.");
    if (!Renderengine::DocRend_LoadXML(FObject, FRecord)) {
        return Failed(unusable);
    }
    if (!GoOn()) {
        return Cancelled();
    }
    if (!Renderengine::DocRend_BuildTree(FObject, FRecord)) {
        return Failed(unusable);
    }
    if (!GoOn()) {
        return Cancelled();
    }
    std::array<char16_t, 256> buffer{};
    const unsigned length =
        Renderengine::DocRend_GetDocTitle(FObject, buffer.data(), unsigned(buffer.size()));
    FTitle = QString::fromUtf16(buffer.data(), qsizetype(length)).trimmed();
    FRecord.bSavePagesToFiles = false;
    return Done();
}

TJobResult TRenderJob::Busy()
{
    return Failed(QStringLiteral("Trwa już inny wydruk, podgląd lub zapis do PDF; poczekaj na jego koniec."));
}

TJobResult TRenderJob::Cancelled()
{
    return {TJobOutcome::Cancelled, {}};
}

TJobResult TRenderJob::Failed(const QString& reason)
{
    return {TJobOutcome::Failed, reason};
}

TJobResult TRenderJob::Done()
{
    return {TJobOutcome::Done, {}};
}

} // namespace Docoutput
