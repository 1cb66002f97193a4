/*
 * Catches a cancelled login inside the guarded call, so that it ends the event loop instead of
 * reaching RunGuarded as a failure.
 */
#include "client/app/mainwindow/RunCommand.h"

#include "client/connection/session/LoginPrompt.h"
#include "client/framework/forms/GuardedHandler.h"

#include <QCoreApplication>

namespace Velmocommons {

void RunCommand(const std::function<void()>& command)
{
    RunGuarded([&command] {
        try {
            command();
        } catch (const Network::ELoginCancelled&) {
            QCoreApplication::exit(0);
        }
    });
}

} // namespace Velmocommons
