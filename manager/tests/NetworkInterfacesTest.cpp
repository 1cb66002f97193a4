// The "Sieć" tab's rows from recorded interface facts, and the facts of this machine.
#include "ManagerTestFolder.h"

#include "manager/NetworkInterfaces.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ManagerTest;
using namespace Kvmanager;

TEST(NetworkInterfaces, RowsOfRecordedInterfaces)
{
    // The two flags after the name are loopback and up; the last one tells whether the address
    // came from DHCP.
    const std::vector<TInterfaceFacts> recorded = {
        {"lo", true, true, "00:00:00:00:00:00", {"127.0.0.1"}, {"::1"}, false},
        {"enp3s0", false, true, "52:54:00:12:34:56", {"192.168.1.20", "10.0.0.5"}, {"fe80::1"}, true},
        {"wlp2s0", false, false, "a0:b1:c2:d3:e4:f5", {}, {}, false},
        {"eth6", false, true, "52:54:00:00:00:06", {}, {"2001:db8::6"}, false},
        {"tun0", false, true, "", {"10.8.0.2"}, {}, false},
        {"dummy0", false, true, "00:00:00:00:00:00", {"10.9.0.1"}, {}, false},
        {"eth7", false, true, "52:54:00:00:00:07", {"172.16.0.7"}, {}, false},
    };
    // Rows keep the recorded order. lo, tun0 and dummy0 get none: one is the loopback, the others
    // have an empty or all-zero hardware address. enp3s0 shows the first of its two IPv4
    // addresses, and eth6, which is up with IPv6 only, shows question marks.
    const std::vector<TInterfaceRow> expected = {
        {"enp3s0", "192.168.1.20", "TAK"},
        {"wlp2s0", "interfejs wyłączony", "NIE"},
        {"eth6", "???", "NIE"},
        {"eth7", "172.16.0.7", "NIE"},
    };
    EXPECT_EQ(InterfaceRows(recorded), expected);
}

// Adds nothing to the base; it gives the test a temporary folder under a suite name of its own.
class InterfaceSources : public ManagerFolder
{
};

TEST_F(InterfaceSources, ThisMachinesLoopbackAndRecordedLeases)
{
    // Read from the machine the test runs on, so only what a loopback interface offers is expected
    // of it.
    const std::vector<TInterfaceFacts> live = ReadInterfaceFacts();
    const auto lo =
        std::find_if(live.begin(), live.end(), [](const auto& facts) { return facts.Name == "lo"; });
    ASSERT_NE(lo, live.end());
    EXPECT_TRUE(lo->Loopback);
    EXPECT_NE(std::find(lo->Ipv4.begin(), lo->Ipv4.end(), "127.0.0.1"), lo->Ipv4.end());
    const std::vector<TInterfaceRow> rows = InterfaceRows(live);
    EXPECT_EQ(std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.Name == "lo"; }),
              rows.end());

    // A recorded sysfs and lease folders that give lo a hardware address and a lease of each kind.
    TInterfaceSources sources{FFolder / "net", FFolder / "nm", FFolder / "networkd"};
    std::filesystem::create_directories(sources.SysClassNet / "lo");
    std::filesystem::create_directories(sources.NetworkManagerLeases);
    std::filesystem::create_directories(sources.NetworkdLeases);
    // The line break that ends the file must not become part of the address read.
    WriteText(sources.SysClassNet / "lo" / "address", "52:54:00:aa:bb:cc\n");
    WriteText(sources.SysClassNet / "lo" / "ifindex", "1\n");
    // Reads the folders anew on every call, so each check sees the lease files as they are at that
    // moment. The entry is returned as a copy because the list ends with the call.
    const auto recordedLo = [&] {
        const std::vector<TInterfaceFacts> facts = ReadInterfaceFacts(sources);
        return *std::find_if(facts.begin(), facts.end(), [](const auto& f) { return f.Name == "lo"; });
    };
    EXPECT_EQ(recordedLo().HardwareAddress, "52:54:00:aa:bb:cc");
    EXPECT_FALSE(recordedLo().Dhcp);
    WriteText(sources.NetworkManagerLeases / "internal-0c3f-lo.lease", "ADDRESS=127.0.0.1\n");
    EXPECT_TRUE(recordedLo().Dhcp);
    // The first lease is removed so that the next check depends on the other kind alone.
    std::filesystem::remove(sources.NetworkManagerLeases / "internal-0c3f-lo.lease");
    // This kind of lease file is named after the interface's index, the 1 written to ifindex
    // above, and the other kind ends in the interface's name.
    WriteText(sources.NetworkdLeases / "1", "ADDRESS=127.0.0.1\n");
    EXPECT_TRUE(recordedLo().Dhcp);
}

} // namespace
