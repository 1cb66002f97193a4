/*
 * Sorts the command line into setup, help or refusal and returns the verdict, leaving the printing
 * and the exit code to the caller. The usage text repeats the default port and the exit codes by
 * hand, so it must change together with the code that sets them.
 */
#include "firewall/ProgramArguments.h"

#include <string_view>

namespace Kvsrvnetfw {

TProgramArguments ReadProgramArguments(std::span<const char* const> arguments)
{
    if (arguments.empty())
        return {};
    if (arguments.size() == 1 && std::string_view(arguments.front()) == "--help")
        return {TProgramRequest::Help, {}};
    const std::string_view first = arguments.front();
    // A first word of --help gets here only with more words after it, so "--help now" is refused
    // for the extra word and "-h" as unknown.
    const std::string reason = first == "--help" ? "--help takes no other argument"
                                                 : "unknown argument \"" + std::string(first) + "\"";
    return {TProgramRequest::Refused, reason + "; nothing was changed (see kvsrvnetfw --help)"};
}

std::string UsageText()
{
    return "Usage: kvsrvnetfw [--help]\n"
           "Run as root without arguments, lets kvserver, which lies in the same folder, accept TCP\n"
           "connections on the port of [HTTPSERVER] Port in the kvserver.ini beside it (4501 when\n"
           "absent): through firewalld when it runs, else through ufw when it is active, else in an\n"
           "nftables table inet orvanta. Running it again replaces that rule.\n"
           "  --help  prints this text and changes nothing\n"
           "Exit code: 0 on success, 2 when kvserver is not beside it, 22 for an invalid port or an\n"
           "unknown argument, 127 when no firewall tool is found, otherwise the failing tool's code.\n";
}

} // namespace Kvsrvnetfw
