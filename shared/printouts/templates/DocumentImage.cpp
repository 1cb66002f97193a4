/*
 * Saves and loads an image's path, size and options under five keys built from a common pattern.
 * The public overloads differ only in how they name the keys; each builds a TKeys and passes it to
 * Write or Load. An image has to be loaded with the same overload and the same core or suffix it
 * was written with, otherwise none of its keys match and the current values stay.
 */
#include "shared/printouts/templates/DocumentImage.h"

#include "shared/printouts/templates/CorrectFilePath.h"

#include <filesystem>

namespace Docoutput {

// Owns its strings, so it doesn't depend on the temporary suffix text it was made from.
struct TDocumentImage::TKeys
{
    std::string File;
    std::string Width;
    std::string Height;
    std::string Quality;
    std::string Proportional;

    static TKeys Make(std::string_view head, std::string_view tail)
    {
        const auto key = [&](std::string_view word) {
            // The word stands between head and tail: head "Image" with tail "2" gives
            // "ImageFile2", and head "Logo" with no tail gives "LogoFile".
            return std::string(head) + std::string(word) + std::string(tail);
        };
        // The order has to follow the members' declaration. All five are strings, so a swap would
        // compile and silently mix up the keys.
        return {key("File"), key("Width"), key("Height"), key("Quality"), key("Proportional")};
    }
};

std::string TDocumentImage::GetFileName() const
{
    // Empty when the path is empty or ends in a separator.
    return std::filesystem::path(Path).filename().string();
}

void TDocumentImage::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                std::string_view valueCore) const
{
    Write(ini, section, TKeys::Make(valueCore, ""));
}

void TDocumentImage::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                 std::string_view valueCore)
{
    Load(ini, section, TKeys::Make(valueCore, ""));
}

void TDocumentImage::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                int suffix) const
{
    // Images in one section need different suffixes, or the later one overwrites the earlier.
    Write(ini, section, TKeys::Make("Image", std::to_string(suffix)));
}

void TDocumentImage::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                 int suffix)
{
    Load(ini, section, TKeys::Make("Image", std::to_string(suffix)));
}

void TDocumentImage::Write(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                           const TKeys& keys) const
{
    ini.WriteString(section, keys.File, Path);
    ini.WriteInteger(section, keys.Width, Width);
    ini.WriteInteger(section, keys.Height, Height);
    ini.WriteInteger(section, keys.Quality, Quality);
    ini.WriteBool(section, keys.Proportional, Proportional);
}

void TDocumentImage::Load(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                          const TKeys& keys)
{
    Path = ini.ReadString(section, keys.File, Path);
    // Runs on the path just read, or on the current one if the key is missing. A corrected path
    // replaces the stored one in the object, so the next write saves the corrected form.
    CorrectFilePath(Path);
    Width = ini.ReadInteger(section, keys.Width, Width);
    Height = ini.ReadInteger(section, keys.Height, Height);
    Quality = ini.ReadInteger(section, keys.Quality, Quality);
    Proportional = ini.ReadBool(section, keys.Proportional, Proportional);
}

} // namespace Docoutput
