#include "shared/xmlschema/tree/XmlLineList.h"

#include <cstring>
#include <utility>

namespace Xsd {

void TXmlLineList::EndLine()
{
    m_text.append("\r\n");
    ++m_count;
}

void TXmlLineList::Add(std::string_view line)
{
    Append(line);
    EndLine();
}

void TXmlLineList::AddElement(std::string_view name, std::string_view text)
{
    const std::size_t at = m_text.size();
    m_text.resize(at + 2 * name.size() + text.size() + 7);
    char* out = m_text.data() + at;
    // The marks go in a character at a time: a copy of one or two characters costs more.
    const auto put = [&out](std::string_view piece) {
        std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    };
    *out++ = '<';
    put(name);
    *out++ = '>';
    put(text);
    *out++ = '<';
    *out++ = '/';
    put(name);
    *out++ = '>';
    *out++ = '\r';
    *out++ = '\n';
    ++m_count;
}

std::string TXmlLineList::TakeText()
{
    m_count = 0;
    return std::exchange(m_text, {});
}

std::vector<std::string> TXmlLineList::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(m_count));
    std::size_t start = 0;
    for (std::size_t end = m_text.find("\r\n"); end != std::string::npos; end = m_text.find("\r\n", start)) {
        lines.emplace_back(m_text, start, end - start);
        start = end + 2;
    }
    return lines;
}

} // namespace Xsd
