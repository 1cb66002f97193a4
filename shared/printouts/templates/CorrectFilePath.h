#pragma once

#include <string>
#include <string_view>

namespace Docoutput {

// Finds an image file that a stored template names on another drive: when the path is not empty and
// names no file, the same path with its first character (the drive letter) replaced by the first
// character of the program's path is taken if a file exists there. Otherwise the path stays.
// The program's path is the running executable's (empty when it cannot be found).
void CorrectFilePath(std::string& path);
void CorrectFilePath(std::string& path, std::string_view programPath);

} // namespace Docoutput
