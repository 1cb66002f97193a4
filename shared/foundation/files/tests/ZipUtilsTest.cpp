/*
 * Checks packing and unpacking of archives held in memory, with libzip used directly as the second
 * opinion. Archives from ZipSingleEntry are inspected through libzip and unpacked again; archives
 * with several entries are built through libzip and read by the helpers. The last test alters
 * single fields at computed offsets of a valid archive and expects EArchiveError, with the
 * caller's bytes left as they were.
 */
#include "shared/foundation/files/ZipUtils.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <cstdint>
#include <utility>
#include <vector>

using namespace Velmocommons;

namespace {

struct Entry
{
    std::string name;
    std::string data;
    std::int32_t method;
};

// Builds an archive with libzip directly, to read what the helpers did not write themselves.
std::string BuildArchive(const std::vector<Entry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(output, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error(zip_error_strerror(&error));
    // Closing the archive releases its hold on the output, so a second reference is taken to read
    // the bytes afterwards; zip_source_free below gives it up.
    zip_source_keep(output);
    for (const Entry& e : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
        // entries must live until then.
        const zip_int64_t index = zip_file_add(
            archive, e.name.c_str(), zip_source_buffer(archive, e.data.data(), e.data.size(), 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), e.method, 0);
    }
    zip_close(archive);
    zip_stat_t stat;
    zip_source_open(output);
    zip_source_stat(output, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_read(output, bytes.data(), bytes.size());
    zip_source_close(output);
    zip_source_free(output);
    zip_error_fini(&error);
    return bytes;
}

struct EntryInfo
{
    std::string name;
    std::uint16_t method;
    // -1 means the bytes could not be opened as an archive.
    std::int64_t count;
};

EntryInfo DescribeFirstEntry(const std::string& bytes)
{
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    EntryInfo info{"", 0, -1};
    if (archive == nullptr) {
        // An opened archive owns the source; only after a failed open is it freed here.
        zip_source_free(source);
        return info;
    }
    zip_stat_t stat;
    info.count = zip_get_num_entries(archive, 0);
    if (info.count > 0 && zip_stat_index(archive, 0, 0, &stat) == 0) {
        // The name belongs to the archive, so it is copied before zip_discard, which closes
        // without writing.
        info.name = stat.name;
        info.method = stat.comp_method;
    }
    zip_discard(archive);
    return info;
}

// Gives the same pseudo-random bytes on each run, from a generator with a fixed start that wraps
// at 32 bits. The top byte is used because the low bits of such a generator repeat after short
// periods.
std::string BinaryPayload(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// An archive without entries is only the 22-byte end-of-directory record: its signature and zeros
// for counts, size, offset and comment length.
const std::string EmptyArchive = std::string("PK\x05\x06", 4) + std::string(18, '\0');

} // namespace

TEST(ZipUtils, RecognisesTheLocalFileSignatureOnly)
{
    // The empty archive starts with PK 5 6, so it is not recognised here even though
    // UnzipFirstEntry accepts it.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"PK\x03", false},
        {std::string("PK\x03\x04", 4), true},
        {std::string("PK\x03\x04rest", 8), true},
        {EmptyArchive, false},
        {std::string("pk\x03\x04", 4), false},
        {std::string("XPK\x03\x04", 5), false},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(IsZipStream(bytes), expected);
    }
}

TEST(ZipUtils, SingleEntryRoundTrips)
{
    std::string allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes += static_cast<char>(i);
    // The zero bytes in the third payload need its length of 13 spelled out, or the string would
    // be empty.
    const std::string payloads[] = {
        "",
        "Faktura VAT nr 1/2024 — zażółć gęślą jaźń",
        std::string("\0\0zero\0bytes\0", 13),
        allBytes,
        BinaryPayload(3 * 1048576 + 17),     // larger than the copy buffer, incompressible
        std::string(5 * 1048576, 'x') + "y", // compresses far below its size
    };
    for (const std::string& payload : payloads) {
        SCOPED_TRACE(payload.size());
        std::string zip = ZipSingleEntry(payload);
        ASSERT_TRUE(IsZipStream(zip));

        const EntryInfo info = DescribeFirstEntry(zip);
        EXPECT_EQ(info.count, 1);
        EXPECT_EQ(info.method, ZIP_CM_DEFLATE);
        // An MD5 digest written as 32 lower-case hex digits.
        EXPECT_EQ(info.name.size(), 32u);
        EXPECT_EQ(info.name.find_first_not_of("0123456789abcdef"), std::string::npos) << info.name;

        EXPECT_EQ(UnzipFirstEntry(zip), payload);
        UnzipStreamInPlace(zip);
        EXPECT_EQ(zip, payload);
    }
}

TEST(ZipUtils, UnpacksTheFirstOfSeveralEntries)
{
    // The zeros at the end would be lost if the data were handled as a C string.
    const std::string first = BinaryPayload(70000) + std::string(100, '\0');
    const std::vector<Entry> stored = {
        {"a.bin", first, ZIP_CM_STORE}, {"b.txt", "second", ZIP_CM_DEFLATE}, {"c/d.txt", "", ZIP_CM_STORE}};
    const std::vector<Entry> deflated = {{"one.xml", "<a/>", ZIP_CM_DEFLATE},
                                         {"two.bin", first, ZIP_CM_STORE}};

    EXPECT_EQ(UnzipFirstEntry(BuildArchive(stored)), first);
    EXPECT_EQ(UnzipFirstEntry(BuildArchive(deflated)), "<a/>");
}

TEST(ZipUtils, ArchiveWithoutEntriesGivesNoBytes)
{
    EXPECT_EQ(UnzipFirstEntry(EmptyArchive), "");
    std::string bytes = EmptyArchive;
    UnzipStreamInPlace(bytes);
    EXPECT_EQ(bytes, "");
}

TEST(ZipUtils, DamagedArchivesAreRefused)
{
    const std::string payload = BinaryPayload(4096);
    const std::string deflated = ZipSingleEntry(payload);
    const std::string stored = BuildArchive({{"s.bin", payload, ZIP_CM_STORE}});
    const std::size_t dataStart = 30 + 5; // local header and the name "s.bin"

    // Overwrites bytes in a copy without changing its length, so the other offsets stay valid.
    auto changed = [](std::string bytes, std::size_t offset, std::string_view with) {
        bytes.replace(offset, with.size(), with);
        return bytes;
    };
    const std::size_t storedEnd = stored.size() - 22; // the end-of-directory record
    // The record holds the directory's offset at byte 16, low byte first. Two bytes are enough for
    // an archive of little more than 4096 bytes, and the casts keep values above 127 from turning
    // negative.
    const std::uint32_t storedDirectory = static_cast<std::uint8_t>(stored[storedEnd + 16]) |
                                          static_cast<std::uint8_t>(stored[storedEnd + 17]) << 8;

    // The count row claims two entries where there is one. The size row sets the unpacked size in
    // the directory, at byte 24 of the entry, to 0x2000 = 8192 instead of 4096. The changed stored
    // byte no longer fits the entry's checksum.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no archive", "just some text that is long enough to be looked at"},
        {"only the signature", std::string("PK\x03\x04", 4)},
        {"cut in half", deflated.substr(0, deflated.size() / 2)},
        {"end record cut", deflated.substr(0, deflated.size() - 10)},
        {"deflated data changed", changed(deflated, 30 + 32 + 40, "\xFF\x00\xFF")},
        {"stored data changed", changed(stored, dataStart + 100, "!")},
        {"entry count too high", changed(stored, storedEnd + 8, std::string("\x02\x00\x02\x00", 4))},
        {"size too large", changed(stored, storedDirectory + 24, std::string("\x00\x20\x00\x00", 4))},
        {"directory offset past the end", changed(stored, storedEnd + 16, "\xFF\xFF")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(UnzipFirstEntry(bytes), EArchiveError);
        std::string inPlace = bytes;
        EXPECT_THROW(UnzipStreamInPlace(inPlace), EArchiveError);
        // A failed call must leave the caller's string as it was.
        EXPECT_EQ(inPlace, bytes);
    }
}
