#pragma once

// The product names a client sends with the look-ups by name (field "productnames"): Base64 of UTF-8
// text, one name per line, lines ended by CR LF or CR (a lone LF belongs to the name). Each name comes
// back trimmed and in Unicode lower case, ready to compare with LOWER(tb_products.name); an empty
// line gives an empty name, a break at the very end no further name.
// Threads: the request's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gxserver {

class TGxServerThread;

// None when the value is not Base64.
std::optional<std::vector<std::string>> DecodeProductNames(std::string_view base64);

// The reply of a look-up: exactly one line per name, so that line i answers name i; one empty line
// when there are no names.
void ReplyNameLines(TGxServerThread& request, std::vector<std::string> lines);

} // namespace Gxserver
