#include "server/business/checks/DocumentNumberText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Gxserver {

namespace {

// Closed ranges of code points.
using TRange = std::pair<char32_t, char32_t>;

constexpr std::array<TRange, 7> Blanks{{
    {0x09, 0x0D},
    {0x20, 0x20},
    {0xA0, 0xA0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x202F, 0x202F},
    {0x3000, 0x3000},
}};
// Beside the blanks above (allowed only at the ends, where they are cut).
constexpr std::array<TRange, 13> Hidden{{
    {0x00, 0x1F},
    {0x7F, 0x9F},
    {0xAD, 0xAD},
    {0x061C, 0x061C},
    {0x180E, 0x180E},
    {0x200B, 0x200F},
    {0x2028, 0x202E},
    {0x205F, 0x2064},
    {0x2066, 0x206F},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},
    {0xE0000, 0xE007F},
}};

template <std::size_t N> bool IsIn(const std::array<TRange, N>& ranges, char32_t code)
{
    return std::ranges::any_of(
        ranges, [code](const TRange& range) { return code >= range.first && code <= range.second; });
}

// The code point at text[at], its length in length; none for a byte sequence that is no UTF-8.
std::optional<char32_t> Decode(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    length = lead < 0x80                   ? 1
             : lead >= 0xC2 && lead < 0xE0 ? 2
             : lead >= 0xE0 && lead < 0xF0 ? 3
             : lead >= 0xF0 && lead < 0xF5 ? 4
                                           : 0;
    if (length == 0 || at + length > text.size()) {
        return std::nullopt;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode.
    constexpr std::array<char32_t, 5> Least{0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return std::nullopt;
    }
    return code;
}

// More bytes than the longest number may take, beside blanks at its ends.
constexpr std::size_t MaxNumberBytes = 4 * MaxDocumentNumberLength + 64;

bool IsBasicLatinLetter(char32_t code)
{
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
}

// The number in its compatibility form (NFKC: fullwidth and mathematical forms become the plain
// ones, a decomposed letter is composed), so that numbers that look alike compare equal; none when
// it holds what may pass for another character: a code point that is ignored when shown, a character
// outside ASCII that is neither a letter nor a mark (other digits, slashes, dashes, symbols, blanks),
// or letters of two scripts within one word (a Cyrillic "А" among Latin letters).
std::optional<std::string> CompatibilityForm(const std::string& number)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    const icu::UnicodeString normal =
        U_SUCCESS(status) ? nfkc->normalize(icu::UnicodeString::fromUTF8(number), status) : icu::UnicodeString();
    if (U_FAILURE(status) || normal.countChar32() > static_cast<std::int32_t>(MaxDocumentNumberLength)) {
        return std::nullopt;
    }
    UScriptCode wordScript = USCRIPT_INVALID_CODE;
    for (std::int32_t at = 0; at < normal.length(); at = normal.moveIndex32(at, 1)) {
        const UChar32 code = normal.char32At(at);
        if (u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
            return std::nullopt;
        }
        UScriptCode script = USCRIPT_LATIN;
        if (code < 0x80) {
            if (!IsBasicLatinLetter(static_cast<char32_t>(code))) {
                // Digits, punctuation and the space end a word.
                wordScript = USCRIPT_INVALID_CODE;
                continue;
            }
        } else if ((U_GET_GC_MASK(code) & (U_GC_L_MASK | U_GC_M_MASK)) == 0) {
            return std::nullopt;
        } else {
            UErrorCode scriptStatus = U_ZERO_ERROR;
            script = uscript_getScript(code, &scriptStatus);
            if (U_FAILURE(scriptStatus) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED) {
                continue;
            }
        }
        if (wordScript != USCRIPT_INVALID_CODE && script != wordScript) {
            return std::nullopt;
        }
        wordScript = script;
    }
    std::string text;
    normal.toUTF8String(text);
    return text;
}

} // namespace

std::optional<std::string> CleanDocumentNumber(std::string_view number)
{
    if (number.size() > MaxNumberBytes) {
        return std::nullopt;
    }
    // The byte offsets of the text between the blanks at the ends.
    std::size_t begin = number.size();
    std::size_t end = 0;
    for (std::size_t at = 0, length = 0; at < number.size(); at += length) {
        const std::optional<char32_t> code = Decode(number, at, length);
        if (!code) {
            return std::nullopt;
        }
        if (IsIn(Blanks, *code)) {
            continue;
        }
        if (IsIn(Hidden, *code)) {
            return std::nullopt;
        }
        begin = std::min(begin, at);
        end = at + length;
    }
    // A blank inside the number other than the plain space is as hard to tell apart.
    const std::string kept(number.substr(begin, end > begin ? end - begin : 0));
    for (std::size_t at = 0, length = 0; at < kept.size(); at += length) {
        const char32_t code = *Decode(kept, at, length);
        if (code != U' ' && IsIn(Blanks, code)) {
            return std::nullopt;
        }
    }
    return CompatibilityForm(kept);
}

} // namespace Gxserver
