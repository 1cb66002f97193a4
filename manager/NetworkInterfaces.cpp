#include "manager/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <fstream>

namespace Kvmanager {

namespace {

std::string FirstLine(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

// NetworkManager names its lease files "internal-<uuid>-<interface>.lease" (or dhclient's
// "...-<interface>.lease"); systemd-networkd names them by the interface's index.
bool HasLease(const TInterfaceSources& sources, const std::string& name)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(sources.NetworkManagerLeases, error), end;
         !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (file.ends_with("-" + name + ".lease")) {
            return true;
        }
    }
    const std::string index = FirstLine(sources.SysClassNet / name / "ifindex");
    return !index.empty() && std::filesystem::exists(sources.NetworkdLeases / index, error);
}

std::string AddressText(const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes =
        address->sa_family == AF_INET
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return ::inet_ntop(address->sa_family, bytes, text, sizeof text) ? text : "";
}

bool IsZeroAddress(const std::string& hardware)
{
    return std::all_of(hardware.begin(), hardware.end(), [](char c) { return c == '0' || c == ':'; });
}

} // namespace

std::vector<TInterfaceRow> InterfaceRows(const std::vector<TInterfaceFacts>& interfaces)
{
    std::vector<TInterfaceRow> rows;
    for (const TInterfaceFacts& facts : interfaces) {
        if (facts.Loopback || IsZeroAddress(facts.HardwareAddress)) {
            continue;
        }
        TInterfaceRow row{facts.Name, "???", facts.Dhcp ? "TAK" : "NIE"};
        if (!facts.Up) {
            row.Address = "interfejs wyłączony";
        } else if (!facts.Ipv4.empty()) {
            row.Address = facts.Ipv4.front();
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<TInterfaceFacts> ReadInterfaceFacts(const TInterfaceSources& sources)
{
    std::vector<TInterfaceFacts> interfaces;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return interfaces;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        auto facts = std::find_if(interfaces.begin(), interfaces.end(), [&](const TInterfaceFacts& known) {
            return known.Name == entry->ifa_name;
        });
        if (facts == interfaces.end()) {
            TInterfaceFacts added;
            added.Name = entry->ifa_name;
            added.Loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
            added.Up = (entry->ifa_flags & IFF_UP) != 0;
            added.HardwareAddress = FirstLine(sources.SysClassNet / added.Name / "address");
            added.Dhcp = HasLease(sources, added.Name);
            interfaces.push_back(added);
            facts = interfaces.end() - 1;
        }
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        if (entry->ifa_addr->sa_family == AF_INET) {
            facts->Ipv4.push_back(AddressText(entry->ifa_addr));
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            facts->Ipv6.push_back(AddressText(entry->ifa_addr));
        }
    }
    ::freeifaddrs(list);
    return interfaces;
}

} // namespace Kvmanager
