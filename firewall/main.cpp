// kvsrvnetfw: run once by the installation, as root, to let kvserver (in the same folder) accept
// incoming TCP connections through the host's firewall. No arguments; the outcome is the exit code.
#include "firewall/FirewallSetup.h"
#include "shared/foundation/application/MyApplication.h"

#include <csignal>
#include <iostream>

int main()
{
    using namespace Velmocommons;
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
