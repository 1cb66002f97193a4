/*
 * Splits a free address text into its non-blank lines and spreads them over two child elements of
 * at most LineLength characters each. SetAddressText finds both children before it changes either,
 * so a missing one throws with the address untouched. The lines are views into one local copy of
 * the text, and the helpers build new strings only for joining and cutting.
 */
#include "shared/statutory/fa3/binding/KsefFaAddress.h"

#include "shared/xmlschema/values/XsdValue.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace KsefFa_v3_0 {

namespace {

std::string_view Trimmed(std::string_view text)
{
    // The cast matters where char is signed: the bytes of a letter such as "ł" would be negative
    // there and pass for blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The byte offset after the first count characters of UTF-8 text (its size when shorter).
std::size_t CharactersEnd(std::string_view text, std::size_t count)
{
    std::size_t offset = 0;
    for (std::size_t n = 0; n < count && offset < text.size(); ++n) {
        ++offset;
        // Bytes of the form 10xxxxxx continue a character. For "łx" and a count of 1 the offset
        // steps to 1, then over the second byte of "ł" to 2.
        while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
            ++offset;
    }
    return offset;
}

std::string Cut(std::string_view text)
{
    return std::string(text.substr(0, CharactersEnd(text, TKsefFaAddress::LineLength)));
}

// Joins the lines from first up to, but not including, last.
std::string Joined(const std::vector<std::string_view>& lines, std::size_t first, std::size_t last)
{
    std::string joined;
    for (std::size_t i = first; i < last; ++i) {
        if (i != first)
            joined += ' ';
        joined += lines[i];
    }
    return joined;
}

Xsd::TXsdElement& ChildNamed(const Xsd::TXsdElement& parent, std::string_view name)
{
    for (const auto& child : parent.Children)
        if (child->Name == name)
            return static_cast<Xsd::TXsdElement&>(*child);
    throw std::logic_error("The address has no element " + std::string(name) + ".");
}

} // namespace

void TKsefFaAddress::SetAddressText(std::string_view text)
{
    Xsd::TXsdElement& first = ChildNamed(*this, "AdresL1");
    Xsd::TXsdElement& second = ChildNamed(*this, "AdresL2");
    // Owns the bytes that the views in lines point into, so it must stay unchanged while they are
    // used.
    std::string unified(Trimmed(text));
    std::vector<std::string_view> lines;
    std::string_view rest(unified);
    while (!rest.empty() || lines.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        if (!Trimmed(line).empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        // CR LF counts as one break. In "a\r\r\n\nb" the breaks are CR, CR LF and LF, and the two
        // blank lines between them are dropped above.
        rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    std::string line1;
    std::string line2;
    switch (lines.size()) {
    case 0:
        break;
    case 1:
    case 2:
        line1 = Cut(lines[0]);
        line2 = lines.size() == 2 ? Cut(lines[1]) : std::string();
        break;
    case 3:
    case 4:
        line1 = Cut(Joined(lines, 0, 2));
        line2 = Cut(Joined(lines, 2, lines.size()));
        break;
    // Only here does text beyond the first 512 characters move on to the second line; in the other
    // cases Cut drops it.
    default: {
        const std::string all(Trimmed(Joined(lines, 0, lines.size())));
        const std::size_t split = CharactersEnd(all, LineLength);
        line1 = all.substr(0, split);
        line2 = Cut(std::string_view(all).substr(split));
        break;
    }
    }
    first.Value->SetText(line1);
    if (line2.empty())
        second.Omitted = true;
    else
        second.Value->SetText(line2);
}

} // namespace KsefFa_v3_0
