/*
 * Turns text into a QR picture file. EncodeQrCode copies the modules from libqrencode into a dot
 * matrix, and MakeQrCodeImage writes that matrix as a PNG under a name drawn from the shared list
 * of temporary pictures. The list creates its folder when a name is first needed and deletes it in
 * its destructor, so the paths returned are good only until then.
 */
#include "client/printouts/designed/QrCodeImage.h"

#include <qrencode.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Docoutput {

TDotMatrix EncodeQrCode(const std::string& utf8)
{
    // Version 0 lets the encoder take the smallest symbol; 8-bit mode hint with case kept.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code) {
        throw std::runtime_error("Nie można zakodować tekstu w kodzie QR.");
    }
    TDotMatrix matrix;
    matrix.Size = code->width;
    matrix.Dark.resize(std::size_t(code->width) * std::size_t(code->width));
    for (std::size_t i = 0; i < matrix.Dark.size(); ++i) {
        // libqrencode keeps other module flags in the higher bits; only the lowest one tells dark
        // from light.
        matrix.Dark[i] = code->data[i] & 1;
    }
    return matrix;
}

std::filesystem::path MakeQrCodeImage(const std::string& utf8)
{
    const TDotMatrix matrix = EncodeQrCode(utf8);
    TDesignedDocumentTempImages& images = DesignedDocumentTempImages();
    const std::filesystem::path path = images.NewPath(".png");
    if (!WriteDotMatrixPng(matrix, QrPixelsPerModule, path)) {
        throw std::runtime_error("Nie można zapisać obrazu kodu QR: " + path.string());
    }
    // Added after the write succeeded, so a picture that failed is not listed.
    images.Add(path);
    return path;
}

TDesignedDocumentTempImages::~TDesignedDocumentTempImages()
{
    if (!FFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }
}

const std::filesystem::path& TDesignedDocumentTempImages::Folder()
{
    if (FFolder.empty()) {
        // mkdtemp replaces the X characters in place and needs a writable buffer. FFolder is set
        // only on success, so after a failure the next call tries again.
        std::string pattern = (std::filesystem::temp_directory_path() / "kvprintout-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Nie można utworzyć folderu na obrazy wydruku w " +
                                     std::filesystem::temp_directory_path().string());
        }
        FFolder = pattern;
    }
    return FFolder;
}

std::filesystem::path TDesignedDocumentTempImages::NewPath(const std::string& extension)
{
    // The counter rises before use: the first name is image-1 plus the extension, and a number is
    // spent even if no file follows.
    return Folder() / ("image-" + std::to_string(++FCounter) + extension);
}

TDesignedDocumentTempImages& DesignedDocumentTempImages()
{
    static TDesignedDocumentTempImages images;
    return images;
}

} // namespace Docoutput
