/*
 * Cleans text byte by byte, either trimming both ends or keeping the characters a test accepts.
 */
#include "client/jpk/rules/JpkTexts.h"

namespace Clientjpk {

namespace {

bool Blank(char c)
{
    // Without the unsigned conversion, the bytes of a UTF-8 letter such as "Ł" could be negative
    // where char is signed and be trimmed as blanks.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <class TKeep> std::string Kept(std::string_view text, TKeep keep)
{
    std::string kept;
    for (const char c : text)
        if (keep(c))
            kept += c;
    return kept;
}

} // namespace

std::string TrimmedText(std::string_view text)
{
    while (!text.empty() && Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string LettersAndDigits(std::string_view text)
{
    // Non-ASCII letters are dropped along with punctuation.
    return Kept(text, [](char c) { return Letter(c) || Digit(c); });
}

std::string DigitsOnly(std::string_view text) { return Kept(text, Digit); }

} // namespace Clientjpk
