/*
 * Converts between the file form of a language shell and its sections and values. ParseShellText
 * takes one line at a time off the front of the text, checks it, and either opens a section or
 * adds a value to the section opened last, so order and repeated names survive. The first bad line
 * ends the reading with an exception, and no sections come back. WriteShellText goes the other way
 * and checks neither names nor texts.
 */
#include "shared/foundation/translation/ShellFormat.h"

#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/translation/ShellText.h"

#include <algorithm>
#include <utility>

namespace Velmocommons {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view IncludeKey = "$include";

bool IsNameChar(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Takes the first line off text; a line ends at CR LF, LF or CR.
std::string_view TakeLine(std::string_view& text) noexcept
{
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        return std::exchange(text, {});
    }
    const std::string_view line = text.substr(0, end);
    // For "a\r\nb" the end is 1 and three characters go, leaving "b". Taken as two breaks, the
    // pair would count an extra empty line and shift the line numbers in error messages.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

[[noreturn]] void Fail(std::string_view source, int lineNumber, std::string_view reason)
{
    throw EShellFormatError("Language shell \"" + std::string(source) + "\", line " +
                            std::to_string(lineNumber) + ": " + std::string(reason) + ".");
}

} // namespace

bool IsShellSectionName(std::string_view name) noexcept
{
    return !name.empty() && std::all_of(name.begin(), name.end(), IsNameChar);
}

bool IsShellKey(std::string_view key) noexcept
{
    return IsShellSectionName(key) || key == IncludeKey;
}

std::vector<TShellSection> ParseShellText(std::string_view text, std::string_view source)
{
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    std::vector<TShellSection> sections;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view line = TakeLine(text);
        if (!IsValidUtf8(line)) {
            Fail(source, lineNumber, "the line is not UTF-8 text");
        }
        const std::string_view content = TrimShellBlanks(line);
        if (content.empty() || content.front() == ';') {
            continue;
        }
        if (content.front() == '[') {
            // Content that starts with "[" and ends with "]" has at least two characters, so the
            // size less 2 cannot wrap. A missing "]" gives an empty name, which the check below
            // refuses just like "[]".
            const std::string_view name =
                content.back() == ']' ? TrimShellBlanks(content.substr(1, content.size() - 2)) : "";
            if (!IsShellSectionName(name)) {
                Fail(source, lineNumber,
                     "a section line is a name of letters, digits and \"_\" in \"[\" and \"]\"");
            }
            sections.push_back({std::string(name), {}});
            continue;
        }
        // Splits the untrimmed line at its first "=", since blanks around a text belong to it: "
        // Key = a=b " gives the key "Key" and the text " a=b ".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Fail(source, lineNumber, "expected \"[section]\", \"key=text\" or a comment starting with \";\"");
        }
        const std::string_view key = TrimShellBlanks(line.substr(0, equals));
        if (!IsShellKey(key)) {
            Fail(source, lineNumber, "the key \"" + std::string(key) + "\" is not letters, digits and \"_\"");
        }
        if (sections.empty()) {
            Fail(source, lineNumber, "the value \"" + std::string(key) + "\" comes before the first section");
        }
        sections.back().Values.push_back({std::string(key), RawToShellText(line.substr(equals + 1))});
    }
    return sections;
}

std::string WriteShellText(std::span<const TShellSection> sections)
{
    std::string text(ByteOrderMark);
    for (const TShellSection& section : sections) {
        // Text beyond the mark means a section was already written, so the first one gets no blank
        // line before it.
        if (text.size() > ByteOrderMark.size()) {
            text += "\r\n";
        }
        text += '[' + section.Name + "]\r\n";
        for (const TShellValue& value : section.Values) {
            text += value.Key + '=' + ShellTextToRaw(value.Text) + "\r\n";
        }
    }
    return text;
}

} // namespace Velmocommons
