#pragma once

#include "firewall/CommandRunner.h"
#include "firewall/FirewallBackend.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Kvsrvnetfw {

// Lets kvserver, which must lie in this program's folder, accept incoming TCP connections on the
// port of its INI file ([HTTPSERVER] Port beside it, 4501 when absent), through the host's firewall:
// firewalld when it runs, else ufw when it is active, else nftables.
//
// Result is the process exit code: 0 after success; 2 (ENOENT) when kvserver is missing; EINVAL when
// the INI's port is not a port; 127 when no firewall tool is found; otherwise the exit code of the
// failing firewall command. Run raises an Exception with the message for the user after setting it.
class TFirewallSetup
{
public:
    // folder: where kvserver lies (with a trailing "/"); empty for this program's own folder.
    // root: where the host's /etc lies.
    explicit TFirewallSetup(TCommandRunner& runner, std::string folder = {}, std::filesystem::path root = "/");

    void Run();
    // The folder + "kvserver".
    std::string GetServerPath() const;
    // [HTTPSERVER] Port of the server's INI file; 4501 when the file or key is absent.
    std::uint16_t ReadServerPort();
    // Raises an Exception whose message is the system's text for Result.
    [[noreturn]] void RaiseLastResult() const;

    std::int32_t Result = 0;

private:
    TCommandRunner& FRunner;
    std::string FFolder;
    std::filesystem::path FRoot;
};

// The rule's texts, as users see them in their firewall tools.
TFirewallRule ServerFirewallRule(std::uint16_t port);

} // namespace Kvsrvnetfw
