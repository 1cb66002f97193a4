#pragma once

#include <string>

class QWidget;

// Saving what the KSeF windows save (XML, reports, receipts): the exact bytes under a temporary
// name beside the target, then renamed over it, so that a failed write leaves no half file; and
// reading the documents they open.
namespace Ksefwindows {

// The save dialog ("SaveFileDialog", asking before it overwrites) proposing proposedName; filter
// in Qt's form, suffix added to a name without one. Empty when cancelled.
std::string AskSaveFileName(QWidget* parent, const std::string& proposedName, const char* filter,
                            const char* suffix);

// The open dialog ("OpenFileDialog") of an existing file; filter in Qt's form. Empty when cancelled.
std::string AskOpenFileName(QWidget* parent, const char* filter);

// False with the reason in error.
bool ReadFileWhole(const std::string& path, std::string& bytes, std::string& error);
// False with the reason in error.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error);

} // namespace Ksefwindows
