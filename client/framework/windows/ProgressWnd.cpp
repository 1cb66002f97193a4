/*
 * Runs an operation on a worker thread while the GUI thread sits in the dialog's event loop.
 * Status and position travel from worker to window as queued calls; the abort request travels back
 * through the atomic FAborted. When the work ends, the worker queues done, Run joins the thread
 * and passes on any exception. FAborted outlives a run, so Reset must be called before the window
 * is used again after an abort.
 */
#include "client/framework/windows/ProgressWnd.h"

#include "client/framework/forms/QtText.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <thread>

namespace Velmocommons {

void TProgressTask::SetStatus(const std::string& text)
{
    // Widgets may be touched on the GUI thread alone, so the call is queued there. The text is
    // copied into the call because the worker's string may be gone by the time it runs.
    QMetaObject::invokeMethod(&FWindow, [window = &FWindow, status = ToQString(text)] { window->SetStatus(status); },
                              Qt::QueuedConnection);
}

void TProgressTask::SetPosition(int position)
{
    QMetaObject::invokeMethod(&FWindow, [window = &FWindow, position] { window->SetPosition(position); },
                              Qt::QueuedConnection);
}

bool TProgressTask::Aborted() const
{
    return FWindow.Aborted();
}

TProgressWnd::TProgressWnd(QWidget* parent)
    : TBaseForm("ProgressWnd", parent)
    , LStatus(new QLabel(this))
    , PBProgress(new QProgressBar(this))
    , BAbort(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setWindowTitle(QString::fromUtf8("Postęp operacji"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    LStatus->setObjectName(QStringLiteral("LStatus"));
    PBProgress->setObjectName(QStringLiteral("PBProgress"));
    BAbort->setObjectName(QStringLiteral("BAbort"));
    PBProgress->setRange(0, 100);
    PBProgress->setTextVisible(false);
    // Long status texts are cut rather than widening the window.
    LStatus->setMinimumWidth(LStatus->fontMetrics().averageCharWidth() * 50);
    // Ignored keeps the text's own width out of the layout, which is fixed to its size hint.
    LStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BAbort);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LStatus);
    layout->addWidget(PBProgress);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BAbort, &QPushButton::clicked, this, &TProgressWnd::Abort);
}

void TProgressWnd::Run(const std::function<void(TProgressTask&)>& work)
{
    PBProgress->setValue(0);
    FRunning = true;
    std::exception_ptr failure;
    std::atomic<bool> finished = false;
    TProgressTask task(*this);
    std::thread worker([&] {
        try {
            work(task);
        } catch (...) {
            // An exception leaving a thread function would end the program, so it is kept for the
            // GUI thread.
            failure = std::current_exception();
        }
        finished = true;
        // Queued, because the dialog has to be closed on its own thread.
        QMetaObject::invokeMethod(this, [this] { done(Accepted); }, Qt::QueuedConnection);
    });
    exec();
    if (!finished) {
        FAborted = true; // closed before the work returned (the program is ending): ask it to stop
    }
    // The thread uses locals of this function by reference, so it must end before they go; the
    // join also makes failure readable here without a lock.
    worker.join();
    FRunning = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TProgressWnd::SetStatus(const QString& text)
{
    LStatus->setText(text);
    repaint();
}

QString TProgressWnd::GetStatus() const
{
    return LStatus->text();
}

void TProgressWnd::SetPosition(int position)
{
    PBProgress->setValue(position);
    PBProgress->repaint();
}

int TProgressWnd::GetPosition() const
{
    return PBProgress->value();
}

void TProgressWnd::SetAbortEnabled(bool enabled)
{
    BAbort->setEnabled(enabled);
    repaint();
}

bool TProgressWnd::GetAbortEnabled() const
{
    return BAbort->isEnabled();
}

void TProgressWnd::Reset()
{
    FAborted = false;
    SetPosition(0);
    SetStatus(QString());
}

void TProgressWnd::reject()
{
    // The base version would close the dialog while the worker still runs.
    Abort();
}

void TProgressWnd::closeEvent(QCloseEvent* event)
{
    if (FRunning) {
        Abort();
        // The window stays until the worker's queued done closes it.
        event->ignore();
        return;
    }
    TBaseForm::closeEvent(event);
}

void TProgressWnd::Abort()
{
    // Disabling the button therefore blocks Esc and the close button as well. The request Run
    // makes on an early end of exec skips this test.
    if (BAbort->isEnabled()) {
        FAborted = true;
    }
}

} // namespace Velmocommons
