#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Gxserver {

// The characters of the longest document number: what the e-invoice structure takes.
inline constexpr std::size_t MaxDocumentNumberLength = 256;

// A document number as it is checked for duplicates and stored: without leading and trailing blanks
// (ASCII white space and the Unicode space separators), so that " AN/1" is "AN/1", and in its
// compatibility form (NFKC), so that "ＦＡ/７" is "FA/7". None when it holds what no reader can see or
// tell apart — control characters, invisible format characters (zero-width spaces and joiners,
// direction marks, the byte order mark, the soft hyphen, every code point shown as nothing), a
// character outside ASCII that is no letter (look-alike digits, slashes, dashes, blanks, symbols),
// letters of two scripts in one word — is longer than MaxDocumentNumberLength, or is no UTF-8 text.
// Pure: any thread.
std::optional<std::string> CleanDocumentNumber(std::string_view number);

} // namespace Gxserver
