// Image and geometry helpers and the colour conversions.

#include "RenderTestSupport.h"

#include "client/render/engine/output/ImageLib.h"
#include "client/render/engine/output/ZevuzodereLib.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace Renderengine;

struct HtmlCase
{
    const char* text;
    int red, green, blue;
};

const HtmlCase kHtmlCases[] = {
    {"#FF8000", 255, 128, 0}, {"#ff8000", 255, 128, 0}, {"#12", 0, 0, 0},     {"#GG0000", 0, 0, 0},
    {"x0000FF", 0, 0, 255},   {"", 0, 0, 0},            {"#FFFFFFF", 0, 0, 0}, {"#00ff0G", 0, 255, 0},
};

class HtmlColours : public ::testing::TestWithParam<HtmlCase>
{
};

TEST_P(HtmlColours, Read)
{
    const HtmlCase& c = GetParam();
    const TColor colour = HTMLColorToColor(c.text);
    EXPECT_EQ(colour & 0xFF, TColor(c.red)) << c.text;
    EXPECT_EQ((colour >> 8) & 0xFF, TColor(c.green)) << c.text;
    EXPECT_EQ((colour >> 16) & 0xFF, TColor(c.blue)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Colours, HtmlColours, ::testing::ValuesIn(kHtmlCases));

TEST(ImageLib, ColourRoundTrips)
{
    EXPECT_EQ(ColorToHTMLColor(0x0080FF), "#FF8000");  // red in the low byte
    EXPECT_EQ(RGBQUADToHTMLColor(RGBQUAD{0x0a, 0x0b, 0x0c, 0}), "#0C0B0A");
    for (TColor colour : {TColor(0), TColor(0xFFFFFF), TColor(0x123456), TColor(0xABCDEF)}) {
        EXPECT_EQ(HTMLColorToColor(ColorToHTMLColor(colour)), colour);
        EXPECT_EQ(RGBQUADToColor(ColorToRGBQUAD(colour)), colour);
    }
    EXPECT_EQ(ColorToRGBQUAD(0x010203).rgbReserved, 0);
}

TEST(ImageLib, SystemColoursResolve)
{
    EXPECT_EQ(ColorToHTMLColor(0xFF000005), "#FFFFFF");  // window
    EXPECT_EQ(ColorToHTMLColor(0xFF000008), "#000000");  // window text
    EXPECT_EQ(ColorToHTMLColor(0xFF00000F), "#F0F0F0");  // button face
    EXPECT_EQ(ColorToHTMLColor(0xFF0000FE), "#000000");  // no such colour
}

TEST(ImageLib, Shading)
{
    const RGBQUAD white{255, 255, 255, 0};
    EXPECT_EQ(ImageLib_DarkenColor(white, 5), (RGBQUAD{242, 242, 242, 0}));
    EXPECT_EQ(ImageLib_DarkenColor(white, 0), white);
    EXPECT_EQ(ImageLib_DarkenColor(white, 100), (RGBQUAD{0, 0, 0, 0}));
    EXPECT_EQ(ImageLib_DarkenColor(white, 250), (RGBQUAD{0, 0, 0, 0}));
    EXPECT_EQ(ImageLib_LightenColor(RGBQUAD{0, 100, 200, 0}, 40), (RGBQUAD{102, 162, 222, 0}));
    EXPECT_EQ(ImageLib_LightenColor(white, 40), white);
    const RGBQUAD grey = ImageLib_GrayColor(RGBQUAD{0, 0, 255, 0});  // pure red
    EXPECT_EQ(grey.rgbRed, 76);
    EXPECT_EQ(grey.rgbRed, grey.rgbGreen);
    EXPECT_EQ(grey.rgbGreen, grey.rgbBlue);
}

TEST(ImageLib, ContextBitmapClearAndDraw)
{
    RenderTest::ensureGuiApp();
    const int bitmap = ImageLib_ContextBitmap_Create(nullptr, 20, 10, 24);
    ASSERT_GT(bitmap, 0);
    ASSERT_NE(ImageLib_ContextBitmap_GetDC(bitmap), nullptr);
    ASSERT_TRUE(ImageLib_ContextBitmap_Clear(bitmap, 0x0000FF));  // red
    QImage target(40, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        ASSERT_TRUE(ImageLib_ContextBitmap_Draw(bitmap, painter, 0, 0, 40, 20));
    }
    EXPECT_EQ(target.pixelColor(39, 19), QColor(255, 0, 0));
    ImageLib_ContextBitmap_Destroy(bitmap);
    EXPECT_EQ(ImageLib_ContextBitmap_GetDC(bitmap), nullptr);
    EXPECT_FALSE(ImageLib_ContextBitmap_Clear(bitmap, 0));
    EXPECT_EQ(ImageLib_ContextBitmap_Create(nullptr, 0, 10, 24), -1);
    EXPECT_EQ(ImageLib_ContextBitmap_Create(nullptr, 100000, 100000, 24), -1);
}

TEST(ImageLib, ImagesFromFiles)
{
    RenderTest::ensureGuiApp();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.png"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(path));
    const int image = ImageLib_CreateFromFile(path.toStdString(), 0);
    ASSERT_GT(image, 0);
    EXPECT_EQ(ImageLib_GetWidth(image), 30);
    EXPECT_EQ(ImageLib_GetHeight(image), 20);
    ASSERT_TRUE(ImageLib_Resample(image, 6, 4, 1));
    EXPECT_EQ(ImageLib_GetWidth(image), 6);
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        ASSERT_TRUE(ImageLib_Draw(image, painter, 2, 2));
    }
    EXPECT_EQ(target.pixelColor(7, 5), QColor(0, 0, 255));
    EXPECT_EQ(target.pixelColor(8, 5), QColor(255, 255, 255));
    ImageLib_Destroy(image);
    EXPECT_EQ(ImageLib_GetWidth(image), 0);
    EXPECT_FALSE(ImageLib_Resample(image, 1, 1, 0));

    const QString junk = folder.filePath(QStringLiteral("junk.png"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_EQ(ImageLib_CreateFromFile(junk.toStdString(), 0), -1);
    EXPECT_EQ(ImageLib_CreateFromFile("/nonexistent/x.png", 0), -1);
}

struct FitCase
{
    TRect rect;
    int areaWidth, areaHeight;
    TRect fitted;
};

const FitCase kFitCases[] = {
    {{0, 0, 200, 100}, 100, 100, {0, 25, 100, 75}},      // wide picture: full width, centred down
    {{0, 0, 50, 100}, 100, 100, {25, 0, 75, 100}},       // tall picture: full height, centred across
    {{10, 10, 20, 20}, 300, 100, {100, 0, 200, 100}},    // enlarged as well
    {{0, 0, 0, 10}, 100, 100, {0, 0, 0, 10}},            // empty rectangle stays
    {{0, 0, 10, 10}, 0, 100, {0, 0, 10, 10}},            // no area: stays
};

class FitRectangles : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitRectangles, KeepProportionsAndCentre)
{
    TRect rect = GetParam().rect;
    Geom_FitRectangleIntoArea(GetParam().areaWidth, GetParam().areaHeight, &rect, true);
    EXPECT_EQ(rect.Left, GetParam().fitted.Left);
    EXPECT_EQ(rect.Top, GetParam().fitted.Top);
    EXPECT_EQ(rect.Right, GetParam().fitted.Right);
    EXPECT_EQ(rect.Bottom, GetParam().fitted.Bottom);
}

INSTANTIATE_TEST_SUITE_P(Geometry, FitRectangles, ::testing::ValuesIn(kFitCases));

TEST(Geometry, ExtentsAndShares)
{
    EXPECT_EQ(Geom_RectWidth({5, 6, 15, 26}), 10);
    EXPECT_EQ(Geom_RectHeight({5, 6, 15, 26}), 20);
    double shares[] = {2, 1, 1};
    Geom_NormalizeDoublePrecisionSet(shares, 3, 1.0);
    EXPECT_DOUBLE_EQ(shares[0], 0.5);
    EXPECT_DOUBLE_EQ(shares[1] + shares[2], 0.5);
    double zeros[] = {0, 0, 0, 0};
    Geom_NormalizeDoublePrecisionSet(zeros, 4, 1.0);
    EXPECT_DOUBLE_EQ(zeros[3], 0.25);
    Geom_NormalizeDoublePrecisionSet(nullptr, 3, 1.0);  // nothing to do, no crash
}

}  // namespace
