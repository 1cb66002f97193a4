/*
 * Builds a complete PNG in memory and then writes it to disk at once. WriteDotMatrixPng enlarges
 * the dots into scanlines, compresses them with zlib and frames header, pixels and end marker with
 * PutChunk, which uses PutUint32 for length and checksum.
 */
#include "client/printouts/designed/PngImage.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <string>
#include <system_error>

namespace Docoutput {

namespace {

// Most significant byte first, as PNG demands: 315 (0x13B) becomes 00 00 01 3B.
void PutUint32(std::string& out, std::uint32_t value)
{
    out.push_back(char(value >> 24));
    out.push_back(char(value >> 16));
    out.push_back(char(value >> 8));
    out.push_back(char(value));
}

// The length counts the data alone while the CRC covers type and data, so start is taken after the
// length. Only four characters of type are appended, which drops its terminating zero.
void PutChunk(std::string& out, const char (&type)[5], const std::string& data)
{
    PutUint32(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    PutUint32(out, std::uint32_t(crc));
}

} // namespace

bool WriteDotMatrixPng(const TDotMatrix& matrix, int scale, const std::filesystem::path& path)
{
    // The loop below reads Dark up to index Size x Size - 1, so a vector of any other length is
    // refused first.
    if (matrix.Size <= 0 || scale <= 0 ||
        matrix.Dark.size() != std::size_t(matrix.Size) * std::size_t(matrix.Size)) {
        return false;
    }
    const std::size_t side = std::size_t(matrix.Size) * std::size_t(scale);
    // For 21 dots at scale 15, side is 315 and a row takes 1 + 315 x 6 = 1891 bytes.
    const std::size_t rowBytes = 1 + side * 6; // filter byte, then R, G, B of 16 bits each
    std::string raw;
    raw.reserve(rowBytes * side);
    for (std::size_t y = 0; y < side; ++y) {
        raw.push_back('\0');
        // Integer division repeats each dot: at scale 15, rows 0 to 14 read dot row 0 and row 15
        // starts dot row 1.
        const std::size_t dotRow = y / std::size_t(scale);
        for (std::size_t x = 0; x < side; ++x) {
            const bool dark = matrix.Dark[dotRow * std::size_t(matrix.Size) + x / std::size_t(scale)] != 0;
            raw.append(6, dark ? '\0' : '\xff');
        }
    }
    // packedSize goes in as the buffer's capacity and comes back as the length used, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::string header;
    PutUint32(header, std::uint32_t(side));
    PutUint32(header, std::uint32_t(side));
    header += std::string{char(16), char(2), char(0), char(0),
                          char(0)}; // 16 bits, RGB, deflate, no filter, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});

    {
        // The stream lives in its own block so that the file is closed before the removal below.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (file && file.write(png.data(), std::streamsize(png.size())) && file.flush()) {
            return true;
        }
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

} // namespace Docoutput
