#include "manager/MainWindowRules.h"

#include "manager/ServiceController.h"

#include <array>
#include <cmath>

namespace Kvmanager {

TServiceView ServiceView(bool installed, int state)
{
    static constexpr std::array<const char*, 7> StateTexts = {"ZATRZYMANA",  "URUCHAMIANIE", "ZATRZYMYWANIE",
                                                              "URUCHOMIONA", "WZNAWIANIE",   "ZATRZYMYWANIE",
                                                              "WSTRZYMANA"};
    TServiceView view;
    if (!installed) {
        view.Label = "Stan usługi: NIEZAINSTALOWANA";
        return view;
    }
    const bool known = state >= ServiceStopped && state <= ServicePaused;
    view.Label = std::string("Stan usługi: ") + (known ? StateTexts[state - 1] : "");
    view.StartEnabled = state == ServiceStopped;
    view.StopEnabled = state == ServiceRunning || state == ServicePaused;
    return view;
}

TKsefView KsefView(bool configure, bool demoPressed)
{
    TKsefView view;
    view.ControlsEnabled = configure;
    view.DemoPressed = !configure || demoPressed;
    view.DemoShown = view.DemoPressed;
    view.DeployedShown = !view.DemoPressed;
    return view;
}

std::optional<int> TProgressThrottle::Advance(std::uint64_t position, std::uint64_t total)
{
    if (static_cast<std::int64_t>(position - FLast) < 99 || total == 0) {
        return std::nullopt;
    }
    FLast = position;
    return static_cast<int>(std::floor(static_cast<double>(position) / static_cast<double>(total) * 100.0));
}

} // namespace Kvmanager
