#include "client/app/startup/ServerRequestWait.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/windows/ProgressWnd.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace Velmocommons {

namespace {

// How often the progress window's Abort reaches the post.
constexpr std::chrono::milliseconds AbortPoll(50);

// The post's outcome, handed from its worker thread.
struct TOutcome
{
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    std::string Reply;
    std::exception_ptr Failure;

    bool WaitFor(std::chrono::milliseconds time)
    {
        std::unique_lock lock(Lock);
        return Done.wait_for(lock, time, [this] { return Finished; });
    }
};

} // namespace

TServerRequestWait::TServerRequestWait(std::chrono::milliseconds showAfter)
    : FShowAfter(showAfter)
{
}

std::string TServerRequestWait::Run(const TPost& post)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        const std::atomic<bool> never = false;
        return post(never);
    }
    std::atomic<bool> cancel = false;
    TOutcome outcome;
    std::thread worker([&] {
        std::string reply;
        std::exception_ptr failure;
        try {
            reply = post(cancel);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(outcome.Lock);
        outcome.Reply = std::move(reply);
        outcome.Failure = failure;
        outcome.Finished = true;
        outcome.Done.notify_all();
    });
    // A quick reply is taken without any event being handled, as if the post had run here.
    if (!outcome.WaitFor(FShowAfter)) {
        // The user goes on where the wait found them.
        const QPointer<QWidget> active = QApplication::activeWindow();
        const QPointer<QWidget> focus = QApplication::focusWidget();
        TProgressWnd window(active);
        // Scripted users in the tests let this window be: it asks nothing.
        window.setObjectName(QStringLiteral("ServerRequestWait"));
        window.SetStatus(ToQString(GTL_LngStr("DBSERVER", "REQUEST_PROGRESS")));
        window.Run([&](TProgressTask& task) {
            while (!outcome.WaitFor(AbortPoll)) {
                if (task.Aborted()) {
                    cancel = true;
                }
            }
        });
        window.hide();
        // A modal window shown meanwhile (the one whose opening asked) comes before the earlier one.
        QWidget* next = QApplication::activeModalWidget();
        if (next == nullptr) {
            next = active;
        }
        if (next != nullptr && next->isVisible()) {
            next->activateWindow();
        }
        if (focus != nullptr && focus->isVisible()) {
            focus->setFocus();
        }
    }
    worker.join();
    if (outcome.Failure) {
        std::rethrow_exception(outcome.Failure);
    }
    return std::move(outcome.Reply);
}

} // namespace Velmocommons
