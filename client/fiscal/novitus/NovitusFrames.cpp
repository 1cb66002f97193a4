#include "client/fiscal/novitus/NovitusFrames.h"

#include "shared/foundation/text/StrConv.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace Clientfiscal {

namespace {

constexpr Velmocommons::TCharsetCode Windows1250 = 11;

constexpr std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> CrcTable = MakeCrcTable();

} // namespace

std::string CommandXml(const TFrameCommand& command)
{
    std::string xml = "<" + command.Name;
    for (const auto& [name, value] : command.Attributes)
        xml += " " + name + "=\"" + Velmocommons::FilterEntitiesIn(value) + "\"";
    if (command.Text.empty() && command.Children.empty())
        return xml + "/>";
    xml += ">" + Velmocommons::FilterEntitiesIn(command.Text);
    for (const TFrameCommand& child : command.Children)
        xml += CommandXml(child);
    return xml + "</" + command.Name + ">";
}

std::string Crc32Hex(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = CrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%X", static_cast<unsigned>(crc ^ 0xFFFFFFFFu));
    return text.data();
}

std::string PacketBytes(const TFrameCommand& command)
{
    const std::string body = Velmocommons::ConvertFromUnicode(CommandXml(command), Windows1250);
    return "<packet crc=\"" + Crc32Hex(body) + "\">" + body + std::string(PacketEnd);
}

std::string PacketText(std::string_view bytes)
{
    return Velmocommons::ConvertToUnicode(bytes, Windows1250);
}

} // namespace Clientfiscal
