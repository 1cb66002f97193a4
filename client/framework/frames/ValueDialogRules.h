#pragma once

#include <string>
#include <string_view>

// What the one-line value dialog and the save-file dialog decide, free of widgets: the value
// without the blanks around it, when the confirming button is enabled, and a file filter in the
// "text|patterns|text|patterns" form turned into the file dialog's "text (patterns);;..." form.
// UTF-8 in and out.
namespace Velmocommons {

// Without leading and trailing blanks and control characters; letters are never cut.
std::string TrimmedValue(std::string_view text);
// Confirming is allowed for a value that is not blank, or for any when empty values are allowed.
bool ValueAccepted(std::string_view text, bool allowEmpty);
// An odd last part (a text without patterns) is dropped; empty for an empty filter.
std::string FileDialogFilter(std::string_view filter);

} // namespace Velmocommons
