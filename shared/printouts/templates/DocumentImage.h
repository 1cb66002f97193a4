#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Docoutput {

// The image of a template block or of the page background: the file, its printed size in mm and how
// the renderer scales it. ControlSum and Deleted belong to the image exchange with the server and
// are not stored in the INI.
class TDocumentImage
{
public:
    // Full path of the image file; empty: no image.
    std::string Path;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // 1: scale for quality, 0: for speed.
    std::int32_t Quality = 1;
    bool Proportional = true;
    std::string ControlSum;
    bool Deleted = false;

    const std::string& GetPath() const { return Path; }
    // The file-name part of Path.
    std::string GetFileName() const;

    // Key-prefix form: the prefix followed by "File", "Width", "Height", "Quality", "Proportional".
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                    std::string_view valueCore) const;
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                     std::string_view valueCore);
    // Numbered form: "ImageFile", "ImageWidth", "ImageHeight", "ImageQuality", "ImageProportional"
    // followed by the number.
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const;
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix);

    void Copy(const TDocumentImage& src) { *this = src; }

private:
    // The five keys share one reading and writing; the path read is corrected (CorrectFilePath).
    struct TKeys;
    void Write(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, const TKeys& keys) const;
    void Load(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, const TKeys& keys);
};

} // namespace Docoutput
