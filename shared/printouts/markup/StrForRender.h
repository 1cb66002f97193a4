#pragma once

#include <string>
#include <string_view>

namespace Docoutput {

// Escapes a text of data or of a translation for the renderer markup (and for the XHTML and
// SpreadsheetML of list exports): & < > " ' become entities, tab, line feed and carriage return
// character references (so that multi-line texts survive in content and attributes alike).
// The result is valid UTF-8: a byte that is not part of a well-formed sequence becomes U+FFFD, and a
// character that no XML document may hold in any form (the other C0 controls, U+FFFE, U+FFFF)
// becomes a blank, so that one stray byte from data never spoils a whole document. The text ends
// at a NUL. Pure; any thread.
std::string StrForRender(std::string_view text);
// The same text appended to out, for writers that build a line in one buffer.
void AppendForRender(std::string& out, std::string_view text);

// Texts are UTF-8 throughout, so the wide and the 8-bit forms are the same operation.
inline std::string StrForRenderW(std::string_view text)
{
    return StrForRender(text);
}
inline std::string StrForRenderA(std::string_view text)
{
    return StrForRender(text);
}

} // namespace Docoutput
