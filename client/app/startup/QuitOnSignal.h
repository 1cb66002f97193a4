#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the program cleanly on SIGTERM, SIGINT or SIGHUP (the session ending, a Ctrl+C in the
// terminal): the handler only writes to a pipe, and the next event loop that runs (the main loop, or
// the loop of any window or message box) ends every loop of the program, so that the start-up stops
// on QuitRequested and the main loop returns whatever window was open. One per process; GUI thread.
namespace Velmocommons {

class TQuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit TQuitOnSignal(QObject* parent = nullptr);
    ~TQuitOnSignal() override;

    // A signal came: the start-up stops, the main loop must not start, and the program ends
    // without a question.
    bool QuitRequested() const { return FQuitRequested; }

    TQuitOnSignal(const TQuitOnSignal&) = delete;
    TQuitOnSignal& operator=(const TQuitOnSignal&) = delete;

private:
    void OnSignal();

    QSocketNotifier* FNotifier = nullptr;
    bool FQuitRequested = false;
};

} // namespace Velmocommons
