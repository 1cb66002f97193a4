#include "shared/datacore/wire/BinaryStream.h"

namespace Datacore {

bool TStreamReader::ReadBool()
{
    const auto value = ReadInt<std::uint8_t>();
    if (value > 1)
        throw EStreamError("The data stream is damaged: a yes/no value at offset " +
                           std::to_string(m_position - 1) + " holds " + std::to_string(value) + ".");
    return value == 1;
}

std::string_view TStreamReader::ReadBytes(std::size_t count)
{
    if (count > Remaining())
        throw EStreamError("The data stream ends early: " + std::to_string(count) +
                           " bytes needed at offset " + std::to_string(m_position) + ", " +
                           std::to_string(Remaining()) + " left.");
    const std::string_view bytes = m_bytes.substr(m_position, count);
    m_position += count;
    return bytes;
}

} // namespace Datacore
