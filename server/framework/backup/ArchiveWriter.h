#pragma once

#include "shared/datacore/wire/BinaryStream.h"
#include "server/framework/backup/ArchiveDigest.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace Velmoserver {

// Writes the little-endian fields of a backup archive to a stream through a buffer of its own, so
// that an archive of any size passes in pieces, and keeps the digest of everything it writes.
// Velmocommons::EFileError when the stream refuses the bytes.
class TArchiveWriter
{
public:
    explicit TArchiveWriter(std::ostream& stream);
    TArchiveWriter(const TArchiveWriter&) = delete;
    TArchiveWriter& operator=(const TArchiveWriter&) = delete;

    template <std::integral T> void WriteInt(T value)
    {
        const auto bits = Datacore::ToLittleEndian(static_cast<std::make_unsigned_t<T>>(value));
        char bytes[sizeof(T)];
        std::memcpy(bytes, &bits, sizeof(T));
        WriteBytes(std::string_view(bytes, sizeof(T)));
    }
    void WriteDouble(double value) { WriteInt(std::bit_cast<std::uint64_t>(value)); }
    void WriteBytes(std::string_view bytes);
    // A 4-byte length and the bytes.
    void WriteString(std::string_view text);

    // The digest of everything written before it, then every byte handed to the stream.
    void FinishWithDigest();

private:
    // The buffer to the stream.
    void Drain();
    void Put(std::string_view bytes);
    [[noreturn]] static void RaiseWriteError();

    std::ostream& FStream;
    std::string FBuffer;
    TArchiveDigest FDigest;
};

} // namespace Velmoserver
