#include "shared/foundation/settings/DBSafeIniFiles.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace Velmocommons {

namespace {

bool IsIniBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimmedIniText(std::string_view text)
{
    while (!text.empty() && IsIniBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsIniBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The item whose projected name matches; nullptr when none does.
template <typename List, typename Projection>
auto* FindByName(List& list, std::string_view name, Projection projection)
{
    const auto found = std::ranges::find_if(
        list, [&](std::string_view item) { return SameName(item, name); }, projection);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

bool HasIniLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool HasOuterBlank(std::string_view text)
{
    return !text.empty() && (IsIniBlank(text.front()) || IsIniBlank(text.back()));
}

bool IsQuoted(std::string_view text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

void CheckSectionName(std::string_view name)
{
    if (name.empty() || HasIniLineBreak(name) || HasOuterBlank(name)) {
        throw EConvertError("Invalid INI section name \"" + std::string(name) + "\".");
    }
}

// Names the reader would take for a section, a comment or another key are refused.
void CheckIdent(std::string_view ident)
{
    if (ident.empty() || HasIniLineBreak(ident) || HasOuterBlank(ident) ||
        ident.find('=') != std::string_view::npos || ident.front() == '[' || ident.front() == ';') {
        throw EConvertError("Invalid INI key name \"" + std::string(ident) + "\".");
    }
}

std::string QuotedIfNeeded(std::string_view value)
{
    if (HasOuterBlank(value) || IsQuoted(value)) {
        return "\"" + std::string(value) + "\"";
    }
    return std::string(value);
}

std::string ErrnoText(int error)
{
    return std::generic_category().message(error);
}

std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path)
{
    TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw EFileError("Cannot open the settings file \"" + path.string() + "\": " + ErrnoText(errno));
    }
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) {
            return content;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw EFileError("Cannot read the settings file \"" + path.string() + "\": " + ErrnoText(errno));
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

void EnsureFolder(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    if (error) {
        throw EFileError("Cannot create the folder of the settings file \"" + file.string() +
                         "\": " + error.message());
    }
}

// The file a settings path names: a symbolic link's target (so that the link stays a link), else
// the path itself.
std::filesystem::path WrittenFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

// Settings may hold secrets, so the writer's own file is owner-only. Another user's file (root
// writing the service's) keeps its owner and its owner's and group's rights, never others', given to
// the new content before it takes the file's place, so that the service can read it at every moment.
// The rename makes the new content appear whole or not at all.
void ReplaceFile(const std::filesystem::path& settingsPath, std::string_view content)
{
    const std::filesystem::path path = WrittenFile(settingsPath);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    EnsureFolder(folder, path);
    std::string tempPath = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    TFileDescriptor file(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        throw EFileError("Cannot write the settings file \"" + path.string() + "\": " + ErrnoText(errno));
    }
    struct stat old
    {
    };
    const bool existed = ::stat(path.c_str(), &old) == 0;
    const bool kept = !existed || old.st_uid == ::geteuid() ||
                      (::fchown(file.Get(), old.st_uid, old.st_gid) == 0 &&
                       ::fchmod(file.Get(), old.st_mode & 0770) == 0);
    const bool written = kept && WriteAll(file.Get(), content) && ::fsync(file.Get()) == 0 &&
                         file.Close() == 0 && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!written) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        throw EFileError("Cannot write the settings file \"" + path.string() + "\": " + ErrnoText(error));
    }
}

} // namespace

std::optional<std::string> ReadSettingsFile(const std::filesystem::path& path)
{
    return ReadFileIfExists(path);
}

void ReplaceSettingsFile(const std::filesystem::path& path, std::string_view content)
{
    ReplaceFile(path, content);
}

double SafeIniStrToFloat(std::string_view text)
{
    text = TrimmedIniText(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

std::string SafeIniFloatToStr(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

TDBSafeMemIniFile::TDBSafeMemIniFile(std::filesystem::path fileName) : FFileName(std::move(fileName))
{
    if (!FFileName.empty()) {
        if (const auto content = ReadFileIfExists(FFileName)) {
            SetText(*content);
        }
    }
}

std::string TDBSafeMemIniFile::SourceName() const
{
    return FFileName.empty() ? std::string("settings text") : "\"" + FFileName.string() + "\"";
}

void TDBSafeMemIniFile::SetText(std::string_view text)
{
    std::vector<TSection> previous;
    std::swap(previous, FSections);
    try {
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        std::size_t lineNumber = 0;
        TSection* current = nullptr;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));
            ++lineNumber;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            line = TrimmedIniText(line);
            const auto malformed = [&](std::string_view reason) {
                return EConvertError("Invalid line " + std::to_string(lineNumber) + " in " + SourceName() +
                                     ": " + std::string(reason) + ".");
            };
            if (line.empty() || line.front() == ';') {
                continue;
            }
            if (line.front() == '[') {
                if (line.back() != ']') {
                    throw malformed("a section header must end with \"]\"");
                }
                current = &AddSection(TrimmedIniText(line.substr(1, line.size() - 2)));
                continue;
            }
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) {
                throw malformed("neither a [section] header nor a key=value line");
            }
            const std::string_view ident = TrimmedIniText(line.substr(0, equals));
            if (ident.empty()) {
                throw malformed("a value without a key name");
            }
            if (current == nullptr) {
                throw malformed("a key before the first [section] header");
            }
            if (FindByName(current->Values, ident, &TEntry::first) == nullptr) {
                std::string_view value = TrimmedIniText(line.substr(equals + 1));
                if (IsQuoted(value)) {
                    value = value.substr(1, value.size() - 2);
                }
                current->Values.emplace_back(ident, value);
            }
        }
    } catch (...) {
        FSections = std::move(previous);
        throw;
    }
}

std::string TDBSafeMemIniFile::GetText() const
{
    std::string text;
    for (const TSection& section : FSections) {
        if (!text.empty()) {
            text += '\n';
        }
        text += "[" + section.Name + "]\n";
        for (const auto& [ident, value] : section.Values) {
            text += ident + "=" + QuotedIfNeeded(value) + "\n";
        }
    }
    return text;
}

void TDBSafeMemIniFile::UpdateFile() const
{
    if (FFileName.empty()) {
        throw EFileError("The settings have no file to be written to.");
    }
    ReplaceFile(FFileName, GetText());
}

const std::string* TDBSafeMemIniFile::FindValue(std::string_view section, std::string_view ident) const
{
    const TSection* found = FindByName(FSections, section, &TSection::Name);
    const TEntry* entry = found != nullptr ? FindByName(found->Values, ident, &TEntry::first) : nullptr;
    return entry != nullptr ? &entry->second : nullptr;
}

TDBSafeMemIniFile::TSection& TDBSafeMemIniFile::AddSection(std::string_view name)
{
    if (TSection* found = FindByName(FSections, name, &TSection::Name)) {
        return *found;
    }
    return FSections.emplace_back(TSection{std::string(name), {}});
}

std::vector<std::string> TDBSafeMemIniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (const TSection& section : FSections) {
        names.push_back(section.Name);
    }
    return names;
}

std::vector<std::string> TDBSafeMemIniFile::ReadSection(std::string_view section) const
{
    std::vector<std::string> idents;
    if (const TSection* found = FindByName(FSections, section, &TSection::Name)) {
        for (const TEntry& entry : found->Values) {
            idents.push_back(entry.first);
        }
    }
    return idents;
}

bool TDBSafeMemIniFile::SectionExists(std::string_view section) const
{
    return FindByName(FSections, section, &TSection::Name) != nullptr;
}

bool TDBSafeMemIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    return FindValue(section, ident) != nullptr;
}

void TDBSafeMemIniFile::EraseSection(std::string_view section)
{
    std::erase_if(FSections, [&](const TSection& entry) { return SameName(entry.Name, section); });
}

void TDBSafeMemIniFile::DeleteKey(std::string_view section, std::string_view ident)
{
    if (TSection* found = FindByName(FSections, section, &TSection::Name)) {
        std::erase_if(found->Values, [&](const TEntry& entry) { return SameName(entry.first, ident); });
    }
}

std::string TDBSafeMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                          std::string_view def) const
{
    const std::string* value = FindValue(section, ident);
    return value != nullptr ? *value : std::string(def);
}

void TDBSafeMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    CheckSectionName(section);
    CheckIdent(ident);
    if (HasIniLineBreak(value)) {
        throw EConvertError("The value of the INI key \"" + std::string(ident) + "\" holds a line break.");
    }
    TSection& target = AddSection(section);
    if (TEntry* found = FindByName(target.Values, ident, &TEntry::first)) {
        found->second = value;
    } else {
        target.Values.emplace_back(ident, value);
    }
}

std::int32_t TDBSafeMemIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                            std::int32_t def) const
{
    const std::string* value = FindValue(section, ident);
    if (value == nullptr) {
        return def;
    }
    const std::string_view text = TrimmedIniText(*value);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? number : def;
}

void TDBSafeMemIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value)
{
    WriteString(section, ident, std::to_string(value));
}

bool TDBSafeMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const
{
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TDBSafeMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

double TDBSafeMemIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const
{
    const std::string* value = FindValue(section, ident);
    if (value == nullptr || TrimmedIniText(*value).empty()) {
        return def;
    }
    return SafeIniStrToFloat(*value);
}

void TDBSafeMemIniFile::WriteFloat(std::string_view section, std::string_view ident, double value)
{
    WriteString(section, ident, SafeIniFloatToStr(value));
}

} // namespace Velmocommons
