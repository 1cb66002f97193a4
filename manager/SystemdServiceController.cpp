/*
 * Drives a systemd unit by running systemctl and reading its text answers. Systemctl builds the
 * argument vector, while Show and Command run it and turn a non-zero exit code into EServiceError.
 * IsInstalled and GetState pick values out of what Show returns, and Start asks GetState before it
 * sends its own command. No state is kept between calls, so an answer may be out of date soon
 * after it is given.
 */
#include "manager/SystemdServiceController.h"

#include <array>
#include <utility>
#include <vector>

namespace Kvmanager {

namespace {

// The value of "Key=" in the lines of a show answer; empty when absent.
std::string_view ShowValue(std::string_view output, std::string_view key)
{
    // The view returned points into the caller's text, so that text must outlive it; the callers
    // keep Show's answer in a local string for this reason.
    while (!output.empty()) {
        const std::size_t end = std::min(output.find('\n'), output.size());
        const std::string_view line = output.substr(0, end);
        // The '=' must follow the key at once, so a longer key with the same beginning does not
        // match. In "ActiveState=active" the character at index 11 is '=' and the value starts at
        // 12.
        if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=') {
            return line.substr(key.size() + 1);
        }
        // On a last line without a newline, end is already the whole size, and the bound stops end
        // + 1 from passing it.
        output.remove_prefix(std::min(end + 1, output.size()));
    }
    return {};
}

std::string TrimmedMessage(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but white space becomes empty, which makes the callers use their own
    // message.
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

TGxServiceController::TGxServiceController(std::string unit, bool userScope,
                                           std::unique_ptr<Kvsrvnetfw::TCommandRunner> runner)
    : FUnit(std::move(unit)), FUserScope(userScope), FRunner(std::move(runner))
{
}

int TGxServiceController::StateOfShowOutput(std::string_view output)
{
    static constexpr std::array<std::pair<std::string_view, int>, 3> Freezer = {
        {{"frozen", ServicePaused}, {"freezing", ServiceFreezing}, {"thawing", ServiceThawing}}};
    static constexpr std::array<std::pair<std::string_view, int>, 6> Active = {
        {{"active", ServiceRunning},
         {"reloading", ServiceRunning},
         {"activating", ServiceStarting},
         {"deactivating", ServiceStopping},
         {"inactive", ServiceStopped},
         {"failed", ServiceStopped}}};
    // The freezer is asked first because a frozen unit still reports ActiveState=active:
    // "ActiveState=active" with "FreezerState=frozen" gives ServicePaused. A freezer value outside
    // the table, such as "running", leaves the decision to ActiveState.
    const std::string_view freezer = ShowValue(output, "FreezerState");
    for (const auto& [name, state] : Freezer) {
        if (freezer == name) {
            return state;
        }
    }
    const std::string_view active = ShowValue(output, "ActiveState");
    for (const auto& [name, state] : Active) {
        if (active == name) {
            return state;
        }
    }
    return 0;
}

Kvsrvnetfw::TCommandOutcome TGxServiceController::Systemctl(std::initializer_list<std::string> arguments)
{
    std::vector<std::string> argv{"systemctl"};
    if (FUserScope) {
        argv.emplace_back("--user");
    }
    // A user unit being stopped gives: systemctl --user stop --no-block -- unit.
    argv.insert(argv.end(), arguments);
    // The unit name goes after "--", so that no name is read as an option.
    argv.emplace_back("--");
    argv.push_back(FUnit);
    return FRunner->Run(argv);
}

void TGxServiceController::Command(std::initializer_list<std::string> arguments)
{
    const Kvsrvnetfw::TCommandOutcome outcome = Systemctl(arguments);
    if (outcome.ExitCode != 0) {
        const std::string message = TrimmedMessage(outcome.Errors);
        throw EServiceError(message.empty() ? "Polecenie systemctl zakończyło się błędem " +
                                                  std::to_string(outcome.ExitCode) + "."
                                            : message);
    }
}

std::string TGxServiceController::Show()
{
    const Kvsrvnetfw::TCommandOutcome outcome =
        Systemctl({"show", "--property=LoadState,ActiveState,FreezerState"});
    if (outcome.ExitCode != 0) {
        const std::string message = TrimmedMessage(outcome.Errors);
        throw EServiceError(message.empty() ? "Nie można odczytać stanu usługi " + FUnit + "." : message);
    }
    return outcome.Output;
}

std::string TGxServiceController::Subject() const
{
    return FUserScope ? "usługa systemd użytkownika o nazwie " + FUnit + ", czynna w jego sesji"
                      : "usługa systemowa systemd o nazwie " + FUnit +
                            ", czynna w tle od uruchomienia systemu bez względu na zalogowanie użytkownika";
}

bool TGxServiceController::IsInstalled()
{
    try {
        const std::string output = Show();
        const std::string_view load = ShowValue(output, "LoadState");
        return !load.empty() && load != "not-found";
    } catch (const EServiceError&) {
        // A failed query counts as not installed here, whereas GetState lets the same error
        // through to its caller.
        return false;
    }
}

int TGxServiceController::GetState()
{
    const std::string output = Show();
    if (ShowValue(output, "LoadState") == "not-found") {
        throw EServiceError("Usługa " + FUnit + " nie jest zainstalowana.");
    }
    return StateOfShowOutput(output);
}

void TGxServiceController::Start()
{
    // GetState also throws for a unit that is not installed, so "start" is not sent then. A
    // reloading unit counts as running and is refused too.
    if (GetState() == ServiceRunning) {
        throw EServiceError("Usługa " + FUnit + " jest już uruchomiona.");
    }
    Command({"start"});
}

void TGxServiceController::Stop()
{
    // With --no-block systemctl returns once the stop is queued, so GetState may still report
    // ServiceStopping, or even ServiceRunning, right afterwards.
    Command({"stop", "--no-block"});
}

} // namespace Kvmanager
