#pragma once

// The look-ups by product name (extended actions 22 and 30). The client sends the names in the field
// "productnames": Base64 of UTF-8 text, one name per line, lines ended by CR LF or CR (a lone LF
// belongs to the name). Each name is trimmed and put in Unicode lower case, ready to compare with
// LOWER(tb_products.name); an empty line gives an empty name, a break at the very end no further
// name. The reply has exactly one line per name, so that line i answers name i (one empty line when
// there are no names). Threads: the request's.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {
class TSQLiteSelectRow;
}

namespace Gxserver {

class TGxRequest;

// None when the value is not Base64.
std::optional<std::vector<std::string>> DecodeProductNames(std::string_view base64);
// The names of the request; none once error 7 is replied (the field is missing or not Base64).
std::optional<std::vector<std::string>> RequestedProductNames(TGxRequest& request);

// The reply line of a name from the first row its statement found; from nullptr when the name is
// empty or nothing was found.
using TNameLineMaker = std::function<std::string(const Velmoserver::TSQLiteSelectRow* row)>;

// Runs sql, with the name bound to ?1, for each non-empty name and replies the lines; a failing
// statement replies error 5 and nothing else.
void ReplyNameLookup(TGxRequest& request, const std::vector<std::string>& names, const std::string& sql,
                     const TNameLineMaker& lineOf);

} // namespace Gxserver
