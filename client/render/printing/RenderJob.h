#pragma once

#include "client/render/engine/output/DocRenderer.h"
#include "client/render/printing/JobProgress.h"
#include "client/render/printing/Printing.h"

#include <QByteArray>
#include <QString>

// One preview, print or PDF run from start to end: the one-run lock, the renderer object, the
// markup it reads, the progress and its go-on check. Made on the stack of the run; everything is
// released on every way out. Page-break callbacks reach the running job through Current().
// GUI thread only.
namespace Docoutput {

class TRenderJob
{
public:
    TRenderJob(TJobKind kind, bool showProgress);
    TRenderJob(const TRenderJob&) = delete;
    TRenderJob& operator=(const TRenderJob&) = delete;
    ~TRenderJob();

    // False when another run holds the lock; such a job does nothing.
    bool Acquired() const { return FAcquired; }
    static TRenderJob* Current();

    // Before a window of the run's own shows.
    void HideProgress();

    // Yes without progress; else what the progress says (it may handle pending events).
    bool GoOn();

    // Reads and lays out the markup, checking after each step, and reads the title. Done means go
    // on.
    TJobResult Load(const QByteArray& markup);

    int Object() const { return FObject; }
    Renderengine::DOCRENDER& Record() { return FRecord; }
    const QString& Title() const { return FTitle; }

    static TJobResult Busy();
    static TJobResult Cancelled();
    static TJobResult Failed(const QString& reason);
    static TJobResult Done();

private:
    bool FAcquired = false;
    bool FShowProgress = false;
    TJobProgress* FProgress = nullptr;
    int FObject = 0;
    QByteArray FMarkup;
    Renderengine::DOCRENDER FRecord;
    QString FTitle;
};

TJobProgress& JobProgress();

} // namespace Docoutput
