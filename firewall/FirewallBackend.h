#pragma once

#include "firewall/CommandRunner.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kvsrvnetfw {

// The rule that lets the server accept incoming TCP connections on its port.
struct TFirewallRule
{
    std::string Name;
    std::string Description;
    std::string Grouping;
    std::uint16_t Port = 0;
};

// A firewall command or check that failed; Code becomes the program's exit code.
class EFirewallError : public std::runtime_error
{
public:
    EFirewallError(int code, const std::string& message) : std::runtime_error(message), Code(code) {}
    int Code;
};

// One firewall of the host, driven through its own command-line tool.
// Add replaces a rule of the same name, so running it twice leaves one rule.
// Failures: EFirewallError with the failing command's exit code and its error text.
class TFirewallBackend
{
public:
    explicit TFirewallBackend(TCommandRunner& runner) : FRunner(runner) {}
    virtual ~TFirewallBackend() = default;

    virtual std::string Name() const = 0;
    // Whether this firewall is the one in force on the host.
    virtual bool IsActive() = 0;
    virtual void Add(const TFirewallRule& rule) = 0;

protected:
    // Runs the command; its failure raises EFirewallError.
    TCommandOutcome Must(const std::vector<std::string>& argv, const std::string& input = {});
    TCommandRunner& FRunner;
};

// firewalld: a service named after the grouping, described with the rule's texts, enabled in the
// default zone permanently; the port is also opened at run time, so no reload is needed.
class TFirewalldBackend : public TFirewallBackend
{
public:
    using TFirewallBackend::TFirewallBackend;
    std::string Name() const override { return "firewalld"; }
    bool IsActive() override;
    void Add(const TFirewallRule& rule) override;
};

// ufw when it is the active front end: one allow rule carrying the rule's name as its comment.
class TUfwBackend : public TFirewallBackend
{
public:
    using TFirewallBackend::TFirewallBackend;
    std::string Name() const override { return "ufw"; }
    bool IsActive() override;
    void Add(const TFirewallRule& rule) override;
};

// nftables: a table of our own holding the rule, replaced whole in one atomic transaction, so it
// can be removed again without touching anybody else's rules. Once in force, the table is also
// kept for the boot (NftablesBootFiles.h) and nftables.service, which Debian leaves disabled, is
// enabled (not started: its start would flush the running ruleset).
class TNftablesBackend : public TFirewallBackend
{
public:
    // root: where /etc lies ("/" on a real host).
    TNftablesBackend(TCommandRunner& runner, std::filesystem::path root)
        : TFirewallBackend(runner), FRoot(std::move(root))
    {
    }
    std::string Name() const override { return "nftables"; }
    bool IsActive() override;
    void Add(const TFirewallRule& rule) override;
    // The ruleset text given to "nft -f -".
    static std::string Ruleset(const TFirewallRule& rule);

private:
    std::filesystem::path FRoot;
};

// The back ends in the order they are tried: firewalld, ufw, nftables (its files under root).
std::vector<std::unique_ptr<TFirewallBackend>> MakeFirewallBackends(TCommandRunner& runner,
                                                                    const std::filesystem::path& root);

} // namespace Kvsrvnetfw
