#include "client/app/startup/QuitOnSignal.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>

#include <array>
#include <stdexcept>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Velmocommons {

namespace {

int g_pipe[2] = {-1, -1};
constexpr std::array<int, 3> QuitSignals{SIGTERM, SIGINT, SIGHUP};

extern "C" void WriteSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

TQuitOnSignal::TQuitOnSignal(QObject* parent)
    : QObject(parent)
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("Cannot create the signal pipe.");
    }
    FNotifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TQuitOnSignal::OnSignal);
    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : QuitSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

TQuitOnSignal::~TQuitOnSignal()
{
    for (const int signal : QuitSignals) {
        std::signal(signal, SIG_DFL);
    }
    delete FNotifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TQuitOnSignal::OnSignal()
{
    char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1) {
    }
    FQuitRequested = true;
    // Before the main loop runs, quit() reaches no loop: the start-up's dialogs are ended one by
    // one (done, since a login window refuses reject).
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
        }
    }
    QCoreApplication::quit();
}

} // namespace Velmocommons
