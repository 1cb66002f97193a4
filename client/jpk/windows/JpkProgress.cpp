#include "client/jpk/windows/JpkProgress.h"

#include "client/framework/windows/ProgressWnd.h"

#include <QCoreApplication>

namespace Clientjpk {

void RunUnderProgress(QWidget* parent, const QString& status, bool abortable,
                      const std::function<void(Velmocommons::TProgressWnd& progress)>& step)
{
    Velmocommons::TProgressWnd progress(parent);
    progress.Reset();
    progress.SetStatus(status);
    progress.SetAbortEnabled(abortable);
    progress.setWindowModality(abortable ? Qt::ApplicationModal : Qt::NonModal);
    progress.show();
    KeepProgressLive(abortable);
    step(progress);
}

void KeepProgressLive(bool abortable)
{
    QCoreApplication::processEvents(abortable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

} // namespace Clientjpk
