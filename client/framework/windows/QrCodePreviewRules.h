#pragma once

#include "client/printouts/designed/PngImage.h"

#include <string>
#include <string_view>

// What the QR code preview decides without Qt: the module matrix with its quiet zone, the place of
// the code in the drawing area, and which texts a click may open. GUI-free; any thread.
namespace Velmocommons {

inline constexpr int QrQuietZoneModules = 4;
inline constexpr int QrPngPixelsPerModule = 10;

// The code of the text with white modules of the quiet zone on each side; std::runtime_error when
// the text cannot be encoded.
Docoutput::TDotMatrix QrCodeWithQuietZone(const std::string& utf8, int quietModules = QrQuietZoneModules);

struct TQrCodePlace
{
    int Left = 0;
    int Top = 0;
    int Side = 0;
};

// The square code fitted to the shorter side of the area and centred in it.
TQrCodePlace QrCodePlace(int areaWidth, int areaHeight, int matrixSide);

// Only a web address over TLS is handed to the desktop: any other text (a local file, another
// scheme) is never opened.
bool IsOpenableQrLink(std::string_view text);

} // namespace Velmocommons
