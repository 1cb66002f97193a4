/*
 * Every reader here works on a position in one string_view: it returns the position just past what
 * it took, or nothing, and the caller goes on from there. SkipValueAt and SkipContainer call each
 * other to walk nested values and pass a depth along, while SkipValue starts that walk at depth 0.
 * ReadDictionary and ParseReferenceArray use SkipValue to find where an item ends and then cut out
 * its raw text. WriteDictionary joins such raw texts again without escaping, so keys and values
 * must already be valid PDF syntax. No state is kept between calls.
 */
#include "client/render/signing/PdfSyntax.h"

#include "shared/foundation/text/StrConv.h"

#include <charconv>
#include <cstdio>

namespace Docoutput::Pdf {

namespace {

// Nested dictionaries and arrays deeper than this are refused rather than followed.
constexpr int MaxDepth = 64;

// pos must be at the opening parenthesis. Balanced inner parentheses belong to the string: in
// "(a(b)c)" the count goes 1, 2, 1, 0 and the result is 7. A string that never gets back to 0
// gives none.
std::optional<std::size_t> SkipLiteralString(std::string_view text, std::size_t pos)
{
    int open = 0;
    for (std::size_t i = pos; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // The character after a backslash is passed over uncounted, so "\)" does not close the
            // string.
            ++i;
        } else if (c == '(') {
            ++open;
        } else if (c == ')' && --open == 0) {
            return i + 1;
        }
    }
    return std::nullopt;
}

// Returns pos itself when a delimiter, white space or the end comes at once, so callers can get an
// empty token.
std::size_t SkipRegular(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && !IsWhite(text[pos]) && !IsDelimiter(text[pos])) {
        ++pos;
    }
    return pos;
}

// An empty token is no number; without this test the empty token before a delimiter would pass.
// Signs and points are refused, but length is not limited.
bool IsUnsigned(std::string_view token)
{
    if (token.empty()) {
        return false;
    }
    for (const char c : token) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Stricter than IsUnsigned: a run of digits too large for unsigned gives none instead of a wrapped
// number. Leading zeros are accepted, so "007" gives 7.
std::optional<unsigned> ToUnsigned(std::string_view token)
{
    unsigned value = 0;
    if (!IsUnsigned(token)) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) {
        return std::nullopt;
    }
    return value;
}

// Declared ahead because SkipContainer and SkipValueAt call each other.
std::optional<std::size_t> SkipValueAt(std::string_view text, std::size_t pos, int depth);

// pos is already past the opening bracket. The content is taken as a plain run of values up to
// close, so the keys and values of a nested dictionary are not paired here.
std::optional<std::size_t> SkipContainer(std::string_view text, std::size_t pos, std::string_view close,
                                         int depth)
{
    // The outermost container has depth 0 and each nested one adds 1, so depth 64 is still read
    // and depth 65 makes the whole value fail. This bounds the recursion on the stack.
    if (depth > MaxDepth) {
        return std::nullopt;
    }
    for (;;) {
        pos = SkipWhite(text, pos);
        if (pos >= text.size()) {
            return std::nullopt;
        }
        // close is looked for only between values, so a "]" or ">>" inside a string is never
        // mistaken for the end.
        if (text.substr(pos, close.size()) == close) {
            return pos + close.size();
        }
        const std::optional<std::size_t> next = SkipValueAt(text, pos, depth + 1);
        if (!next) {
            return std::nullopt;
        }
        pos = *next;
    }
}

std::optional<std::size_t> SkipValueAt(std::string_view text, std::size_t pos, int depth)
{
    pos = SkipWhite(text, pos);
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const char c = text[pos];
    // Tested before the single "<" below, which would otherwise read a dictionary as a hexadecimal
    // string.
    if (text.substr(pos, 2) == "<<") {
        return SkipContainer(text, pos + 2, ">>", depth);
    }
    if (c == '[') {
        return SkipContainer(text, pos + 1, "]", depth);
    }
    if (c == '(') {
        return SkipLiteralString(text, pos);
    }
    // The digits of a hexadecimal string are not checked; it ends at the first ">".
    if (c == '<') {
        const std::size_t close = text.find('>', pos);
        return close == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(close + 1);
    }
    if (c == '/') {
        return SkipRegular(text, pos + 1);
    }
    // A closing bracket or brace where a value should start, such as the "]" in "<</A ]>>", makes
    // the value fail. It also means that the token read below has at least one character, so
    // SkipContainer moves forward on each turn.
    if (IsDelimiter(c)) {
        return std::nullopt;
    }
    // In "12 0 R" the result is the position after R. In "12 0 5" the third token is not R, so
    // only "12" is taken and the next call starts at "0".
    const std::size_t end = SkipRegular(text, pos);
    // "n g R" is one value: look past the two tokens that would make it a reference.
    if (IsUnsigned(text.substr(pos, end - pos))) {
        const std::size_t genStart = SkipWhite(text, end);
        const std::size_t genEnd = SkipRegular(text, genStart);
        const std::size_t rStart = SkipWhite(text, genEnd);
        const std::size_t rEnd = SkipRegular(text, rStart);
        if (genStart != end && IsUnsigned(text.substr(genStart, genEnd - genStart)) &&
            text.substr(rStart, rEnd - rStart) == "R") {
            return rEnd;
        }
    }
    return end;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// NUL counts as white space, so a zero byte in the text separates tokens and does not end the
// text.
bool IsWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c)
{
    switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}': case '/': case '%':
        return true;
    default:
        return false;
    }
}

std::size_t SkipWhite(std::string_view text, std::size_t pos)
{
    while (pos < text.size()) {
        if (IsWhite(text[pos])) {
            ++pos;
        } else if (text[pos] == '%') {
            // The line end is left for the outer loop, which takes it as white space; a comment on
            // the last line may run to the end of the text.
            while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') {
                ++pos;
            }
        } else {
            break;
        }
    }
    return pos;
}

std::optional<std::size_t> SkipValue(std::string_view text, std::size_t pos)
{
    return SkipValueAt(text, pos, 0);
}

// pos must not lie beyond the end of the text, since substr throws there. end is written only on
// success.
std::optional<std::vector<TDictEntry>> ReadDictionary(std::string_view text, std::size_t pos, std::size_t* end)
{
    pos = SkipWhite(text, pos);
    if (text.substr(pos, 2) != "<<") {
        return std::nullopt;
    }
    pos += 2;
    std::vector<TDictEntry> entries;
    for (;;) {
        pos = SkipWhite(text, pos);
        if (pos >= text.size()) {
            return std::nullopt;
        }
        if (text.substr(pos, 2) == ">>") {
            if (end != nullptr) {
                *end = pos + 2;
            }
            return entries;
        }
        // A key must follow the previous value. In "/A 1 2" the 2 stands where a key is due, and
        // the whole dictionary is refused.
        if (text[pos] != '/') {
            return std::nullopt;
        }
        const std::size_t keyEnd = SkipRegular(text, pos + 1);
        const std::optional<std::size_t> valueEnd = SkipValue(text, keyEnd);
        if (!valueEnd) {
            return std::nullopt;
        }
        // Entries keep the order of the text and repeated keys are all kept; FindEntry then gives
        // the first of them.
        entries.push_back({std::string(text.substr(pos + 1, keyEnd - pos - 1)),
                           std::string(Trimmed(text.substr(keyEnd, *valueEnd - keyEnd)))});
        pos = *valueEnd;
    }
}

// The pointer points into entries, so it holds only until that vector changes or goes away. Null
// means the key is absent; letter case counts.
const TDictEntry* FindEntry(const std::vector<TDictEntry>& entries, std::string_view key)
{
    for (const TDictEntry& entry : entries) {
        if (entry.Key == key) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<TReference> ParseReference(std::string_view value)
{
    value = Trimmed(value);
    const std::size_t numberEnd = SkipRegular(value, 0);
    const std::size_t genStart = SkipWhite(value, numberEnd);
    const std::size_t genEnd = SkipRegular(value, genStart);
    const std::size_t rStart = SkipWhite(value, genEnd);
    const std::optional<unsigned> number = ToUnsigned(value.substr(0, numberEnd));
    const std::optional<unsigned> generation = ToUnsigned(value.substr(genStart, genEnd - genStart));
    // The rest of the text must be exactly "R", so "12 0 R 5" is refused although SkipValue would
    // find a reference at its start.
    if (!number || !generation || value.substr(rStart) != "R") {
        return std::nullopt;
    }
    return TReference{*number, *generation};
}

std::optional<std::vector<TReference>> ParseReferenceArray(std::string_view value)
{
    value = Trimmed(value);
    // The length is tested first because front and back need a non-empty text. "[]" passes and
    // gives an empty list, which differs from none.
    if (value.size() < 2 || value.front() != '[' || value.back() != ']') {
        return std::nullopt;
    }
    const std::string_view inner = value.substr(1, value.size() - 2);
    std::vector<TReference> references;
    std::size_t pos = SkipWhite(inner, 0);
    while (pos < inner.size()) {
        // For "3 0 R 5 0 R" the first turn ends at 5, ParseReference gets "3 0 R", and the next
        // turn starts at 6.
        const std::optional<std::size_t> end = SkipValue(inner, pos);
        if (!end) {
            return std::nullopt;
        }
        const std::optional<TReference> reference = ParseReference(inner.substr(pos, *end - pos));
        if (!reference) {
            return std::nullopt;
        }
        references.push_back(*reference);
        pos = SkipWhite(inner, *end);
    }
    return references;
}

std::string WriteDictionary(const std::vector<TDictEntry>& entries)
{
    std::string text = "<<";
    for (const TDictEntry& entry : entries) {
        text += '/';
        text += entry.Key;
        text += ' ';
        text += entry.Value;
        text += '\n';
    }
    text += ">>";
    return text;
}

std::string WriteReference(TReference reference)
{
    return std::to_string(reference.Number) + ' ' + std::to_string(reference.Generation) + " R";
}

// An empty text gives "<FEFF>", and "Ł" gives "<FEFF0141>".
std::string Utf16HexString(std::string_view utf8)
{
    std::string text = "<FEFF";
    // Four hexadecimal digits and the closing zero; a UTF-16 unit never needs more.
    char digits[5];
    for (const char16_t unit : Velmocommons::Utf8ToUtf16(utf8)) {
        std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(unit));
        text += digits;
    }
    text += '>';
    return text;
}

} // namespace Docoutput::Pdf
