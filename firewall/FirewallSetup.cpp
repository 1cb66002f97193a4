/*
 * Picks the firewall and turns kvserver's settings into one rule for it. Run first checks that the
 * server lies in the folder and reads its port, so a missing server or a bad port stops it before
 * a back end is asked anything. The failures found here store their code in Result before
 * throwing, because the caller takes the text from the exception and the exit code from the
 * object.
 */
#include "firewall/FirewallSetup.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/MyApplication.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace Kvsrvnetfw {

using Velmocommons::Exception;

namespace {

constexpr std::uint16_t DefaultPort = 4501;
constexpr int NoFirewallTool = 127;

} // namespace

TFirewallRule ServerFirewallRule(std::uint16_t port)
{
    return {"Serwer programu Orvanta", "Dopuszcza ruch przychodzący do serwera programu Orvanta", "Orvanta", port};
}

TFirewallSetup::TFirewallSetup(TCommandRunner& runner, std::string folder, std::filesystem::path root)
    : FRunner(runner), FFolder(folder.empty() ? Velmocommons::MyApp().GetDirectory() : std::move(folder)),
      FRoot(std::move(root))
{
}

std::string TFirewallSetup::GetServerPath() const
{
    return FFolder + "kvserver";
}

void TFirewallSetup::RaiseLastResult() const
{
    throw Exception(std::strerror(Result));
}

std::uint16_t TFirewallSetup::ReadServerPort()
{
    const std::filesystem::path iniPath = FFolder + "kvserver.ini";
    std::error_code error;
    if (!std::filesystem::exists(iniPath, error)) {
        return DefaultPort;
    }
    const Velmocommons::TDBSafeMemIniFile ini(iniPath);
    const std::string text = ini.ReadString("HTTPSERVER", "Port", "");
    if (text.empty()) {
        return DefaultPort;
    }
    unsigned port = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "4501x". "abc" gives an error status, while "99999" parses and is caught by the range.
    if (status != std::errc() || end != text.data() + text.size() || port == 0 || port > 65535) {
        Result = EINVAL;
        throw Exception("Invalid value \"" + text + "\" of key Port in section [HTTPSERVER] of " +
                        iniPath.string() + ".");
    }
    return static_cast<std::uint16_t>(port);
}

void TFirewallSetup::Run()
{
    Result = 0;
    std::error_code error;
    if (!std::filesystem::exists(GetServerPath(), error)) {
        Result = ENOENT;
        RaiseLastResult();
    }
    const TFirewallRule rule = ServerFirewallRule(ReadServerPort());
    for (const auto& backend : MakeFirewallBackends(FRunner, FRoot)) {
        if (!backend->IsActive()) {
            continue;
        }
        // The first active back end is the final choice: when its Add fails, the loop does not go
        // on to the next one, and the tool's own code becomes Result.
        try {
            backend->Add(rule);
        } catch (const EFirewallError& failure) {
            Result = failure.Code;
            throw Exception(backend->Name() + ": " + failure.what());
        }
        return;
    }
    Result = NoFirewallTool;
    throw Exception("No firewall tool was found (firewall-cmd, ufw or nft).");
}

} // namespace Kvsrvnetfw
