#pragma once

// Reading the replies of the settings packet actions in their tests.

#include "shared/companysettings/packet/SettingsPacket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SettingsTest {

// The code of a failure reply; "no failure" for any other.
inline std::string FailureCode(const std::vector<std::string>& reply)
{
    return reply.size() > 1 && reply[0] == "FAIL" ? reply[1] : "no failure";
}

// The packet of a reply; a failed test when it is none.
inline Companysettings::TSettingsPacket ReplyPacket(const std::vector<std::string>& reply)
{
    std::string text;
    for (const std::string& line : reply) {
        text += line + "\n";
    }
    Companysettings::TSettingsPacket packet;
    EXPECT_TRUE(packet.LoadFromXml(text)) << text;
    return packet;
}

// The packet as the client posts it.
inline std::string PacketText(const Companysettings::TSettingsPacket& packet)
{
    std::string text;
    for (const std::string& line : packet.SaveToXml()) {
        text += line + "\r\n";
    }
    return text;
}

} // namespace SettingsTest
