#pragma once

// Images, off-screen bitmaps and colour shading (the image library's calls, over QImage), and the
// program's colour conversions.
//
// Objects are kept by index in a process-wide registry guarded by a mutex; draw and paint on the
// GUI thread. A bad index, a bad size or an unreadable file gives -1, false or 0, never a crash.
// Colours: a TColor holds red in its low byte, then green and blue; a top byte of 0xFF marks a
// system colour whose low byte is the system colour index.

#include <cstdint>
#include <string>

class QPaintDevice;
class QPainter;

namespace Renderengine {

using TColor = std::uint32_t;

struct RGBQUAD
{
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;

    bool operator==(const RGBQUAD&) const = default;
};

// Nothing to load: the library is part of the program.
void InitImageLib(const std::string& path);

// An off-screen 24-bit bitmap of the given size (the reference device only lends its resolution).
int ImageLib_ContextBitmap_Create(QPaintDevice* reference, int width, int height, int bitsPerPixel);
QPaintDevice* ImageLib_ContextBitmap_GetDC(int index);
bool ImageLib_ContextBitmap_Clear(int index, TColor colour);
// Draws the bitmap scaled into the rectangle.
bool ImageLib_ContextBitmap_Draw(int index, QPainter& target, int x, int y, int width, int height);
void ImageLib_ContextBitmap_Destroy(int index);

// -1 when the file cannot be read as a picture.
int ImageLib_CreateFromFile(const std::string& path, int imageType);
int ImageLib_GetWidth(int index);
int ImageLib_GetHeight(int index);
// Resizes the picture; a quality above 0 resamples smoothly.
bool ImageLib_Resample(int index, int width, int height, std::uint8_t quality);
bool ImageLib_Draw(int index, QPainter& target, int x, int y);
void ImageLib_Destroy(int index);

// Darker or lighter by `ratio` per cent (0-100); the grey of the same brightness.
RGBQUAD ImageLib_DarkenColor(RGBQUAD colour, int ratio);
RGBQUAD ImageLib_LightenColor(RGBQUAD colour, int ratio);
RGBQUAD ImageLib_GrayColor(RGBQUAD colour);

TColor RGBQUADToColor(RGBQUAD quad);
RGBQUAD ColorToRGBQUAD(TColor colour);  // system colours resolved
std::string RGBQUADToHTMLColor(RGBQUAD quad);  // "#RRGGBB", upper case
// "#rrggbb" (the first character is not looked at); a pair that does not read gives 0, a text of
// another length black.
RGBQUAD HTMLColorToRGBQUAD(const std::string& text);
std::string ColorToHTMLColor(TColor colour);
TColor HTMLColorToColor(const std::string& text);

}  // namespace Renderengine
