// The sample page shown as the visualisation window shows it, in a QTextBrowser that opens no link
// by itself: it asks for no resource but the QR picture, which it finds through the page's file URL.
// Its pictures at 100 % and 200 % are written to KV_SCREENSHOT_DIR when that is set, to look at.
#include "VisualizerFixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace VisualizerTest {
namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "visualizertest";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: at exit Qt's own globals are gone before a static would be.
        new QApplication(argc, argv);
    }
}

class TRecordingBrowser : public QTextBrowser
{
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        Requests.push_back({type, name, resource.isValid() && !resource.isNull()});
        return resource;
    }

    struct TRequest
    {
        int Type;
        QUrl Url;
        bool Found;
    };
    std::vector<TRequest> Requests;
};

// The whole page at 100 %: the browser lays out lazily and loads a picture when it first paints
// it, so it paints once at a height that holds any invoice's page, then at the page's own.
QImage WholePage(QTextBrowser& browser)
{
    browser.resize(browser.width(), 12000);
    browser.grab();
    browser.resize(browser.width(), int(browser.document()->size().height()) + 2 * browser.frameWidth() + 8);
    return browser.grab().toImage();
}

// The page at 200 %, as on a screen of twice the density: the page's sizes are in pixels, which the
// browser's font zoom does not scale.
QImage DoubledPage(QTextDocument& document)
{
    QImage image((document.size() * 2).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(2, 2);
    document.drawContents(&painter);
    return image;
}

// The share of pixels that are not white: the page is drawn, not blank.
double InkShare(const QImage& image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    long dark = 0;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            dark += line[x] < 200;
    }
    return double(dark) / double(gray.width() * gray.height());
}

TEST(VisualizerBrowser, TheSamplePageAsksOnlyForItsQrPicture)
{
    EnsureApplication();
    auto document = ReadSample("ksef-pdf-generator/invoice.xml");
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    visualizer.KsefNumber = "5265877635-20260302-0100A0B1C2D3-4E";
    visualizer.VerificationLink =
        "https://qr-test.ksef.mf.gov.pl/invoice/5265877635/02-03-2026/UtQp9Gpc51y-u3xApZjIjgkpZ01js-J8KflSPW8WzIE";
    const std::string page = Joined(Render(visualizer, *document));

    TRecordingBrowser browser;
    browser.setOpenLinks(false);
    browser.resize(1000, 1400);
    browser.setHtml(QString::fromStdString(page));
    const QImage normal = WholePage(browser);
    ASSERT_EQ(browser.Requests.size(), 1u);
    EXPECT_EQ(browser.Requests[0].Type, int(QTextDocument::ImageResource));
    EXPECT_EQ(browser.Requests[0].Url.toLocalFile().toStdString(), visualizer.QrImagePath);
    EXPECT_TRUE(browser.Requests[0].Found);

    const QImage doubled = DoubledPage(*browser.document());
    EXPECT_EQ(browser.Requests.size(), 1u) << "the picture is loaded once";
    EXPECT_GT(InkShare(normal), 0.01);
    EXPECT_GT(InkShare(doubled), 0.01);
    if (const char* folder = std::getenv("KV_SCREENSHOT_DIR")) {
        EXPECT_TRUE(normal.save(QString::fromUtf8(folder) + "/visualizer-100.png"));
        EXPECT_TRUE(doubled.save(QString::fromUtf8(folder) + "/visualizer-200.png"));
    }
}

} // namespace
} // namespace VisualizerTest
