#pragma once

// The lines a schema-bound tree writes: UTF-8 text, every line ended by CR LF, kept as one buffer so
// that a large document costs one growing string instead of a string per line. Not thread-safe.

#include <string>
#include <string_view>
#include <vector>

namespace Xsd {

class TXmlLineList
{
public:
    // Adds a piece to the line being built; EndLine closes it.
    void Append(std::string_view piece) { m_text.append(piece); }
    void EndLine();
    void Add(std::string_view line);
    // The line "<name>text</name>" in one piece: most lines of a document are such leaves.
    void AddElement(std::string_view name, std::string_view text);

    int Count() const { return m_count; }
    std::vector<std::string> Lines() const;
    // Every line followed by CR LF: the stored form of the document.
    const std::string& Text() const { return m_text; }
    // The text handed over without a copy (a large document's is tens of megabytes); the list is
    // left empty.
    std::string TakeText();

private:
    std::string m_text;
    int m_count = 0;
};

} // namespace Xsd
