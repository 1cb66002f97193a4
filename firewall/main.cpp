// kvsrvnetfw: run once by the installation, as root, to let kvserver (in the same folder) accept
// incoming TCP connections through the host's firewall. It reads its command line first and
// touches nothing for --help or an argument it does not know; the outcome is the exit code.
#include "firewall/FirewallSetup.h"
#include "firewall/ProgramArguments.h"
#include "shared/foundation/application/MyApplication.h"

#include <cerrno>
#include <csignal>
#include <iostream>
#include <span>

int main(int argc, char** argv)
{
    using namespace Velmocommons;
    const char* const* const words = argv;
    const Kvsrvnetfw::TProgramArguments arguments =
        Kvsrvnetfw::ReadProgramArguments(std::span<const char* const>(words + 1, words + argc));
    switch (arguments.Request) {
    case Kvsrvnetfw::TProgramRequest::Help:
        std::cout << Kvsrvnetfw::UsageText();
        return 0;
    case Kvsrvnetfw::TProgramRequest::Refused:
        std::cerr << "kvsrvnetfw: " << arguments.Refusal << std::endl;
        return EINVAL;
    case Kvsrvnetfw::TProgramRequest::Setup:
        break;
    }
    // A firewall tool that exits before reading its input must not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    Kvsrvnetfw::TCommandRunner runner;
    int result = 1;
    try {
        SetMyAppProgramKind(TProgramKind::FirewallSetup);
        Kvsrvnetfw::TFirewallSetup setup(runner);
        try {
            setup.Run();
        } catch (const std::exception& error) {
            std::cerr << MyApp().Title() << ": " << error.what() << std::endl;
        }
        result = setup.Result;
    } catch (const std::exception& error) {
        std::cerr << "kvsrvnetfw: " << error.what() << std::endl;
    }
    return result;
}
