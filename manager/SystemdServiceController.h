#pragma once

#include "firewall/CommandRunner.h"
#include "manager/ServiceController.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kvmanager {

// The kvserver service as a systemd unit, controlled by running systemctl with an argument vector
// (never a shell): "show" for the state, "start" and "stop --no-block". The unit name and its scope
// (the system's manager, which needs root, or the user's own) are settings.
//
// States: FreezerState frozen, freezing and thawing give 7, 6 and 5; otherwise ActiveState active
// (also reloading) 4, activating 2, deactivating 3, inactive and failed 1. LoadState not-found (or no
// answer from systemctl at all) means not installed. systemctl's own message is the message of a
// failed command (access refused, unit not found).
class TGxServiceController : public TServiceController
{
public:
    TGxServiceController(
        std::string unit, bool userScope,
        std::unique_ptr<Kvsrvnetfw::TCommandRunner> runner = std::make_unique<Kvsrvnetfw::TCommandRunner>());

    std::string Subject() const override;
    bool IsInstalled() override;
    int GetState() override;
    void Start() override;
    void Stop() override;

    // The state of one "show" answer (Key=Value lines); 0 for an unknown one.
    static int StateOfShowOutput(std::string_view output);

private:
    Kvsrvnetfw::TCommandOutcome Systemctl(std::initializer_list<std::string> arguments);
    void Command(std::initializer_list<std::string> arguments);
    // The answer of "show"; EServiceError when systemctl fails.
    std::string Show();

    std::string FUnit;
    bool FUserScope;
    std::unique_ptr<Kvsrvnetfw::TCommandRunner> FRunner;
};

} // namespace Kvmanager
