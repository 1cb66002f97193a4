/*
 * Opens a TCP port in whichever firewall a host uses, through the command-line tools of firewalld,
 * ufw or nftables. Each backend tells whether its firewall is in use and adds a rule in such a way
 * that a repeated run replaces the rule of the run before. Commands that have to succeed go
 * through Must, which turns a failure into an exception; calls that only ask a question use the
 * runner directly and look at the exit code.
 */
#include "firewall/FirewallBackend.h"

#include "firewall/NftablesBootFiles.h"

#include <algorithm>
#include <sstream>

namespace Kvsrvnetfw {

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(Trimmed(line));
    }
    return lines;
}

std::string PortSpec(const TFirewallRule& rule)
{
    return std::to_string(rule.Port) + "/tcp";
}

// firewalld service names allow letters, digits, "-" and "_".
std::string ServiceName(const TFirewallRule& rule)
{
    // Capitals become lower case and other characters are dropped, so "KV Server" gives
    // "kvserver". A grouping with nothing usable in it falls back to the fixed name.
    std::string name;
    for (const char c : rule.Grouping) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (c >= 'A' && c <= 'Z') {
            name += static_cast<char>(c - 'A' + 'a');
        } else if (plain) {
            name += c;
        }
    }
    return name.empty() ? "kvserver" : name;
}

// nft quotes strings with double quotes and has no escape for them.
std::string NftString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? '\'' : c;
    }
    return quoted + "\"";
}

} // namespace

// Throws on any exit code but 0. The message is the tool's standard error, or its standard output
// if that is blank, or else a sentence with the program and the code.
TCommandOutcome TFirewallBackend::Must(const std::vector<std::string>& argv, const std::string& input)
{
    TCommandOutcome outcome = FRunner.Run(argv, input);
    if (outcome.ExitCode != 0) {
        std::string message = Trimmed(outcome.Errors);
        if (message.empty()) {
            message = Trimmed(outcome.Output);
        }
        if (message.empty()) {
            message = argv.front() + " failed with exit code " + std::to_string(outcome.ExitCode) + ".";
        }
        throw EFirewallError(outcome.ExitCode, message);
    }
    return outcome;
}

bool TFirewalldBackend::IsActive()
{
    return FRunner.IsOnPath("firewall-cmd") && FRunner.Run({"firewall-cmd", "--state"}).ExitCode == 0;
}

void TFirewalldBackend::Add(const TFirewallRule& rule)
{
    const std::string zone = Trimmed(Must({"firewall-cmd", "--get-default-zone"}).Output);
    const std::string service = ServiceName(rule);
    const std::string zoneOption = "--zone=" + zone;

    // An earlier run's service goes first, with the run-time ports it opened.
    if (FRunner.Run({"firewall-cmd", "--permanent", "--info-service=" + service}).ExitCode == 0) {
        // The ports are read before the service is deleted, since its definition is the only
        // record of what the earlier run opened.
        std::stringstream ports(Must({"firewall-cmd", "--permanent", "--service=" + service, "--get-ports"}).Output);
        Must({"firewall-cmd", "--permanent", zoneOption, "--remove-service=" + service});
        Must({"firewall-cmd", "--permanent", "--delete-service=" + service});
        std::string port;
        while (ports >> port) {
            Must({"firewall-cmd", zoneOption, "--remove-port=" + port});
        }
    }
    Must({"firewall-cmd", "--permanent", "--new-service=" + service});
    Must({"firewall-cmd", "--permanent", "--service=" + service, "--set-short=" + rule.Name});
    Must({"firewall-cmd", "--permanent", "--service=" + service, "--set-description=" + rule.Description});
    Must({"firewall-cmd", "--permanent", "--service=" + service, "--add-port=" + PortSpec(rule)});
    // The permanent service takes effect only after a reload or restart, so the port is also
    // opened in the running configuration on the next line. No reload is needed, which would drop
    // other run-time changes.
    Must({"firewall-cmd", "--permanent", zoneOption, "--add-service=" + service});
    Must({"firewall-cmd", zoneOption, "--add-port=" + PortSpec(rule)});
}

bool TUfwBackend::IsActive()
{
    if (!FRunner.IsOnPath("ufw")) {
        return false;
    }
    const TCommandOutcome status = FRunner.Run({"ufw", "status"});
    const std::vector<std::string> lines = Lines(status.Output);
    return status.ExitCode == 0 && !lines.empty() && lines.front() == "Status: active";
}

void TUfwBackend::Add(const TFirewallRule& rule)
{
    // Rules of an earlier run are found by their comment: "4501/tcp  ALLOW  Anywhere  # name".
    std::vector<std::string> oldPorts;
    // The port is the text up to the first blank. ufw lists an IPv6 rule as "4501/tcp (v6)", which
    // yields the same port, so duplicates are skipped and each port is deleted once.
    for (const std::string& line : Lines(Must({"ufw", "status"}).Output)) {
        const auto mark = line.rfind('#');
        if (mark == std::string::npos || Trimmed(line.substr(mark + 1)) != rule.Name) {
            continue;
        }
        const std::string port = line.substr(0, line.find_first_of(" \t"));
        if (std::find(oldPorts.begin(), oldPorts.end(), port) == oldPorts.end()) {
            oldPorts.push_back(port);
        }
    }
    for (const std::string& port : oldPorts) {
        Must({"ufw", "delete", "allow", port});
    }
    Must({"ufw", "allow", PortSpec(rule), "comment", rule.Name});
}

bool TNftablesBackend::IsActive()
{
    return FRunner.IsOnPath("nft");
}

// nft applies a file as one transaction, so the old table is replaced in a single step, and a
// ruleset that fails leaves it as it was. The table is this rule's own, so other tables aren't
// touched.
std::string TNftablesBackend::Ruleset(const TFirewallRule& rule)
{
    const std::string table = "inet " + ServiceName(rule);
    // Declaring the table before deleting it makes the deletion succeed on a first run too.
    return "table " + table + "\n"
           "delete table " + table + "\n"
           "table " + table + " {\n"
           "\tchain input {\n"
           "\t\ttype filter hook input priority filter; policy accept;\n"
           "\t\ttcp dport " + std::to_string(rule.Port) + " accept comment " + NftString(rule.Name) + "\n"
           "\t}\n"
           "}\n";
}

void TNftablesBackend::Add(const TFirewallRule& rule)
{
    // Only a ruleset that nft took is kept for the boot: a broken include would fail the whole
    // configuration there.
    const std::string ruleset = Ruleset(rule);
    Must({"nft", "-f", "-"}, ruleset);
    WriteNftablesBootFiles(FRoot, ServiceName(rule), ruleset);
    // Hosts without systemctl still get the live rule and the boot files; only enabling the
    // service is left out.
    if (FRunner.IsOnPath("systemctl")) {
        Must({"systemctl", "enable", "nftables.service"});
    }
}

// The order is from the most specific test to the weakest: firewalld and ufw must report that they
// are running, while nftables counts as active as soon as nft is installed, which can also be so
// on hosts run by the other two.
std::vector<std::unique_ptr<TFirewallBackend>> MakeFirewallBackends(TCommandRunner& runner,
                                                                    const std::filesystem::path& root)
{
    std::vector<std::unique_ptr<TFirewallBackend>> backends;
    backends.push_back(std::make_unique<TFirewalldBackend>(runner));
    backends.push_back(std::make_unique<TUfwBackend>(runner));
    backends.push_back(std::make_unique<TNftablesBackend>(runner, root));
    return backends;
}

} // namespace Kvsrvnetfw
