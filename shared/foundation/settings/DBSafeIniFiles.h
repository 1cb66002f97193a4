#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmocommons {

// Float text of INI files, whatever the user's locale: "." as the decimal point, no grouping.
// 0 for a text that is no number.
double SafeIniStrToFloat(std::string_view text);
// The shortest general form with up to 15 significant digits.
std::string SafeIniFloatToStr(double value);

// The bytes of a settings file; nullopt when there is none. EFileError when it cannot be read.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& path);
// Replaces the file's content at once: an owner-only temporary file beside it, synced, then renamed
// over it. EFileError on failure; the old file then stays whole.
void ReplaceSettingsFile(const std::filesystem::path& path, std::string_view content);

// An INI file held in memory. The constructor reads the file when it exists; nothing reaches the disk
// before UpdateFile, which replaces the whole file at once. Texts are UTF-8; section and key names
// match without regard to ASCII letter case; the first of two equal keys counts. Not thread-safe.
//
// Lines are "[section]", "key=value", blank, or ";" comments. Spaces and tabs around names and values
// are dropped; a value that has them at an end, or that starts and ends with a double quote, is
// written inside double quotes, which reading strips again. So every value comes back as written; one
// holding a line break cannot be written (escape it first).
//
// Errors: EConvertError for a malformed line (naming the file and the line) and for a name or value
// that cannot be written; EFileError when the file cannot be read or written.
class TDBSafeMemIniFile
{
public:
    // No file name: an INI text in memory only.
    explicit TDBSafeMemIniFile(std::filesystem::path fileName = {});

    const std::filesystem::path& FileName() const { return FFileName; }

    // Replaces the content with the INI text.
    void SetText(std::string_view text);
    std::string GetText() const;
    // Writes the text to an owner-only temporary file beside the file, then renames it over the file,
    // so that a failed write leaves the old file whole. Creates a missing folder (owner-only).
    void UpdateFile() const;

    std::vector<std::string> ReadSections() const;
    // The key names of the section.
    std::vector<std::string> ReadSection(std::string_view section) const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view ident);

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    // Decimal text; the default when missing or no 32-bit number.
    std::int32_t ReadInteger(std::string_view section, std::string_view ident, std::int32_t def) const;
    void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
    // A number, true when not 0 ("1" and "0" are written).
    bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
    void WriteBool(std::string_view section, std::string_view ident, bool value);
    // The default when missing or blank; SafeIniStrToFloat otherwise (0 for no number).
    double ReadFloat(std::string_view section, std::string_view ident, double def) const;
    void WriteFloat(std::string_view section, std::string_view ident, double value);

private:
    using TEntry = std::pair<std::string, std::string>;
    struct TSection
    {
        std::string Name;
        std::vector<TEntry> Values;
    };

    const std::string* FindValue(std::string_view section, std::string_view ident) const;
    TSection& AddSection(std::string_view name);
    std::string SourceName() const;

    std::filesystem::path FFileName;
    std::vector<TSection> FSections;
};

} // namespace Velmocommons
