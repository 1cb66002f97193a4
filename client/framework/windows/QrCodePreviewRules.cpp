/*
 * Holds the calculations behind a QR code preview, apart from any window: framing the code,
 * fitting it into an area and judging whether its text is a link to open. The functions keep no
 * state. The framed matrix's Size, quiet zone included, can serve as the matrixSide to fit.
 */
#include "client/framework/windows/QrCodePreviewRules.h"

#include "client/printouts/designed/QrCodeImage.h"

#include <algorithm>
#include <cctype>

namespace Velmocommons {

Docoutput::TDotMatrix QrCodeWithQuietZone(const std::string& utf8, int quietModules)
{
    const Docoutput::TDotMatrix code = Docoutput::EncodeQrCode(utf8);
    Docoutput::TDotMatrix framed;
    // A code of 21 modules with a quiet zone of 4 becomes 29 by 29; its first row then starts at
    // index 4 * 29 + 4 = 120.
    framed.Size = code.Size + 2 * quietModules;
    framed.Dark.assign(std::size_t(framed.Size) * std::size_t(framed.Size), 0);
    for (int row = 0; row < code.Size; ++row) {
        const auto from = code.Dark.begin() + std::ptrdiff_t(row) * code.Size;
        std::copy(from, from + code.Size,
                  framed.Dark.begin() + std::ptrdiff_t(row + quietModules) * framed.Size + quietModules);
    }
    return framed;
}

TQrCodePlace QrCodePlace(int areaWidth, int areaHeight, int matrixSide)
{
    if (matrixSide <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return {};
    const double scale = areaWidth < areaHeight ? double(areaWidth) / matrixSide : double(areaHeight) / matrixSide;
    // The shorter side of the area sets the scale: 300 by 200 with 50 modules gives scale 4, side
    // 200, left 50 and top 0.
    const int side = static_cast<int>(matrixSide * scale);
    return {(areaWidth - side) / 2, (areaHeight - side) / 2, side};
}

bool IsOpenableQrLink(std::string_view text)
{
    constexpr std::string_view scheme = "https://";
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    const std::string_view link = text.substr(start);
    return link.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), link.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace Velmocommons
