#pragma once

#include <filesystem>
#include <string>

namespace Ksefvisualizer {

// The file URL of an absolute path: every byte but the unreserved characters and "/" percent-encoded,
// so that "#", "%", "?" or blanks in a folder name stay part of the path.
std::string FileUrlOf(const std::filesystem::path& path);

} // namespace Ksefvisualizer
