/*
 * Delivers an archive's bytes through a buffer of 64 KiB that is refilled from the source once it
 * is used up. FPosition marks the next unread byte and FDigested the end of what is hashed, so
 * hashing happens in large pieces at a refill or in CheckDigest. The caller reads the fields, then
 * calls CheckDigest once, then CheckEnd.
 */
#include "server/framework/backup/ArchiveReader.h"

#include "server/framework/backup/StorageErrors.h"

#include <algorithm>
#include <string_view>

namespace Velmoserver {

namespace {

constexpr std::size_t BufferSize = 1 << 16;

} // namespace

TArchiveReader::TArchiveReader(TArchiveSource source) : FSource(std::move(source)) {}

bool TArchiveReader::ReadBool()
{
    const auto value = ReadInt<std::uint8_t>();
    if (value > 1) {
        throw ECorruptedStorage();
    }
    return value == 1;
}

std::string TArchiveReader::ReadBytes(std::uint64_t count)
{
    std::string bytes;
    AppendBytes(count, bytes);
    return bytes;
}

void TArchiveReader::AppendBytes(std::uint64_t count, std::string& target)
{
    // Grows with the bytes that really come, whatever a damaged length claims.
    while (count > 0) {
        if (FPosition == FBuffer.size() && !Refill()) {
            throw ECorruptedStorage();
        }
        // With 100 bytes wanted and 30 left in the buffer, the first round takes 30 and the next,
        // after a refill, 70.
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, FBuffer.size() - FPosition));
        target.append(FBuffer, FPosition, piece);
        FPosition += piece;
        count -= piece;
    }
}

void TArchiveReader::CheckDigest()
{
    // The buffer may already hold bytes beyond FPosition, the stored digest among them, so hashing
    // stops there.
    FDigest.Update(std::string_view(FBuffer).substr(FDigested, FPosition - FDigested));
    FDigested = FPosition;
    // Must come before ReadBytes, whose refill would otherwise feed a digest that is already
    // finished.
    FDigesting = false;
    const std::string computed = FDigest.Final();
    if (ReadBytes(TArchiveDigest::Size) != computed) {
        throw ECorruptedStorage();
    }
}

void TArchiveReader::CheckEnd()
{
    if (FPosition < FBuffer.size() || Refill()) {
        throw ECorruptedStorage();
    }
}

void TArchiveReader::ReadAcross(char* target, std::size_t count)
{
    while (count > 0) {
        if (FPosition == FBuffer.size() && !Refill()) {
            throw ECorruptedStorage();
        }
        const std::size_t piece = std::min(count, FBuffer.size() - FPosition);
        std::memcpy(target, FBuffer.data() + FPosition, piece);
        FPosition += piece;
        target += piece;
        count -= piece;
    }
}

bool TArchiveReader::Refill()
{
    // Callers refill when the buffer is read to its end, so its whole unhashed rest counts as
    // read. It must be hashed before the new bytes overwrite it.
    if (FDigesting) {
        FDigest.Update(std::string_view(FBuffer).substr(FDigested));
    }
    FBuffer.resize(BufferSize);
    const std::size_t size = FSource(FBuffer.data(), FBuffer.size());
    FBuffer.resize(size);
    FPosition = 0;
    FDigested = 0;
    return size > 0;
}

} // namespace Velmoserver
