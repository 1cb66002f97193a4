// The verification link's picture: read back by an independent reader (zbarimg), its size, its
// private folder and file, one file per visualizer, and a file URL that survives any folder name.
#include "VisualizerFixture.h"

#include "client/ksef/visualizer/FileUrl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace VisualizerTest {
namespace {

// Renders a small document with a verification link and inspects the PNG written beside the page:
// its content, size, permissions, lifetime and address. VerificationLink has to be set before
// Render, which leaves the picture's path in QrImagePath for the tests to read. ZbarRead decodes
// the file with an outside program, PictureSize reads raw header bytes, and FileUrlOf gives the
// address expected in the page. The visualizer removes its picture by default, so the content is
// checked while that object is alive.
const std::string Link =
    "https://qr-test.ksef.mf.gov.pl/invoice/5265877635/02-03-2026/UtQp9Gpc51y-u3xApZjIjgkpZ01js-J8KflSPW8WzIE";

// Collects the program's output piece by piece and drops one trailing newline, so that the result
// compares directly with the link. When the pipe does not open or nothing is decoded, the text is
// empty and the caller's comparison fails.
std::string ZbarRead(const std::filesystem::path& path)
{
    // The single quotes keep spaces, # and % literal for the shell, which the awkward folder below
    // needs. The path itself must hold no single quote.
    const std::string command = "zbarimg --raw -q '" + path.string() + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Width and height from the PNG header.
std::pair<unsigned, unsigned> PictureSize(const std::string& png)
{
    // Joins four bytes, highest first: 00 00 00 9B gives 155. The step through uint8_t stops bytes
    // from 0x80 up being sign-extended where char is signed.
    const auto at = [&](std::size_t i) {
        return unsigned(std::uint8_t(png[i])) << 24 | unsigned(std::uint8_t(png[i + 1])) << 16 |
               unsigned(std::uint8_t(png[i + 2])) << 8 | unsigned(std::uint8_t(png[i + 3]));
    };
    // The 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, put the width at 16
    // and the height at 20. The text must hold at least 24 bytes.
    return {at(16), at(20)};
}

std::unique_ptr<KsefFa_v3_0::TKsefFa> PlainDocument()
{
    return Read(TInvoiceXml{});
}

TEST(VisualizerQrCode, ThePictureReadsBackAsTheLinkFivePixelsAModuleWithAQuietZone)
{
    auto document = PlainDocument();
    struct TCase
    {
        std::string link;
        unsigned modules; // the symbol's, without the quiet zone
    };
    // With 25 modules and a quiet zone of 3 on both sides the picture is (25 + 6) * 5 = 155 pixels
    // wide. A 0 means the number of modules is not pinned for that link.
    const TCase cases[] = {{"KV-2026-000123-ABCDEFG", 25}, {Link, 0}};
    for (const TCase& c : cases) {
        Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
        visualizer.VerificationLink = c.link;
        Render(visualizer, *document);
        ASSERT_FALSE(visualizer.QrImagePath.empty());
        EXPECT_EQ(ZbarRead(visualizer.QrImagePath), c.link);
        const std::string png = TestSupport::ReadFile(visualizer.QrImagePath);
        // The signature (8) and the whole IHDR chunk (4 + 4 + 13 + 4) take 33 bytes, so the fixed
        // offsets read below exist.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(png[24], 16) << "bits per sample";
        EXPECT_EQ(png[25], 2) << "RGB";
        const auto [width, height] = PictureSize(png);
        EXPECT_EQ(width, height);
        EXPECT_EQ(width % 5, 0u);
        if (c.modules != 0) {
            EXPECT_EQ(width, (c.modules + 2 * 3) * 5);
        }
    }
}

TEST(VisualizerQrCode, OnePrivateFileThatTheDestructorRemoves)
{
    auto document = PlainDocument();
    std::filesystem::path first;
    std::filesystem::path second;
    {
        // The inner block ends the visualizer's life, so its destructor has run before the checks
        // that follow.
        Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
        visualizer.VerificationLink = Link;
        Render(visualizer, *document);
        first = visualizer.QrImagePath;
        EXPECT_EQ(TestSupport::FileMode(first) & 0777, 0600u);
        EXPECT_EQ(TestSupport::FileMode(first.parent_path()) & 0777, 0700u);
        const TLines page = Render(visualizer, *document);
        second = visualizer.QrImagePath;
        // The earlier picture went with its folder before the new one was made.
        EXPECT_NE(first, second);
        EXPECT_FALSE(std::filesystem::exists(first));
        EXPECT_FALSE(std::filesystem::exists(first.parent_path()));
        EXPECT_TRUE(std::filesystem::exists(second));
        // The folder holds the one picture, and the page points at it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(second.parent_path()),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const std::string& line) {
            return line.find("<img src=\"" + Ksefvisualizer::FileUrlOf(second) + "\"") != std::string::npos;
        }));
    }
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_FALSE(std::filesystem::exists(second.parent_path()));

    // A caller that takes the picture over keeps it.
    std::filesystem::path kept;
    {
        Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
        visualizer.VerificationLink = Link;
        visualizer.DeleteQrImageFile = false;
        Render(visualizer, *document);
        kept = visualizer.QrImagePath;
    }
    EXPECT_TRUE(std::filesystem::exists(kept));
    std::filesystem::remove_all(kept.parent_path());
}

TEST(VisualizerQrCode, FileUrlsEncodeWhatAPathMayHold)
{
    struct TCase
    {
        std::string path;
        std::string url;
    };
    // A percent sign is encoded too, so "%2?" becomes "%252%3F" and cannot be mistaken for an
    // escape. Letters outside ASCII go byte by byte from UTF-8, ż as C5 BC, while slashes stay as
    // separators.
    const TCase cases[] = {
        {"/tmp/kvqr-Ab12/qr.png", "file:///tmp/kvqr-Ab12/qr.png"},
        {"/tmp/a b/qr.png", "file:///tmp/a%20b/qr.png"},
        {"/tmp/#1 %2?/qr.png", "file:///tmp/%231%20%252%3F/qr.png"},
        {"/tmp/żółw\"<x>/qr.png", "file:///tmp/%C5%BC%C3%B3%C5%82w%22%3Cx%3E/qr.png"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Ksefvisualizer::FileUrlOf(c.path), c.url);
}

TEST(VisualizerQrCode, ATemporaryFolderOfAwkwardNameStillGivesAPictureTheUrlFinds)
{
    const std::filesystem::path awkward = TestSupport::FreshTestFolder("visualizer") / "a #b %c";
    std::filesystem::create_directories(awkward);
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the text that getenv returned.
    const std::string saved = old != nullptr ? old : "";
    // Set before Render, which makes the picture's folder, and put back ahead of the first ASSERT,
    // since a failed ASSERT returns at once and would leave the variable changed for later tests.
    setenv("TMPDIR", awkward.c_str(), 1);
    auto document = PlainDocument();
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    visualizer.VerificationLink = Link;
    const TLines page = Render(visualizer, *document);
    if (old != nullptr)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_TRUE(visualizer.QrImagePath.starts_with(awkward.string()));
    const std::string url = Ksefvisualizer::FileUrlOf(visualizer.QrImagePath);
    EXPECT_NE(url.find("/a%20%23b%20%25c/"), std::string::npos) << url;
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const std::string& line) {
        return line.find("<img src=\"" + url + "\" class=\"qr-code-image\" />") != std::string::npos;
    }));
    EXPECT_EQ(ZbarRead(visualizer.QrImagePath), Link);
}

} // namespace
} // namespace VisualizerTest
