#include "client/app/startup/QuitOnSignal.h"

#include <QCoreApplication>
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
    // Every running loop ends (the main loop's and those of the open windows, message boxes
    // included) and a window opened on the way out returns at once, unanswered: no question holds
    // the program, not even a document window's before typed input is discarded.
    QCoreApplication::exit(0);
}

} // namespace Velmocommons
