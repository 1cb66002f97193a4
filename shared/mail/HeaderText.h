#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of header texts that the MIME reader and the recipient field share.
namespace Mail {

// Without the blanks at both ends.
std::string_view Trimmed(std::string_view text);
// The trimmed text without its enclosing double quotes and with their escapes undone; as it is when
// it is not quoted.
std::string Unquoted(std::string_view value);
// The text cut at every one of the separators that stands outside quotes and angle brackets; the
// pieces keep their quotes and escapes.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, std::string_view separators);

} // namespace Mail
