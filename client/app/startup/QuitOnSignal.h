#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the application's event loop cleanly on SIGTERM, SIGINT or SIGHUP (the session ending, a
// Ctrl+C in the terminal): the handler only writes to a pipe, the event loop does the rest. One
// per process; GUI thread.
namespace Velmocommons {

class TQuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit TQuitOnSignal(QObject* parent = nullptr);
    ~TQuitOnSignal() override;

    // A signal that came before the event loop ran: quitting then does nothing, so the caller
    // must not start the loop.
    bool QuitRequested() const { return FQuitRequested; }

    TQuitOnSignal(const TQuitOnSignal&) = delete;
    TQuitOnSignal& operator=(const TQuitOnSignal&) = delete;

private:
    void OnSignal();

    QSocketNotifier* FNotifier = nullptr;
    bool FQuitRequested = false;
};

} // namespace Velmocommons
