#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <chrono>
#include <string>

namespace Kvmanager {

// The states of the server service, numbered as the window and the database operations know them.
enum TServiceState : int {
    ServiceStopped = 1,  // inactive or failed
    ServiceStarting = 2, // activating
    ServiceStopping = 3, // deactivating
    ServiceRunning = 4,  // active
    ServiceThawing = 5,
    ServiceFreezing = 6,
    ServicePaused = 7, // frozen
};

// A service operation that failed; the message is the one to show.
class EServiceError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// Starts, stops and watches the kvserver service. Every call is synchronous and runs on the caller's
// thread (the GUI thread); failures raise EServiceError with a message to show.
class TServiceController
{
public:
    virtual ~TServiceController() = default;

    // What is started and stopped, in the words of the service tab's sentence "Serwer aplikacji
    // działa jako ...".
    virtual std::string Subject() const = 0;
    virtual bool IsInstalled() = 0;
    // One of TServiceState.
    virtual int GetState() = 0;
    // EServiceError "already running" when the service runs.
    virtual void Start() = 0;
    // Asks the service to stop; does not wait for it.
    virtual void Stop() = 0;

    // Stops the service when it runs, waits until it has stopped, then starts it. EServiceError when
    // it does not stop within the limit or does not start: the caller reports it.
    void Restart(std::chrono::milliseconds limit);
    // Whether the state reaches state within the limit (read every 100 ms).
    bool WaitForState(int state, std::chrono::milliseconds limit);
};

} // namespace Kvmanager
