/*
 * Splits, joins, escapes, measures and rewrites UTF-8 text, and adds MD5 digests,
 * regular-expression matching, random text and the reading of embedded resources as lines. The
 * split functions end in AppendParts, with the typed ones passing through SplitConverted, which
 * converts the parts before it touches the caller's list. The join functions end in JoinItems,
 * which leaves the writing of an item to a callback. A separator given as a single character is
 * first turned into its UTF-8 bytes, so both separator forms share one path. Calls depend on no
 * earlier call; the only data kept between them is the pair of constant alphabets in RandomText.
 */
#include "shared/foundation/text/StrUtils.h"

#include "shared/foundation/application/EmbeddedResources.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
// Must come before the include of pcre2.h: it makes the unsuffixed pcre2 names mean the 8-bit
// functions, which fit UTF-8 text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <memory>
#include <unordered_set>
#include <utility>

namespace Velmocommons {

namespace {

std::string CharText(char32_t c)
{
    std::string text;
    AppendUtf8(text, c);
    return text;
}

// The result is a view into the caller's text, so it is valid only as long as that text is neither
// changed nor destroyed.
std::string_view Trimmed(std::string_view text)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and the ends of
    // multi-byte characters would be trimmed as blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A separator at the very end closes the last part instead of opening an empty one.
void AppendParts(std::string_view separator, std::string_view text, std::vector<std::string>& list)
{
    // The separator must not be empty: find would then return begin itself and the loop would
    // never advance. With "," the text "a,,b," gives "a", "" and "b"; an empty text gives no part.
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t found = text.find(separator, begin);
        if (found == std::string_view::npos) {
            list.emplace_back(text.substr(begin));
            return;
        }
        list.emplace_back(text.substr(begin, found - begin));
        begin = found + separator.size();
    }
}

// The list is replaced only once every part has been converted.
template <typename T, typename Convert>
int SplitConverted(char32_t separator, std::string_view text, std::vector<T>& list, Convert convert)
{
    // Splitting into a local list means that a convert which throws leaves the caller's list
    // unchanged. It also lets convert take its part by non-const reference and move from it.
    std::vector<std::string> parts;
    SplitText(separator, text, parts);
    std::vector<T> values;
    values.reserve(parts.size());
    for (std::string& part : parts) {
        values.push_back(convert(part));
    }
    list = std::move(values);
    return static_cast<int>(list.size());
}

// The callback appends straight to the result instead of returning a text for the item. Separators
// go only between items, so an empty list gives an empty text and a single item carries no
// separator.
template <typename T, typename Write>
std::string JoinItems(const std::vector<T>& list, std::string_view separator, Write write)
{
    std::string result;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            result += separator;
        }
        write(result, list[i]);
    }
    return result;
}

std::string NumberText(std::uint32_t value)
{
    // The largest 32-bit value, 4294967295, has ten digits, so the buffer fits any value and the
    // error code of to_chars needs no check.
    std::array<char, 10> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// Lets unique_ptr release the compiled pattern on every way out of RegexMatchGroups, early returns
// and exceptions included.
struct PcreCodeFree
{
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

struct PcreMatchDataFree
{
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// PCRE2 wants a real pointer even for an empty text.
PCRE2_SPTR PcreText(std::string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

// Folds only A-Z, independent of the locale. The sizes are compared first because std::equal is
// given no end for b and would otherwise read past a shorter one.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string Md5HexOfAnsi(std::string_view bytes)
{
    return Md5HexOfBuffer(bytes.data(), bytes.size());
}

std::string Md5HexOfBuffer(const void* data, std::size_t size)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestSize = 0;
    if (EVP_Digest(data, size, digest.data(), &digestSize, EVP_md5(), nullptr) != 1) {
        throw Exception("The MD5 digest could not be computed.");
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digestSize * 2);
    // The high half of a byte is written first, so 0x0A becomes "0a"; the 16 bytes of an MD5
    // digest give 32 characters.
    for (unsigned int i = 0; i < digestSize; ++i) {
        hex += hexDigits[digest[i] >> 4];
        hex += hexDigits[digest[i] & 0x0F];
    }
    return hex;
}

// Only the first "=" counts: "a=b=c" gives "a" here and "b=c" from TextAfterSeparator. Without any
// "=" both return an empty text, not the whole input.
std::string TextBeforeSeparator(std::string_view text)
{
    const std::size_t found = text.find('=');
    return found == std::string_view::npos ? std::string() : std::string(text.substr(0, found));
}

std::string TextAfterSeparator(std::string_view text)
{
    const std::size_t found = text.find('=');
    return found == std::string_view::npos ? std::string() : std::string(text.substr(found + 1));
}

std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement)
{
    // Each replaced pair would be followed by the pair again, without end.
    if (replacement.find("\r\n") != std::string_view::npos) {
        throw Exception("A line break cannot be replaced with a text that holds one.");
    }
    // Removing a pair can bring a CR before it next to an LF after it or in the replacement; such a
    // new pair is replaced as well, so the input still to read is kept as a stack of texts.
    std::string result;
    result.reserve(text.size());
    // The top of the stack is read first, so a replacement is consumed before the rest of the
    // text. With an empty replacement, CR CR LF LF shrinks to nothing: the first LF removes the
    // second CR, and the next LF then meets the first CR.
    std::vector<std::string_view> pending{text};
    while (!pending.empty()) {
        std::string_view& next = pending.back();
        if (next.empty()) {
            pending.pop_back();
            continue;
        }
        const char c = next.front();
        // The character has to be taken off before push_back below, which may reallocate the stack
        // and leave the reference next dangling.
        next.remove_prefix(1);
        if (c == '\n' && result.ends_with('\r')) {
            result.pop_back();
            pending.push_back(replacement);
        } else {
            result += c;
        }
    }
    return result;
}

std::string FlattenLineBreaks(std::string_view text)
{
    return ReplaceLineBreaks(text, " ");
}

std::string KeepDigits(std::string_view text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// Parts are added behind what list already holds, and the return value is the size of the whole
// list: splitting "a,b" into a list of two returns 4. The SplitConverted functions replace the
// list instead.
int SplitText(char32_t separator, std::string_view text, std::vector<std::string>& list)
{
    AppendParts(CharText(separator), text, list);
    return static_cast<int>(list.size());
}

int SplitTextBy(std::string_view separator, std::string_view text, std::vector<std::string>& list)
{
    // Lengths are compared through Utf8Length, not in bytes. A text no longer than the separator
    // adds no part and returns 0 whatever list holds, so "a" split by "," gives nothing here but
    // one part in SplitText.
    if (Utf8Length(text) <= Utf8Length(separator)) {
        return 0;
    }
    // An empty separator splits nowhere (searching for it would never advance).
    if (separator.empty()) {
        list.emplace_back(text);
    } else {
        AppendParts(separator, text, list);
    }
    return static_cast<int>(list.size());
}

int SplitTextToNumbers(char32_t separator, std::string_view text, std::vector<std::uint32_t>& list)
{
    return SplitConverted(separator, text, list,
                          [](std::string& part) { return static_cast<std::uint32_t>(TextToInt64(part)); });
}

int SplitAnsiText(char32_t separator, std::string_view text, std::vector<std::string>& list)
{
    return SplitConverted(separator, text, list, [](std::string& part) { return std::move(part); });
}

int SplitTextToFloats(char32_t separator, std::string_view text, std::vector<double>& list)
{
    return SplitConverted(separator, text, list, [](std::string& part) { return SqlTextToFloat(part); });
}

std::string JoinTexts(const std::vector<std::string>& list, char32_t separator)
{
    return JoinTextsWith(list, CharText(separator));
}

std::string JoinTextsWith(const std::vector<std::string>& list, std::string_view separator)
{
    return JoinItems(list, separator, [](std::string& out, const std::string& item) { out += item; });
}

std::string JoinNumbers(const std::vector<std::uint32_t>& list, char32_t separator)
{
    return JoinNumbersWith(list, CharText(separator));
}

std::string JoinNumbersWith(const std::vector<std::uint32_t>& list, std::string_view separator)
{
    return JoinItems(list, separator, [](std::string& out, std::uint32_t item) { out += NumberText(item); });
}

std::string JoinFloats(const std::vector<double>& list, char32_t separator)
{
    return JoinFloatsWith(list, CharText(separator));
}

std::string JoinFloatsWith(const std::vector<double>& list, std::string_view separator)
{
    return JoinItems(list, separator, [](std::string& out, double item) { out += FloatToSqlText(item, -1); });
}

std::string JoinStrings(const std::vector<std::string>& list, std::string_view separator)
{
    return JoinTextsWith(list, separator);
}

// Entries are compared without surrounding blanks, but the first of its kind is kept with its own
// spacing. The caller's list is reduced too: " a", "b", "a", "" becomes " a", "b", and with ","
// the result is " a,b".
std::string JoinDistinctTexts(std::vector<std::string>& list, char32_t separator)
{
    std::unordered_set<std::string> seen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string_view key = Trimmed(list[i]);
        // The set stores its own copy of the key, because the view points into list[i], which may
        // be moved from just below.
        if (key.empty() || !seen.emplace(key).second) {
            continue;
        }
        // Skips moving a string onto itself, which would leave its content unspecified.
        if (kept != i) {
            list[kept] = std::move(list[i]);
        }
        ++kept;
    }
    list.resize(kept);
    return JoinTexts(list, separator);
}

std::string JoinDistinctNumbers(const std::vector<std::uint32_t>& list, char32_t separator)
{
    // JoinDistinctTexts edits the list it is given, so it works on this local one and the caller's
    // numbers stay: 7, 7, 3 with "," gives "7,3".
    std::vector<std::string> texts;
    texts.reserve(list.size());
    std::transform(list.begin(), list.end(), std::back_inserter(texts), NumberText);
    return JoinDistinctTexts(texts, separator);
}

void TruncateText(std::string& text, std::size_t length)
{
    text.resize(Utf8Offset(text, length));
}

std::string AnsiUpperText(std::string_view text)
{
    std::string upper;
    icu::StringByteSink<std::string> sink(&upper, static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8ToUpper("", 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                              nullptr, status);
    if (U_FAILURE(status)) {
        throw EConvertError("The text could not be converted to upper case.");
    }
    return upper;
}

std::string PadLeft(std::string_view text, char32_t fill, std::size_t width)
{
    // Width and fill change places here. Both are integer types that convert implicitly, so a
    // wrong order would still compile.
    return Utf8PadLeft(text, width, fill);
}

void FixLoneCarriageReturns(std::string& text)
{
    std::string fixed;
    fixed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        fixed += text[i];
        // Looks ahead in the original text, so an existing CR LF stays one pair: "a" CR "b" CR LF
        // becomes "a" CR LF "b" CR LF.
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            fixed += '\n';
        }
    }
    text = std::move(fixed);
}

void FixLoneLineFeeds(std::string& text)
{
    std::string fixed;
    fixed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks back in the original text, not in fixed. LF CR LF therefore becomes two CR LF
        // pairs, and a second run changes nothing.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            fixed += '\r';
        }
        fixed += text[i];
    }
    text = std::move(fixed);
}

// Letter case is ignored and a dot also matches line breaks. A pattern that does not compile and a
// subject that is not valid UTF-8 return false, just like no match. Groups are appended, the whole
// match first; a null groups only tests.
bool RegexMatchGroups(std::string_view pattern, std::string_view subject, std::vector<std::string>* groups)
{
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::unique_ptr<pcre2_code, PcreCodeFree> code(
        pcre2_compile(PcreText(pattern), pattern.size(), PCRE2_UTF | PCRE2_CASELESS | PCRE2_DOTALL,
                      &errorCode, &errorOffset, nullptr));
    if (!code) {
        return false;
    }
    const std::unique_ptr<pcre2_match_data, PcreMatchDataFree> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    if (!match) {
        return false;
    }
    // The result is the highest group that took part plus one; errors and no match are negative.
    const int result = pcre2_match(code.get(), PcreText(subject), subject.size(), 0, 0, match.get(), nullptr);
    if (result <= 0) {
        return false;
    }
    if (groups != nullptr) {
        const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match.get());
        // Groups after the last one that took part are missing, while skipped ones before it are
        // empty. For "(a)|(b)", the subject "a" adds "a", "a", but "b" adds "b", "", "b".
        for (int i = 0; i < result; ++i) {
            const PCRE2_SIZE start = offsets[2 * i];
            const PCRE2_SIZE end = offsets[2 * i + 1];
            // \K can put a match's start after its end.
            const bool taken = start != PCRE2_UNSET && end >= start;
            groups->emplace_back(taken ? subject.substr(start, end - start) : std::string_view());
        }
    }
    return true;
}

bool IsValidIpAddress(std::string_view text)
{
    std::vector<std::string> groups;
    // \z, unlike $, does not accept a line feed after the last digit. \d stands for ASCII digits
    // only, as PCRE2_UCP is not set, so from_chars below gets one to three digits it can read
    // without overflow.
    if (!RegexMatchGroups(R"(\A(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\z)", text, &groups)) {
        return false;
    }
    return std::all_of(groups.begin() + 1, groups.end(), [](const std::string& octet) {
        unsigned value = 0;
        std::from_chars(octet.data(), octet.data() + octet.size(), value);
        return value <= 255;
    });
}

std::string EscapeQuotes(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '"') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string EscapeBackslashesAndQuotes(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Comparing single bytes cannot split a character, since the bytes of multi-byte UTF-8
    // characters are all 0x80 or above.
    for (const char c : text) {
        if (c == '\\' || c == '"' || c == '\'') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

// Expects text that is already Base64 and only swaps the alphabet and drops the padding: "+/8="
// becomes "-_8".
std::string ToBase64Url(std::string_view base64)
{
    std::string url(base64);
    std::replace(url.begin(), url.end(), '+', '-');
    std::replace(url.begin(), url.end(), '/', '_');
    return StripTrailingChar(url, U'=');
}

std::string StripTrailingChar(std::string_view text, char32_t c)
{
    const std::string tail = CharText(c);
    // The loop needs a tail of at least one byte, because ends_with is true for an empty one.
    while (text.ends_with(tail)) {
        text.remove_suffix(tail.size());
    }
    return std::string(text);
}

std::string RandomText(std::size_t length, bool lettersAndDigitsOnly)
{
    static const std::string lettersAndDigits =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static const std::string printable = [] {
        std::string chars;
        for (int c = 32; c <= 127; ++c) {
            chars += static_cast<char>(c);
        }
        return chars;
    }();
    const std::string& alphabet = lettersAndDigitsOnly ? lettersAndDigits : printable;
    // Bytes from the top, incomplete round of the alphabet are drawn again, so every character is
    // equally likely.
    const unsigned limit = 256 - 256 % alphabet.size();
    std::string text;
    text.reserve(length);
    std::array<unsigned char, 64> random{};
    while (text.size() < length) {
        if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
            throw Exception("The random number generator failed.");
        }
        for (const unsigned char byte : random) {
            if (byte < limit && text.size() < length) {
                text += alphabet[byte % alphabet.size()];
            }
        }
    }
    return text;
}

// The first resource whose name matches without regard to ASCII case is used. An unknown name is
// no error but empties the list.
void LoadResourceLines(std::vector<std::string>& list, std::string_view name)
{
    const auto resources = EmbeddedResources();
    const auto found =
        std::find_if(resources.begin(), resources.end(), [&](const EmbeddedResource& resource) {
            return EqualsIgnoringAsciiCase(resource.name, name);
        });
    list = found == resources.end() ? std::vector<std::string>() : ResourceBytesToLines(found->bytes);
}

std::vector<std::string> ResourceBytesToLines(std::string_view bytes)
{
    if (bytes.size() > 2 && bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        // find_first_of returns npos, the largest value, when no break is left; the minimum then
        // takes the rest as the last line.
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
        // Testing CR and then LF makes CR LF, a lone CR and a lone LF one break each. "a" CR LF LF
        // "b" LF gives "a", "", "b"; a break at the very end opens no further line.
        if (bytes.starts_with('\r')) {
            bytes.remove_prefix(1);
        }
        if (bytes.starts_with('\n')) {
            bytes.remove_prefix(1);
        }
    }
    return lines;
}

} // namespace Velmocommons
