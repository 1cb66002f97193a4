#include "manager/ServiceController.h"

#include <thread>

namespace Kvmanager {

void TServiceController::Restart(std::chrono::milliseconds limit)
{
    if (GetState() == ServiceRunning) {
        Stop();
    }
    if (!WaitForState(ServiceStopped, limit)) {
        throw EServiceError("Usługa serwera nie zatrzymała się w wyznaczonym czasie, więc nie została "
                            "uruchomiona ponownie.");
    }
    Start();
}

bool TServiceController::WaitForState(int state, std::chrono::milliseconds limit)
{
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (GetState() == state) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
}

} // namespace Kvmanager
