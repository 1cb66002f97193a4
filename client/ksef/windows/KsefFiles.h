#pragma once

#include <string>

// Saving what the KSeF windows save (XML, reports, receipts): the exact bytes under a temporary
// name beside the target, then renamed over it, so that a failed write leaves no half file.
namespace Ksefwindows {

// False with the reason in error.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error);

} // namespace Ksefwindows
