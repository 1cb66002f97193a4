/*
 * Takes bytes from a string or a refillable window, with all reads going through ReadBytes. A
 * refill happens only when the wanted bytes reach beyond those held, and it drops what was already
 * read, which ends the life of earlier views.
 */
#include "shared/datacore/wire/BinaryStream.h"

#include <algorithm>

namespace Datacore {

bool TStreamReader::ReadBool()
{
    const auto value = ReadInt<std::uint8_t>();
    // The byte is already consumed here, hence the offset one back.
    if (value > 1)
        throw EStreamError("The data stream is damaged: a yes/no value at offset " +
                           std::to_string(m_position - 1) + " holds " + std::to_string(value) + ".");
    return value == 1;
}

TStreamReader::TStreamReader(TStreamSource source, std::size_t size, std::size_t window)
    : m_size(size), m_source(std::move(source)), m_windowSize(window)
{
}

std::string_view TStreamReader::ReadBytes(std::size_t count)
{
    if (count > Remaining())
        throw EStreamError("The data stream ends early: " + std::to_string(count) +
                           " bytes needed at offset " + std::to_string(m_position) + ", " +
                           std::to_string(Remaining()) + " left.");
    // A reader of a byte string holds all of it: only a source's window runs short.
    if (m_position + count > m_start + m_bytes.size())
        Refill(count);
    const std::string_view bytes = m_bytes.substr(m_position - m_start, count);
    m_position += count;
    return bytes;
}

void TStreamReader::Refill(std::size_t count)
{
    // Unread bytes: holding 16 from offset 100 with the position at 110 keeps 6.
    const std::size_t kept = m_start + m_bytes.size() - m_position;
    const std::size_t wanted = std::min(std::max(count, m_windowSize), Remaining());
    // Moved to the front before the resize, as the ranges may overlap. The new size is at least
    // count, which exceeds kept, so none are cut off.
    std::memmove(m_window.data(), m_window.data() + (m_position - m_start), kept);
    m_window.resize(wanted);
    std::size_t filled = kept;
    while (filled < wanted) {
        const std::size_t read = m_source(m_window.data() + filled, wanted - filled);
        if (read == 0)
            break;
        filled += read;
    }
    m_window.resize(filled);
    // The resize may have moved the buffer, so the view is set anew.
    m_bytes = m_window;
    m_start = m_position;
    if (filled < count)
        throw EStreamError("The data stream ends early: " + std::to_string(count) + " bytes needed at offset " +
                           std::to_string(m_position) + ", " + std::to_string(filled) + " came.");
}

} // namespace Datacore
