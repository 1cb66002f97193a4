/*
 * Checks that a stream reader fed piecemeal through a small window returns the same values as one
 * holding all the bytes, and that it fails when its source runs dry. The writer produces the
 * input, and a counter shared with the source shows how far the reader has fetched ahead.
 */
#include "shared/datacore/wire/BinaryStream.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Datacore;

namespace {

// A source handing out the bytes a few at a time, as a pipe or an inflater may.
TStreamSource PieceSource(const std::string& bytes, std::size_t piece, std::size_t& handed)
{
    // Keeps references to bytes and handed, so both must outlive the reader. Once everything is
    // handed out it returns 0.
    return [&bytes, piece, &handed](char* buffer, std::size_t size) {
        const std::size_t count = std::min({size, piece, bytes.size() - handed});
        std::copy_n(bytes.data() + handed, count, buffer);
        handed += count;
        return count;
    };
}

TEST(BinaryStream, AReaderOfASourceReadsWhatAReaderOfTheBytesReads)
{
    std::string bytes;
    TStreamWriter writer(bytes);
    writer.WriteInt(std::uint32_t{0xA1B2C3D4});
    writer.WriteDouble(-2.5);
    writer.WriteBytes("krótki");
    // Longer than the window: the window takes the value whole once.
    writer.WriteBytes(std::string(40, 'x') + "ż");
    writer.WriteInt(std::uint8_t{1});
    std::size_t handed = 0;
    // Pieces of 3 bytes make even the first 4-byte integer span two calls.
    TStreamReader source(PieceSource(bytes, 3, handed), bytes.size(), 8);
    TStreamReader whole(bytes);
    EXPECT_EQ(source.Remaining(), bytes.size());
    EXPECT_EQ(source.ReadInt<std::uint32_t>(), whole.ReadInt<std::uint32_t>());
    EXPECT_EQ(source.ReadDouble(), whole.ReadDouble());
    EXPECT_EQ(source.ReadBytes(7), whole.ReadBytes(7));
    EXPECT_LE(handed, source.Position() + 8) << "no more than a window ahead";
    EXPECT_EQ(source.ReadBytes(42), whole.ReadBytes(42));
    EXPECT_EQ(source.ReadBool(), whole.ReadBool());
    EXPECT_EQ(source.Position(), bytes.size());
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_THROW(source.ReadBytes(1), EStreamError);
}

TEST(BinaryStream, ASourceThatEndsBeforeTheSizeItAnnouncedIsAStreamError)
{
    const std::string bytes(10, 'a');
    std::size_t handed = 0;
    TStreamReader reader(PieceSource(bytes, 4, handed), 20, 8);
    EXPECT_EQ(reader.ReadBytes(6), "aaaaaa");
    // Four bytes are left, though the announced size of 20 still promises 14.
    EXPECT_THROW(reader.ReadBytes(6), EStreamError);
}

} // namespace
