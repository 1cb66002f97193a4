#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Kvmanager {

// The machine's network interfaces as the "Sieć" tab lists them: facts read from getifaddrs, sysfs
// and the DHCP clients' lease folders, turned into rows by a rule that tests feed with recorded facts.
// No failure is raised: what cannot be read is left out. Any thread.

// What the system tells of one network interface.
struct TInterfaceFacts
{
    std::string Name;
    bool Loopback = false;
    bool Up = false;
    // sysfs "address"; empty when the interface has none.
    std::string HardwareAddress;
    std::vector<std::string> Ipv4;
    std::vector<std::string> Ipv6;
    // A DHCP lease of NetworkManager or systemd-networkd names the interface.
    bool Dhcp = false;
};

// One row of the "Sieć" tab: name, address ("???" without an IPv4 address, "interfejs wyłączony" for
// an interface that is down) and DHCP "TAK" or "NIE".
struct TInterfaceRow
{
    std::string Name;
    std::string Address;
    std::string Dhcp;

    bool operator==(const TInterfaceRow&) const = default;
};

// The rows, in the order of the facts; loopback interfaces and those without a hardware address (or
// an all-zero one) are left out.
std::vector<TInterfaceRow> InterfaceRows(const std::vector<TInterfaceFacts>& interfaces);

// Where the facts come from, so that tests can point at recorded copies.
struct TInterfaceSources
{
    std::filesystem::path SysClassNet = "/sys/class/net";
    std::filesystem::path NetworkManagerLeases = "/var/lib/NetworkManager";
    std::filesystem::path NetworkdLeases = "/run/systemd/netif/leases";
};

// The interfaces getifaddrs lists, in its order, with their sysfs addresses and leases. A failure of
// getifaddrs gives no interfaces.
std::vector<TInterfaceFacts> ReadInterfaceFacts(const TInterfaceSources& sources = {});

} // namespace Kvmanager
