#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace Datacore {

// Swapping is its own inverse, so this also reads a little-endian value back.
template <std::unsigned_integral U> constexpr U ToLittleEndian(U value)
{
    if constexpr (std::endian::native == std::endian::little || sizeof(U) == 1) {
        return value;
    } else {
        U swapped = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i, value >>= 8)
            swapped = static_cast<U>((swapped << 8) | (value & 0xFF));
        return swapped;
    }
}

// A binary stream that ends before a value it announces, or holds a value no writer produces.
class EStreamError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;
};

// Appends values in the little-endian stream form to a byte string.
class TStreamWriter
{
public:
    explicit TStreamWriter(std::string& bytes) : m_bytes(bytes) {}

    template <std::integral T> void WriteInt(T value)
    {
        const auto bits = ToLittleEndian(static_cast<std::make_unsigned_t<T>>(value));
        char buffer[sizeof(T)];
        std::memcpy(buffer, &bits, sizeof(T));
        m_bytes.append(buffer, sizeof(T));
    }
    void WriteDouble(double value) { WriteInt(std::bit_cast<std::uint64_t>(value)); }
    void WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }

    std::string& Bytes() { return m_bytes; }

private:
    std::string& m_bytes;
};

// The next bytes of a stream that arrives in pieces: at most size of them into buffer, 0 at its end.
using TStreamSource = std::function<std::size_t(char* buffer, std::size_t size)>;

// Reads the stream form from a byte string, or from a source through a window of its own. Every
// read checks the bytes left first and raises EStreamError instead of reading past the end. A view
// that ReadBytes hands out stays valid until the next read.
class TStreamReader
{
public:
    explicit TStreamReader(std::string_view bytes) : m_bytes(bytes), m_size(bytes.size()) {}
    // The size bytes that the source announced, held at most window bytes at a time, or one value
    // when a value is longer: a stream of any length needs no more memory than a short one.
    TStreamReader(TStreamSource source, std::size_t size, std::size_t window);

    template <std::integral T> T ReadInt()
    {
        const std::string_view raw = ReadBytes(sizeof(T));
        std::make_unsigned_t<T> bits;
        std::memcpy(&bits, raw.data(), sizeof(T));
        return static_cast<T>(ToLittleEndian(bits));
    }
    double ReadDouble() { return std::bit_cast<double>(ReadInt<std::uint64_t>()); }
    // One byte that must be 0 or 1.
    bool ReadBool();
    std::string_view ReadBytes(std::size_t count);

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_size - m_position; }

private:
    // The window from the position on, holding at least count bytes.
    void Refill(std::size_t count);

    // The bytes held, from the stream's offset m_start on.
    std::string_view m_bytes;
    std::size_t m_start = 0;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    TStreamSource m_source;
    std::size_t m_windowSize = 0;
    std::string m_window;
};

} // namespace Datacore
