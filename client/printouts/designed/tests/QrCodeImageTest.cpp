// QR pictures read back by an independent reader (zbarimg) and their PNG header checked by hand.

#include "client/printouts/designed/QrCodeImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

using namespace Docoutput;

namespace {

// Binary mode keeps the line-break bytes of the PNG signature as they are. A file that cannot be
// opened gives an empty string, which the size check in the caller catches.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads a big-endian number, the byte order PNG uses. Going through uint8_t stops bytes above 127
// from being sign-extended and spoiling the higher bits. For 375 the bytes are 0, 0, 1, 119,
// giving 256 + 119. The caller must make sure that at + 3 lies inside the string.
std::uint32_t Uint32At(const std::string& bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// What zbarimg reads from the picture, without its type prefix and final line break.
std::string ZbarRead(const std::filesystem::path& path)
{
    const std::string command = "zbarimg --raw -q '" + path.string() + "'";
    // The deleter closes the pipe on every way out. If popen fails, the pointer is null, the loop
    // is skipped and the result is an empty text.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe.get()) != nullptr) {
        text += buffer.data();
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

TEST(QrCodeImage, TwentyFiveModulesMakeA375PixelPictureReadBackExactly)
{
    const std::string text = "KV-2026-000123-ABCDEFG";
    // 25 modules at 15 pixels each give the 375 pixels checked below, which leaves no pixels for
    // an extra border.
    EXPECT_EQ(EncodeQrCode(text).Size, 25);
    const std::filesystem::path path = MakeQrCodeImage(text);
    const std::string png = ReadBytes(path);
    // 33 bytes are the 8-byte signature plus the whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. The fixed offsets up to 25 can then be read.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(Uint32At(png, 16), 375u);
    EXPECT_EQ(Uint32At(png, 20), 375u);
    EXPECT_EQ(int(png[24]), 16) << "bits per sample";
    EXPECT_EQ(int(png[25]), 2) << "RGB";
    EXPECT_EQ(ZbarRead(path), text);
}

TEST(QrCodeImage, AnInvoiceLinkIsReadBackExactly)
{
    const std::string link = "https://ksef-test.mf.gov.pl/client-app/invoice/5265877635/18-12-2026/"
                             "x3T0hPJfWn8rN0sq_RgIVpqkQm2V5d3ZzYbNp8dO7a4";
    const std::filesystem::path path = MakeQrCodeImage(link);
    EXPECT_EQ(ZbarRead(path), link);
    EXPECT_EQ(path.parent_path(), DesignedDocumentTempImages().Folder());
    EXPECT_EQ(DesignedDocumentTempImages().Paths().back(), path);
}

TEST(QrCodeImage, TooLongATextFailsAndLeavesNoPicture)
{
    // The temporary image list is shared by the whole process, so the count is compared with its
    // earlier value and not with zero.
    const std::size_t before = DesignedDocumentTempImages().Paths().size();
    // A QR code holds at most 2953 bytes, so 8000 cannot fit in any version.
    EXPECT_THROW(MakeQrCodeImage(std::string(8000, 'x')), std::runtime_error);
    EXPECT_EQ(DesignedDocumentTempImages().Paths().size(), before);
}

TEST(QrCodeImage, TheTemporaryFolderGoesWithItsPictures)
{
    std::filesystem::path folder;
    {
        TDesignedDocumentTempImages images;
        folder = images.Folder();
        const std::filesystem::path path = images.NewPath(".png");
        TDotMatrix matrix{2, {1, 0, 0, 1}};
        ASSERT_TRUE(WriteDotMatrixPng(matrix, 3, path));
        images.Add(path);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(QrCodeImage, AnUnwritablePathFailsWithoutFile)
{
    const TDotMatrix matrix{2, {1, 0, 0, 1}};
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "kv-no-such-folder-7d1" / "qr.png";
    EXPECT_FALSE(WriteDotMatrixPng(matrix, 15, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    // A matrix of size 3 needs nine dots but has one, so it is refused although the folder is
    // writable.
    EXPECT_FALSE(WriteDotMatrixPng(TDotMatrix{3, {1}}, 15, std::filesystem::temp_directory_path() / "x.png"));
}

} // namespace
