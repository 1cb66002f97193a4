#pragma once

#include <filesystem>
#include <string>

namespace Kvsrvnetfw {

// Debian 12's nftables.service loads /etc/nftables.conf at boot (nft -f), so a table that is to
// come back after a reboot lives in a file of its own, /etc/nftables.d/<name>.nft, which that
// configuration includes. Both paths lie under root ("/" on a real host).
inline constexpr const char* NftablesConfiguration = "etc/nftables.conf";
inline constexpr const char* NftablesRulesFolder = "etc/nftables.d";

// The line of /etc/nftables.conf that loads the table's file.
std::string NftablesIncludeLine(const std::string& name);

// Writes the ruleset as the table's file and adds the include line to the configuration when no
// line of it is that line (a missing configuration is made with that line alone). Each file is
// replaced whole through a rename, the configuration keeping its owner and mode, so that a boot
// never reads half a file. EFirewallError with the errno on failure.
void WriteNftablesBootFiles(const std::filesystem::path& root, const std::string& name, const std::string& ruleset);

} // namespace Kvsrvnetfw
