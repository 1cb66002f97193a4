#include "server/framework/backup/ReadAheadSource.h"
#include "server/framework/backup/StorageErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

using namespace Velmoserver;

namespace {

// The bytes 0, 1, 2 ... of the length, in pieces of at most 1000 bytes (fewer than asked), then
// the failure if one is given.
TArchiveSource CountingSource(std::size_t length, bool failAtEnd, std::atomic<std::size_t>* given = nullptr)
{
    return [length, failAtEnd, given, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
        const std::size_t count = std::min({size, length - at, std::size_t{1000}});
        if (count == 0 && failAtEnd) {
            throw ECorruptedStorage();
        }
        for (std::size_t n = 0; n < count; ++n) {
            buffer[n] = static_cast<char>((at + n) % 251);
        }
        at += count;
        if (given != nullptr) {
            *given = at;
        }
        return count;
    };
}

// Everything the source gives, read size bytes at a time.
std::string ReadAll(TReadAheadSource& source, std::size_t size)
{
    std::string bytes;
    std::string buffer(size, '\0');
    while (const std::size_t count = source.Read(buffer.data(), buffer.size())) {
        bytes.append(buffer, 0, count);
    }
    return bytes;
}

std::string Counted(std::size_t length)
{
    std::string bytes(length, '\0');
    for (std::size_t n = 0; n < length; ++n) {
        bytes[n] = static_cast<char>(n % 251);
    }
    return bytes;
}

TEST(ReadAheadSourceTest, TheBytesComeWholeAndInOrder)
{
    // Empty, shorter than a piece, and many pieces more than are read ahead.
    for (const std::size_t length : {std::size_t{0}, std::size_t{12345}, std::size_t{5} << 20}) {
        for (const std::size_t size : {std::size_t{1} << 16, std::size_t{777}}) {
            SCOPED_TRACE(std::to_string(length) + " bytes read " + std::to_string(size) + " at a time");
            TReadAheadSource source(CountingSource(length, false));
            EXPECT_EQ(ReadAll(source, size), Counted(length));
            char byte = 0;
            EXPECT_EQ(source.Read(&byte, 1), 0U);
        }
    }
}

TEST(ReadAheadSourceTest, TheSourcesFailureComesAfterTheBytesBeforeIt)
{
    TReadAheadSource source(CountingSource(300000, true));
    std::string bytes;
    char buffer[4096];
    EXPECT_THROW(
        {
            while (const std::size_t count = source.Read(buffer, sizeof buffer)) {
                bytes.append(buffer, count);
            }
        },
        ECorruptedStorage);
    EXPECT_EQ(bytes, Counted(300000));
}

TEST(ReadAheadSourceTest, AReaderThatStopsEarlyLeavesTheSourceMostlyUnread)
{
    std::atomic<std::size_t> given = 0;
    {
        TReadAheadSource source(CountingSource(std::size_t{1} << 30, false, &given));
        char buffer[100];
        EXPECT_EQ(source.Read(buffer, sizeof buffer), sizeof buffer);
    }
    // Read ahead by a few pieces at most, then stopped with the reader.
    EXPECT_LT(given.load(), std::size_t{8} << 20);
}

} // namespace
