#pragma once

// Frames of the vendor's XML protocol: one command element inside <packet crc="...">, the CRC-32
// of the command's bytes in upper-case hexadecimal, all in code page 1250; the printer answers
// with a packet too.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Clientfiscal {

struct TFrameCommand
{
    std::string Name;
    // In the order written.
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string Text;
    // Written after the text, in order.
    std::vector<TFrameCommand> Children = {};
};

// The command as UTF-8 XML, attribute values and text escaped.
std::string CommandXml(const TFrameCommand& command);
// Upper case, no leading zeros.
std::string Crc32Hex(std::string_view bytes);
// The whole packet in code page 1250.
std::string PacketBytes(const TFrameCommand& command);
// A packet's bytes (code page 1250) as UTF-8.
std::string PacketText(std::string_view bytes);

inline constexpr std::string_view PacketEnd = "</packet>";

} // namespace Clientfiscal
