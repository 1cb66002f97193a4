#pragma once

#include "client/printouts/designed/PngImage.h"

#include <filesystem>
#include <string>
#include <vector>

// QR codes (ISO/IEC 18004) of the links printed on invoices: the module matrix from libqrencode
// with error correction level M and the mode chosen by the encoder, no quiet zone, and its picture
// of 15 pixels per module in a temporary file that lives until the program ends. GUI thread (the
// list of temporary pictures has no lock).
namespace Docoutput {

inline constexpr int QrPixelsPerModule = 15;

// The module matrix; std::runtime_error when the text cannot be encoded (too long).
TDotMatrix EncodeQrCode(const std::string& utf8);

// The picture's path (UTF-8 text in). Errors of the encoder or of writing propagate as
// std::runtime_error.
std::filesystem::path MakeQrCodeImage(const std::string& utf8);

// The program's temporary pictures: one folder made on first use and removed, with every picture
// in it, when the program ends.
class TDesignedDocumentTempImages
{
public:
    TDesignedDocumentTempImages() = default;
    TDesignedDocumentTempImages(const TDesignedDocumentTempImages&) = delete;
    TDesignedDocumentTempImages& operator=(const TDesignedDocumentTempImages&) = delete;
    ~TDesignedDocumentTempImages();

    // A fresh file name in the folder, with the extension (".png").
    std::filesystem::path NewPath(const std::string& extension);
    void Add(const std::filesystem::path& path) { FPaths.push_back(path); }
    const std::vector<std::filesystem::path>& Paths() const { return FPaths; }
    const std::filesystem::path& Folder();

private:
    std::filesystem::path FFolder;
    std::vector<std::filesystem::path> FPaths;
    unsigned FCounter = 0;
};

TDesignedDocumentTempImages& DesignedDocumentTempImages();

} // namespace Docoutput
