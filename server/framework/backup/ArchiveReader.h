#pragma once

#include "shared/datacore/wire/BinaryStream.h"
#include "server/framework/backup/ArchiveDigest.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace Velmoserver {

// The next bytes of an archive: at most size of them into buffer, 0 at its end. Raises when the
// bytes cannot be had (ECorruptedStorage for a damaged compressed form).
using TArchiveSource = std::function<std::size_t(char* buffer, std::size_t size)>;

// Reads the little-endian fields of a backup archive from its source through a buffer of its own,
// keeping the digest of what it has read. Every read that the archive cannot satisfy raises
// ECorruptedStorage; a length is never trusted before its bytes have arrived.
class TArchiveReader
{
public:
    explicit TArchiveReader(TArchiveSource source);
    TArchiveReader(const TArchiveReader&) = delete;
    TArchiveReader& operator=(const TArchiveReader&) = delete;

    template <std::integral T> T ReadInt()
    {
        char bytes[sizeof(T)];
        Read(bytes, sizeof(T));
        std::make_unsigned_t<T> bits;
        std::memcpy(&bits, bytes, sizeof(T));
        return static_cast<T>(Datacore::ToLittleEndian(bits));
    }
    double ReadDouble() { return std::bit_cast<double>(ReadInt<std::uint64_t>()); }
    // One byte that must be 0 or 1.
    bool ReadBool();
    std::string ReadBytes(std::uint64_t count);
    // The bytes appended to target, piece by piece as they arrive.
    void AppendBytes(std::uint64_t count, std::string& target);

    // Reads the digest that follows and compares it with the digest of everything read before it.
    void CheckDigest();
    // Nothing may follow.
    void CheckEnd();

private:
    void Read(char* target, std::size_t count)
    {
        // Most values lie inside the buffer.
        if (FBuffer.size() - FPosition >= count) {
            std::memcpy(target, FBuffer.data() + FPosition, count);
            FPosition += count;
            return;
        }
        ReadAcross(target, count);
    }
    void ReadAcross(char* target, std::size_t count);
    // False at the end of the source.
    bool Refill();

    TArchiveSource FSource;
    std::string FBuffer;
    std::size_t FPosition = 0;
    std::size_t FDigested = 0; // FBuffer up to here is in FDigest
    bool FDigesting = true;
    TArchiveDigest FDigest;
};

} // namespace Velmoserver
