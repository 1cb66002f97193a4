/*
 * Builds temporary file paths, cleans and splits file names, creates folder chains, lists folder
 * entries by mask and reads file sizes on a POSIX system. Failures take two forms: the temporary
 * path and the size throw EFileError with the system's reason, while folder creation answers false
 * and listing leaves an empty list. The functions keep no state between calls; what they share is
 * the small helpers for errno text, trimming and attribute bits.
 */
#include "shared/foundation/files/FileUtils.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/text/Utf8.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <system_error>

namespace Velmocommons {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view InvalidFileNameChars = "<>*?\\/:\"|";

// Reads errno at the moment of the call, so it has to run before any other system call can
// overwrite the value.
std::string ErrnoText()
{
    return std::generic_category().message(errno);
}

std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For "  ab " first is 2 and the last non-space is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Takes the mode bits as they stand, not the rights of the running process. The name must not be
// empty, because front() is read.
int EntryAttributes(const std::string& name, const struct stat& st)
{
    int attributes = S_ISDIR(st.st_mode) ? faDirectory : faArchive;
    if ((st.st_mode & S_IWUSR) == 0)
        attributes |= faReadOnly;
    if (name.front() == '.' && name != "." && name != "..")
        attributes |= faHidden;
    return attributes;
}

struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

std::string GetTempFileNameWithPrefix(std::string_view prefix, unsigned unique)
{
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error)
        throw EFileError("The temporary folder cannot be used: " + error.message() + ".");
    // Cleaning keeps a slash in the prefix from leading into another folder: "a/bcd" is cut to
    // "a/b" and becomes "a_b".
    const std::string start = SanitizedFileName(Utf8Truncate(prefix, 3));

    if (unique != 0) {
        char digits[8];
        // The mask leaves at most four hexadecimal digits, so the buffer is large enough: 0x1ABCD
        // gives "ABCD". to_chars writes lower case, hence the loop below.
        char* end = std::to_chars(digits, digits + sizeof digits, unique & 0xFFFFu, 16).ptr;
        std::string number(digits, end);
        for (char& c : number)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return (folder / (start + number + ".tmp")).string();
    }

    std::string path = (folder / (start + "XXXXXX.tmp")).string();
    // mkstemps overwrites the six X in path itself; 4 is the length of ".tmp", which must stay
    // behind them.
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0)
        throw EFileError("A temporary file cannot be created in " + folder.string() + ": " + ErrnoText() +
                         ".");
    // Only the descriptor is given up. The empty file stays and keeps the name taken, and removing
    // it is left to the caller.
    close(fd);
    return path;
}

int ReplaceInvalidFileNameChars(std::string& text)
{
    // All of them are ASCII, so no UTF-8 sequence is touched.
    for (char& c : text)
        if (InvalidFileNameChars.find(c) != std::string_view::npos)
            c = '_';
    return static_cast<int>(Utf8Length(text));
}

std::string SanitizedFileName(std::string_view text)
{
    std::string result(text);
    ReplaceInvalidFileNameChars(result);
    return result;
}

std::string ExtractFileBaseName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Without a dot rfind gives npos and the whole name stays; "/x/a.tar.gz" gives "a.tar".
    return std::string(name.substr(0, name.rfind('.')));
}

bool ForceDirectoryPath(std::string_view path)
{
    // A relative path would depend on the working folder.
    if (path.empty() || path.front() != '/')
        return false;
    std::vector<std::string> parts;
    SplitText(U'/', path.substr(1), parts);
    fs::path current = "/";
    for (const std::string& part : parts) {
        const std::string_view name = TrimSpaces(part);
        if (name.empty())
            continue;
        current /= name;
        std::error_code error;
        // A folder that already exists is no error, so repeating a call succeeds; the check below
        // also refuses a path where something other than a folder stands.
        fs::create_directory(current, error);
        if (error || !fs::is_directory(current, error))
            return false;
    }
    return true;
}

void ListFiles(std::vector<std::string>& list, std::string_view mask, int attributes)
{
    list.clear();
    const fs::path maskPath{std::string(mask)};
    std::string pattern = maskPath.filename().string();
    // fnmatch would insist on a real dot and miss names such as "README".
    if (pattern == "*.*")
        pattern = "*";
    const fs::path folder = maskPath.has_parent_path() ? maskPath.parent_path() : fs::path(".");
    // Entries with these bits are left out unless asked for, as the Windows search does.
    const int excluded = (faHidden | faDirectory) & ~attributes;

    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        // Without FNM_PERIOD "*" also matches a leading dot, so hidden names are decided by the
        // attributes below. FNM_NOESCAPE makes a backslash an ordinary character.
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE | FNM_CASEFOLD) != 0)
            continue;
        struct stat st;
        const std::string full = (folder / name).string();
        // A link that leads nowhere is still listed, as what it is itself.
        if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0)
            continue;
        const int found = EntryAttributes(name, st);
        // Asked for faDirectory alone, ".git" has 0x12 and falls to the excluded hidden bit, while
        // "." and ".." carry only directory bits and are listed.
        if ((found & attributes) != 0 && (found & excluded) == 0)
            list.push_back(name);
    }
}

std::int64_t FileSizeOf(std::string_view path)
{
    const std::string name(path);
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EFileError("The file " + name + " cannot be opened: " + ErrnoText() + ".");
    struct stat st;
    const bool read = fstat(fd, &st) == 0;
    // Taken before close, which may change errno. A folder can be opened for reading, so it gets
    // as far as the S_ISREG test and is refused there.
    const std::string reason = read ? "it is no file" : ErrnoText();
    close(fd);
    if (!read || !S_ISREG(st.st_mode))
        throw EFileError("The file " + name + " cannot be opened: " + reason + ".");
    return static_cast<std::int64_t>(st.st_size);
}

} // namespace Velmocommons
