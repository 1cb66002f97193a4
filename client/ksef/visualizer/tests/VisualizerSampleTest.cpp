// The published FA(3) samples as whole pages, pinned line for line (KV_UPDATE_GOLDEN=1 rewrites the
// golden files after an intended change); the QR picture's private path is named QR in them.
#include "VisualizerFixture.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace VisualizerTest {
namespace {

std::string WithQrNamed(const std::string& page, const std::string& qrPath)
{
    // The private folder's name holds letters and digits only, so its URL is the path itself.
    std::string text = page;
    const std::string url = "file://" + qrPath;
    for (std::size_t at = text.find(url); at != std::string::npos; at = text.find(url))
        text.replace(at, url.size(), "QR");
    return text;
}

TEST(VisualizerSample, TheGeneratorsInvoiceWithItsKsefNumberAndLink)
{
    auto document = ReadSample("ksef-pdf-generator/invoice.xml");
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    visualizer.KsefNumber = "5265877635-20260302-0100A0B1C2D3-4E";
    visualizer.VerificationLink =
        "https://qr-test.ksef.mf.gov.pl/invoice/5265877635/02-03-2026/UtQp9Gpc51y-u3xApZjIjgkpZ01js-J8KflSPW8WzIE";
    const TLines page = Render(visualizer, *document);
    ASSERT_FALSE(visualizer.QrImagePath.empty());
    TestSupport::ExpectMatchesGoldenFile(WithQrNamed(Joined(page), visualizer.QrImagePath),
                                         TestSupport::SourceFolder() + "/VisualizerSampleTest.invoice.html");
}

TEST(VisualizerSample, TheTemplateWithAnAttachment)
{
    const std::string xml =
        WithPlaceholders(TestSupport::ReadFile(SamplesFolder() / "templates/invoice-template-fa-3-with-attachment.xml"),
                         {{"invoice_number", "FA/2026/03/0042"}, {"nip", "5265877635"}});
    auto document = Read(xml);
    const TLines page = Render(*document);
    EXPECT_TRUE(Contains(page, "<div class=\"attachments\">"));
    TestSupport::ExpectMatchesGoldenFile(Joined(page), TestSupport::SourceFolder() + "/VisualizerSampleTest.attachment.html");
}

} // namespace
} // namespace VisualizerTest
