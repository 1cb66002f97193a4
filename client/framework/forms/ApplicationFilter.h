#pragma once

#include <QCoreApplication>
#include <QPointer>

// An event filter that serves every window of the program, installed on the application. GUI thread
// only.
namespace Velmocommons {

// Installs one filter of the kind on the application once there is one; later calls do nothing.
template <typename TFilter> void InstallApplicationFilterOnce()
{
    static QPointer<TFilter> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed != nullptr || application == nullptr) {
        return;
    }
    installed = new TFilter(application);
    application->installEventFilter(installed);
}

} // namespace Velmocommons
