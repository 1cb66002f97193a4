#pragma once

// The pattern facet of a value. Every value of a generated type gets its type's pattern, and a large
// tree has tens of thousands of values of a few types: each distinct text is kept once for the whole
// process (patterns are the schemas' few fixed texts) and a value holds one word. Reads as the
// text; empty until set.

#include <string>
#include <string_view>

namespace Xsd {

class TXsdPatternText
{
public:
    TXsdPatternText() = default;
    TXsdPatternText(const TXsdPatternText&) = delete;
    TXsdPatternText& operator=(const TXsdPatternText&) = delete;

    TXsdPatternText& operator=(std::string_view text);

    const std::string& Text() const { return *m_text; }
    operator const std::string&() const { return *m_text; }
    bool empty() const { return m_text->empty(); }

private:
    static const std::string& None();

    const std::string* m_text = &None();
};

} // namespace Xsd
