#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>
#include <optional>
#include <type_traits>

// A question a KSeF call asks from its worker thread (the key's password, whether to keep waiting)
// runs on the GUI thread while the worker waits for the answer; on the GUI thread it runs at once.
// An exception of the question reaches the caller.
namespace Ksefwindows {

template <typename TCall> auto OnGuiThread(TCall&& call) -> std::invoke_result_t<TCall&>
{
    using TResult = std::invoke_result_t<TCall&>;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        return call();
    }
    std::exception_ptr failure;
    if constexpr (std::is_void_v<TResult>) {
        QMetaObject::invokeMethod(
            application,
            [&] {
                try {
                    call();
                } catch (...) {
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (failure) {
            std::rethrow_exception(failure);
        }
    } else {
        std::optional<TResult> result;
        QMetaObject::invokeMethod(
            application,
            [&] {
                try {
                    result.emplace(call());
                } catch (...) {
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (failure) {
            std::rethrow_exception(failure);
        }
        return std::move(*result);
    }
}

} // namespace Ksefwindows
