/*
 * Escapes text in one pass, switching between whole runs of plain ASCII and single decoded
 * characters. StrForRender is only a fresh buffer around AppendForRender, so the rules live in one
 * place.
 */
#include "shared/printouts/markup/StrForRender.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/Utf8.h"

namespace Docoutput {

namespace {

bool IsXmlChar(char32_t c)
{
    return c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// Printable ASCII that no rule changes.
bool IsPlain(char c)
{
    // Bytes from 0x80 up fail this test whether char is signed (negative) or unsigned (above
    // 0x7E), so multi-byte sequences go to the decoder.
    return c >= 0x20 && c <= 0x7E && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

} // namespace

// The text must not be a view into out, because appending may reallocate that buffer.
void AppendForRender(std::string& out, std::string_view text)
{
    // With no NUL, find gives npos and the whole text is kept.
    text = text.substr(0, text.find('\0'));
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of plain ASCII (most texts of a document: numbers, codes, dates) are copied whole.
        std::size_t plainEnd = pos;
        while (plainEnd < text.size() && IsPlain(text[plainEnd]))
            ++plainEnd;
        out.append(text.substr(pos, plainEnd - pos));
        pos = plainEnd;
        if (pos == text.size())
            break;
        const Velmocommons::Utf8CodePoint cp = Velmocommons::DecodeUtf8(text, pos);
        if (!cp.valid)
            Velmocommons::AppendUtf8(out, Velmocommons::Utf8ReplacementChar);
        else if (!IsXmlChar(cp.value))
            out += ' ';
        else if (cp.length == 1)
            out += Velmocommons::FilterEntitiesIn(text.substr(pos, 1));
        else
            out.append(text.substr(pos, cp.length));
        // Relies on a length of at least 1 for invalid input too; a zero would loop forever.
        pos += cp.length;
    }
}

std::string StrForRender(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendForRender(out, text);
    return out;
}

} // namespace Docoutput
