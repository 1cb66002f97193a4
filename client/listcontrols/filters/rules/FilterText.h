#pragma once

#include <QStringView>

#include <string>
#include <string_view>

// Texts as the row test compares them: lower-case Unicode code points (Polish letters included),
// written into buffers that keep their capacity, so that testing a row allocates nothing once the
// buffers have grown. GUI thread or any one thread per buffer.
namespace Listcontrols {

// out = the lower-case code points of a UTF-8 text; an invalid byte stays one code point.
void LowerInto(std::u32string& out, std::string_view utf8);
void LowerInto(std::u32string& out, QStringView text);

// Nothing but white space (an empty text too).
bool IsBlank(std::u32string_view text);

// How a lower-case value V is looked for in a lower-case cell T: 0 V occurs in T (an empty V occurs
// nowhere), 1 T starts with V, 2 T ends with V, 3 one line of T (lines split at CR LF) equals V.
// Any other mode matches nothing.
bool MatchesByMode(std::u32string_view cell, std::u32string_view value, int mode);

} // namespace Listcontrols
