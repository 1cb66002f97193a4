#include "server/framework/http/SettingsFileUpdate.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace Velmoserver {

using Velmocommons::TDBSafeMemIniFile;

namespace {

constexpr std::string_view HeaderSection = "HEAD";

std::string_view Trimmed(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The name of a "[name]" line; empty for any other line.
std::string_view SectionName(std::string_view line)
{
    if (line.starts_with("\xEF\xBB\xBF")) {
        line.remove_prefix(3);
    }
    line = Trimmed(line);
    return line.size() >= 2 && line.front() == '[' && line.back() == ']'
               ? Trimmed(line.substr(1, line.size() - 2))
               : std::string_view();
}

bool IsKeyLine(std::string_view line)
{
    line = Trimmed(line);
    return !line.empty() && line.front() != ';' && line.front() != '[';
}

// The text's lines without their line ends (LF or CR LF); no empty last line for a text that ends with
// a line end.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The "key=value" lines of the keys, written as the INI file itself writes them.
std::vector<std::string> KeyLines(std::string_view section, const std::vector<std::string>& keys,
                                  const TDBSafeMemIniFile& complete)
{
    TDBSafeMemIniFile part;
    for (const std::string& key : keys) {
        part.WriteString(section, key, complete.ReadString(section, key, {}));
    }
    std::vector<std::string> lines = Lines(part.GetText());
    lines.erase(lines.begin()); // the section's header
    return lines;
}

// The key of a "key=value" line; empty for any other line.
std::string_view KeyName(std::string_view line)
{
    if (!IsKeyLine(line)) {
        return {};
    }
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
}

// The index of the line that holds the key's value (the first of equal keys, as reading takes it);
// lines.size() when there is none.
std::size_t KeyLine(const std::vector<std::string>& lines, std::string_view section, std::string_view key)
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view name = SectionName(lines[i]);
        if (!name.empty()) {
            inSection = SameName(name, section);
        } else if (inSection && SameName(KeyName(lines[i]), key)) {
            return i;
        }
    }
    return lines.size();
}

void AddKeyLines(std::vector<std::string>& lines, std::string_view section, const std::vector<std::string>& added)
{
    std::size_t header = 0;
    while (header < lines.size() && !SameName(SectionName(lines[header]), section)) {
        ++header;
    }
    if (header == lines.size()) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.push_back("[" + std::string(section) + "]");
        lines.insert(lines.end(), added.begin(), added.end());
        return;
    }
    // After the section's last key, before the blank lines and comments that lead to the next one.
    std::size_t at = header + 1;
    for (std::size_t i = header + 1; i < lines.size() && SectionName(lines[i]).empty(); ++i) {
        if (IsKeyLine(lines[i])) {
            at = i + 1;
        }
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
}

// The text with the keys of complete merged in: missing keys added; with replace, the values of the
// keys present set too, on their own lines, under the key's spelling in the file.
std::string MergedSettingsKeys(std::string_view text, const TDBSafeMemIniFile& complete, bool replace)
{
    TDBSafeMemIniFile present;
    present.SetText(text);
    const std::string lineEnd = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::vector<std::string> lines = Lines(text);
    bool changed = false;
    for (const std::string& section : complete.ReadSections()) {
        if (SameName(section, HeaderSection)) {
            continue;
        }
        std::vector<std::string> missing;
        for (const std::string& key : complete.ReadSection(section)) {
            if (!present.ValueExists(section, key)) {
                missing.push_back(key);
            } else if (replace && present.ReadString(section, key, {}) != complete.ReadString(section, key, {})) {
                std::string& line = lines[KeyLine(lines, section, key)];
                const std::string written = KeyLines(section, {key}, complete).front();
                line = std::string(KeyName(line)) + written.substr(written.find('='));
                changed = true;
            }
        }
        if (!missing.empty()) {
            AddKeyLines(lines, section, KeyLines(section, missing, complete));
            changed = true;
        }
    }
    if (!changed) {
        return std::string(text);
    }
    std::string result;
    for (const std::string& line : lines) {
        result += line + lineEnd;
    }
    return result;
}

// Replaces the file with its text merged with the keys (the keys alone when there is no file); nothing
// when the text stays the same.
void MergeSettingsFile(const TDBSafeMemIniFile& keys, const std::filesystem::path& path, bool replace)
{
    const std::optional<std::string> text = Velmocommons::ReadSettingsFile(path);
    const std::string merged = MergedSettingsKeys(text.value_or(std::string()), keys, replace);
    if (merged != text) {
        Velmocommons::ReplaceSettingsFile(path, merged);
    }
}

} // namespace

std::string WithMissingSettingsKeys(std::string_view text, const TDBSafeMemIniFile& complete)
{
    return MergedSettingsKeys(text, complete, false);
}

std::string WithSettingsKeys(std::string_view text, const TDBSafeMemIniFile& owned)
{
    return MergedSettingsKeys(text, owned, true);
}

void WriteSettingsKeys(const TDBSafeMemIniFile& owned, const std::filesystem::path& path)
{
    MergeSettingsFile(owned, path, true);
}

void AddMissingSettingsKeys(const Velmocommons::TAppSettingsBase& settings, const std::filesystem::path& path)
{
    const std::optional<std::string> text = Velmocommons::ReadSettingsFile(path);
    if (!text) {
        settings.SaveToFile(path);
        return;
    }
    std::string stream;
    settings.SaveToStream(stream);
    TDBSafeMemIniFile complete;
    complete.SetText(stream);
    const std::string completed = WithMissingSettingsKeys(*text, complete);
    if (completed != *text) {
        Velmocommons::ReplaceSettingsFile(path, completed);
    }
}

} // namespace Velmoserver
