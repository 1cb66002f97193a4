#include "shared/xmlschema/tree/XmlLineList.h"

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
