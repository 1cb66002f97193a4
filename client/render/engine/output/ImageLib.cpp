#include "client/render/engine/output/ImageLib.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <mutex>

namespace Renderengine {

namespace {

// Keeps pictures by index. The pictures are only touched on the GUI thread; the lock guards the
// map for callers on other threads that only make or free them.
class ImageRegistry
{
public:
    int add(QImage image)
    {
        const std::lock_guard lock(mutex_);
        const int index = next_++;
        images_.emplace(index, std::move(image));
        return index;
    }
    QImage* find(int index)
    {
        const std::lock_guard lock(mutex_);
        const auto found = images_.find(index);
        return found == images_.end() ? nullptr : &found->second;
    }
    void remove(int index)
    {
        const std::lock_guard lock(mutex_);
        images_.erase(index);
    }

private:
    std::mutex mutex_;
    std::map<int, QImage> images_;
    int next_ = 1;
};

ImageRegistry& bitmaps()
{
    static ImageRegistry images;
    return images;
}

ImageRegistry& pictures()
{
    static ImageRegistry images;
    return images;
}

// This system's own look for the platform's system colours (red, green, blue).
constexpr std::array<std::uint32_t, 31> kSystemColours = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x0078D7, 0xF0F0F0};

QColor qcolorOf(TColor colour)
{
    const RGBQUAD quad = ColorToRGBQUAD(colour);
    return QColor(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

int hexPair(const std::string& text, std::size_t at)
{
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) {
            return 0;
        }
        value = value * 16 + digit;
    }
    return value;
}

std::uint8_t channel(double value)
{
    return std::uint8_t(std::clamp(int(value + 0.5), 0, 255));
}

}  // namespace

void InitImageLib(const std::string& /*path*/)
{
}

int ImageLib_ContextBitmap_Create(QPaintDevice* /*reference*/, int width, int height, int /*bitsPerPixel*/)
{
    if (width <= 0 || height <= 0 || qint64(width) * height > 200'000'000) {
        return -1;
    }
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) {
        return -1;
    }
    image.fill(Qt::white);
    return bitmaps().add(std::move(image));
}

QPaintDevice* ImageLib_ContextBitmap_GetDC(int index)
{
    return bitmaps().find(index);
}

bool ImageLib_ContextBitmap_Clear(int index, TColor colour)
{
    QImage* image = bitmaps().find(index);
    if (image == nullptr) {
        return false;
    }
    image->fill(qcolorOf(colour));
    return true;
}

bool ImageLib_ContextBitmap_Draw(int index, QPainter& target, int x, int y, int width, int height)
{
    const QImage* image = bitmaps().find(index);
    if (image == nullptr) {
        return false;
    }
    target.drawImage(QRect(x, y, width, height), *image);
    return true;
}

void ImageLib_ContextBitmap_Destroy(int index)
{
    bitmaps().remove(index);
}

int ImageLib_CreateFromFile(const std::string& path, int /*imageType*/)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    return image.isNull() ? -1 : pictures().add(std::move(image));
}

int ImageLib_GetWidth(int index)
{
    const QImage* image = pictures().find(index);
    return image ? image->width() : 0;
}

int ImageLib_GetHeight(int index)
{
    const QImage* image = pictures().find(index);
    return image ? image->height() : 0;
}

bool ImageLib_Resample(int index, int width, int height, std::uint8_t quality)
{
    QImage* image = pictures().find(index);
    if (image == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    *image = image->scaled(width, height, Qt::IgnoreAspectRatio, quality > 0 ? Qt::SmoothTransformation : Qt::FastTransformation);
    return !image->isNull();
}

bool ImageLib_Draw(int index, QPainter& target, int x, int y)
{
    const QImage* image = pictures().find(index);
    if (image == nullptr) {
        return false;
    }
    target.drawImage(QPoint(x, y), *image);
    return true;
}

void ImageLib_Destroy(int index)
{
    pictures().remove(index);
}

RGBQUAD ImageLib_DarkenColor(RGBQUAD colour, int ratio)
{
    const double keep = 1.0 - std::clamp(ratio, 0, 100) / 100.0;
    return {channel(colour.rgbBlue * keep), channel(colour.rgbGreen * keep), channel(colour.rgbRed * keep), colour.rgbReserved};
}

RGBQUAD ImageLib_LightenColor(RGBQUAD colour, int ratio)
{
    const double share = std::clamp(ratio, 0, 100) / 100.0;
    auto lighten = [share](std::uint8_t c) { return channel(c + (255 - c) * share); };
    return {lighten(colour.rgbBlue), lighten(colour.rgbGreen), lighten(colour.rgbRed), colour.rgbReserved};
}

RGBQUAD ImageLib_GrayColor(RGBQUAD colour)
{
    const std::uint8_t grey = channel(0.299 * colour.rgbRed + 0.587 * colour.rgbGreen + 0.114 * colour.rgbBlue);
    return {grey, grey, grey, colour.rgbReserved};
}

TColor RGBQUADToColor(RGBQUAD quad)
{
    return TColor(quad.rgbRed) | (TColor(quad.rgbGreen) << 8) | (TColor(quad.rgbBlue) << 16);
}

RGBQUAD ColorToRGBQUAD(TColor colour)
{
    if ((colour >> 24) == 0xFF) {
        const std::size_t index = colour & 0xFF;
        const std::uint32_t rgb = index < kSystemColours.size() ? kSystemColours[index] : 0;
        return {std::uint8_t(rgb & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t(rgb >> 16), 0};
    }
    return {std::uint8_t((colour >> 16) & 0xFF), std::uint8_t((colour >> 8) & 0xFF), std::uint8_t(colour & 0xFF), 0};
}

std::string RGBQUADToHTMLColor(RGBQUAD quad)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
    return text;
}

RGBQUAD HTMLColorToRGBQUAD(const std::string& text)
{
    if (text.size() != 7) {
        return {};
    }
    return {std::uint8_t(hexPair(text, 5)), std::uint8_t(hexPair(text, 3)), std::uint8_t(hexPair(text, 1)), 0};
}

std::string ColorToHTMLColor(TColor colour)
{
    return RGBQUADToHTMLColor(ColorToRGBQUAD(colour));
}

TColor HTMLColorToColor(const std::string& text)
{
    return RGBQUADToColor(HTMLColorToRGBQUAD(text));
}

}  // namespace Renderengine
