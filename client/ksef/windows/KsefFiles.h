#pragma once

#include <string>

class QWidget;

// Saving what the KSeF windows save (XML, reports, receipts): the exact bytes under a temporary
// name beside the target, then renamed over it, so that a failed write leaves no half file.
namespace Ksefwindows {

// The save dialog ("SaveFileDialog", asking before it overwrites) proposing proposedName; filter
// in Qt's form, suffix added to a name without one. Empty when cancelled.
std::string AskSaveFileName(QWidget* parent, const std::string& proposedName, const char* filter,
                            const char* suffix);

// False with the reason in error.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error);

} // namespace Ksefwindows
