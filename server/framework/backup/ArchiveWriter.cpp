/*
 * Fields gather in a 64 KiB buffer and reach the stream in pieces, each added to the digest just
 * before it is written. FinishWithDigest must be the last call: bytes still in the buffer without
 * it never reach the stream.
 */
#include "server/framework/backup/ArchiveWriter.h"

#include "shared/foundation/application/Exceptions.h"

#include <limits>

namespace Velmoserver {

namespace {

constexpr std::size_t WriteBufferSize = 1 << 16;

} // namespace

TArchiveWriter::TArchiveWriter(std::ostream& stream) : FStream(stream)
{
    FBuffer.reserve(WriteBufferSize);
}

void TArchiveWriter::WriteBytes(std::string_view bytes)
{
    // With 65,530 bytes held, a 10-byte field drains the buffer first. A piece of 65,536 bytes or
    // more then finds the buffer empty and can go straight out without overtaking earlier bytes.
    if (FBuffer.size() + bytes.size() > WriteBufferSize) {
        Drain();
    }
    if (bytes.size() >= WriteBufferSize) {
        Put(bytes);
    } else {
        FBuffer.append(bytes);
    }
}

void TArchiveWriter::WriteString(std::string_view text)
{
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw Velmocommons::Exception("A value of more than 4 GiB does not fit an archive.");
    }
    WriteInt(static_cast<std::uint32_t>(text.size()));
    WriteBytes(text);
}

void TArchiveWriter::FinishWithDigest()
{
    Drain();
    const std::string digest = FDigest.Final();
    // Written past Put, so the digest does not cover its own bytes.
    if (!FStream.write(digest.data(), static_cast<std::streamsize>(digest.size())).flush()) {
        RaiseWriteError();
    }
}

void TArchiveWriter::Drain()
{
    Put(FBuffer);
    FBuffer.clear();
}

void TArchiveWriter::Put(std::string_view bytes)
{
    FDigest.Update(bytes);
    if (!FStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        RaiseWriteError();
    }
}

void TArchiveWriter::RaiseWriteError()
{
    throw Velmocommons::EFileError("The archive could not be written.");
}

} // namespace Velmoserver
