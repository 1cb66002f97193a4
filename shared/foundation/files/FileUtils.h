#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {

// Attribute bits of the entries that ListFiles reports.
enum TFileAttribute : int {
    faReadOnly = 0x01, // the owner may not write it
    faHidden = 0x02,   // the name starts with "." ("." and ".." themselves excepted)
    faDirectory = 0x10,
    faArchive = 0x20, // anything that is no directory
    faAnyFile = faReadOnly | faHidden | faDirectory | faArchive,
};

// The path of a file in the system's temporary folder (TMPDIR, else /tmp), named by the first three
// characters of the prefix, then a hexadecimal number, then ".tmp". With unique 0 the number is
// chosen so that the file is new, and the file is created empty, owner-only; otherwise the low 16
// bits of unique make the number and nothing is created. EFileError when the file cannot be created.
std::string GetTempFileNameWithPrefix(std::string_view prefix, unsigned unique);

// Each of < > * ? \ / : " | becomes "_". Returns the length in characters.
int ReplaceInvalidFileNameChars(std::string& text);
std::string SanitizedFileName(std::string_view text);

// The file name without folder and without its last extension (".bashrc" gives the empty text).
std::string ExtractFileBaseName(std::string_view path);

// Creates every missing folder of an absolute path, level by level; parts are trimmed of spaces and
// empty parts skipped. False for a relative path, or when a folder cannot be created (the folders
// made before it stay).
bool ForceDirectoryPath(std::string_view path);

// Replaces list with the names, without folder, of the entries of the mask's folder whose names
// match the mask's last part and whose attributes share a bit with attributes. Hidden entries and
// directories come only when their bit is asked for. Matching is as on Windows: "*" and "?",
// without regard to case, and "*.*" matches every name. A folder that cannot be read gives an
// empty list.
void ListFiles(std::vector<std::string>& list, std::string_view mask, int attributes);

// Size in bytes of a file opened for reading. EFileError when it cannot be opened or is no file.
std::int64_t FileSizeOf(std::string_view path);

} // namespace Velmocommons
