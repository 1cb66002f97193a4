/*
 * Runs a callback on the calling thread while a progress window is open, with the parent's
 * top-level window disabled until the function is left.
 */
#include "client/jpk/windows/JpkProgress.h"

#include "client/framework/windows/ProgressWnd.h"

#include <QCoreApplication>
#include <QWidget>

namespace Clientjpk {

void RunUnderProgress(QWidget* parent, const QString& status, bool abortable,
                      const std::function<void(Velmocommons::TProgressWnd& progress)>& step)
{
    // The window below takes no input meanwhile, on every way out given back.
    struct TDisabled
    {
        // Null also when the parent is already disabled, so a nested call leaves the re-enabling
        // to the outer one.
        QWidget* Window;
        ~TDisabled()
        {
            if (Window != nullptr)
                Window->setEnabled(true);
        }
    } disabled{parent != nullptr && parent->isEnabled() ? parent->window() : nullptr};
    if (disabled.Window != nullptr)
        disabled.Window->setEnabled(false);
    Velmocommons::TProgressWnd progress(parent);
    progress.Reset();
    progress.SetStatus(status);
    progress.SetAbortEnabled(abortable);
    progress.setWindowModality(Qt::NonModal);
    progress.setEnabled(true);
    progress.show();
    // Paints the window before the step starts, since the step may block on its first request.
    KeepProgressLive(abortable);
    step(progress);
}

void KeepProgressLive(bool abortable)
{
    QCoreApplication::processEvents(abortable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

} // namespace Clientjpk
