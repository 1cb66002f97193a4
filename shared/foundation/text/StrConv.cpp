#include "shared/foundation/text/StrConv.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/Utf8.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iconv.h>

namespace Velmocommons {

namespace {

struct Charset
{
    const char* name;
    const char* iconvName;
};

// Indexed by code - 1. ISO-8859-8-I differs from ISO-8859-8 only in text direction, not in bytes.
constexpr Charset charsets[] = {
    {"ISO-8859-1", "ISO-8859-1"},   {"ISO-8859-2", "ISO-8859-2"},   {"Windows-1258", "CP1258"},
    {"Windows-1257", "CP1257"},     {"Windows-1256", "CP1256"},     {"Windows-1255", "CP1255"},
    {"Windows-1254", "CP1254"},     {"Windows-1253", "CP1253"},     {"Windows-1252", "CP1252"},
    {"Windows-1251", "CP1251"},     {"Windows-1250", "CP1250"},     {"UTF-8", "UTF-8"},
    {"KOI8-R", "KOI8-R"},           {"KOI8-U", "KOI8-U"},           {"ISO-8859-3", "ISO-8859-3"},
    {"ISO-8859-4", "ISO-8859-4"},   {"ISO-8859-5", "ISO-8859-5"},   {"ISO-8859-6", "ISO-8859-6"},
    {"ISO-8859-7", "ISO-8859-7"},   {"ISO-8859-8-I", "ISO-8859-8"}, {"ISO-8859-9", "ISO-8859-9"},
    {"ISO-8859-10", "ISO-8859-10"}, {"ISO-8859-11", "ISO-8859-11"}, {"ISO-8859-13", "ISO-8859-13"},
    {"ISO-8859-14", "ISO-8859-14"}, {"ISO-8859-15", "ISO-8859-15"}, {"ISO-8859-16", "ISO-8859-16"},
};

const Charset* FindCharset(TCharsetCode code)
{
    return code >= 1 && static_cast<std::size_t>(code) <= std::size(charsets) ? &charsets[code - 1] : nullptr;
}

const Charset& CharsetOf(TCharsetCode code)
{
    const Charset* charset = FindCharset(code);
    if (!charset) {
        throw EConvertError("Unknown charset code " + std::to_string(code));
    }
    return *charset;
}

const char* const utf16Name = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

std::string_view UpToNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

std::string ValidUtf8(std::string_view text)
{
    text = UpToNul(text);
    if (IsValidUtf8(text)) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8CodePoint cp = DecodeUtf8(text, pos);
        if (cp.valid) {
            out.append(text.substr(pos, cp.length));
        } else {
            AppendUtf8(out, Utf8ReplacementChar);
        }
        pos += cp.length;
    }
    return out;
}

// iconv descriptors hold conversion state, so each thread keeps its own, opened on first use.
class IconvCache
{
public:
    IconvCache() = default;
    IconvCache(const IconvCache&) = delete;
    IconvCache& operator=(const IconvCache&) = delete;
    ~IconvCache()
    {
        for (const Entry& entry : entries_) {
            iconv_close(entry.cd);
        }
    }

    iconv_t Get(const char* to, const char* from)
    {
        for (const Entry& entry : entries_) {
            if (std::strcmp(entry.to, to) == 0 && std::strcmp(entry.from, from) == 0) {
                iconv(entry.cd, nullptr, nullptr, nullptr, nullptr);
                return entry.cd;
            }
        }
        const iconv_t cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            throw EConvertError(std::string("Conversion from ") + from + " to " + to + " is not available");
        }
        entries_.push_back({to, from, cd});
        return cd;
    }

private:
    struct Entry
    {
        const char* to;
        const char* from;
        iconv_t cd;
    };
    std::vector<Entry> entries_;
};

thread_local IconvCache iconvCache;

// Bytes of the input sequence that starts the rest.
using SkipLength = std::size_t (*)(std::string_view rest);

// Converts with iconv. An input sequence that cannot be converted (invalid in the source or missing
// from the target) is written as replacement (already in the target encoding) and skipped.
std::string Iconv(const char* to, const char* from, std::string_view input, std::string_view replacement,
                  SkipLength skipLength)
{
    const iconv_t cd = iconvCache.Get(to, from);
    std::string out;
    out.reserve(input.size() * 2);
    char chunk[4096];
    char* in = const_cast<char*>(input.data()); // iconv never writes through it
    std::size_t inLeft = input.size();
    for (;;) {
        char* chunkEnd = chunk;
        std::size_t chunkLeft = sizeof chunk;
        const std::size_t result = iconv(cd, &in, &inLeft, &chunkEnd, &chunkLeft);
        const int error = errno;
        out.append(chunk, chunkEnd);
        if (result != static_cast<std::size_t>(-1)) {
            break;
        }
        if (error == E2BIG) {
            continue;
        }
        if ((error != EILSEQ && error != EINVAL) || inLeft == 0) {
            throw EConvertError(std::string("Conversion from ") + from + " to " + to + " failed");
        }
        out.append(replacement);
        const std::size_t skip = std::clamp<std::size_t>(skipLength(std::string_view(in, inLeft)), 1, inLeft);
        in += skip;
        inLeft -= skip;
    }
    // Charsets with combining marks (Windows-1255, Windows-1258) may still hold the last character.
    for (;;) {
        char* chunkEnd = chunk;
        std::size_t chunkLeft = sizeof chunk;
        const std::size_t result = iconv(cd, nullptr, nullptr, &chunkEnd, &chunkLeft);
        out.append(chunk, chunkEnd);
        if (result != static_cast<std::size_t>(-1) || errno != E2BIG) {
            break;
        }
    }
    return out;
}

std::size_t OneByte(std::string_view)
{
    return 1;
}

std::size_t OneUtf8CodePoint(std::string_view rest)
{
    return DecodeUtf8(rest, 0).length;
}

std::string Utf16Bytes(std::u16string_view text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}

const std::string utf8Replacement = "\xEF\xBF\xBD";
const std::string utf16Replacement = Utf16Bytes(u"\uFFFD");

// Short forms keep the output readable; tab and line breaks use character references because an
// attribute value would turn them into spaces.
std::string_view EntityFor(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return {};
    }
}

// The character a reference body (the text between "&" and ";") stands for; 0 when it names none.
char32_t ReferencedChar(std::string_view body)
{
    static constexpr std::pair<std::string_view, char32_t> named[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
    for (const auto& [name, c] : named) {
        if (body == name) {
            return c;
        }
    }
    if (body.size() < 2 || body[0] != '#') {
        return 0;
    }
    int base = 10;
    std::string_view digits = body.substr(1);
    if (digits[0] == 'x' || digits[0] == 'X') {
        base = 16;
        digits.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    const bool whole = ec == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    const bool isChar = value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    return whole && isChar ? static_cast<char32_t>(value) : 0;
}

void AppendCsvValue(std::string& line, std::string_view value, char separator)
{
    const char specials[] = {separator, '"', '\r', '\n'};
    const bool quoted =
        value.find_first_of(std::string_view(specials, std::size(specials))) != std::string_view::npos;
    if (!quoted) {
        line.append(value);
        return;
    }
    line += '"';
    for (const char c : value) {
        if (c == '"') {
            line += '"';
        }
        line += c;
    }
    line += '"';
}

constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Values 0-63 are digits; the markers sort the rest of the bytes.
constexpr std::uint8_t base64Pad = 64;
constexpr std::uint8_t base64Space = 65;
constexpr std::uint8_t base64Invalid = 255;

constexpr std::array<std::uint8_t, 256> base64Values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(base64Invalid);
    for (std::uint8_t i = 0; i < 64; ++i) {
        values[static_cast<unsigned char>(base64Alphabet[i])] = i;
    }
    values['='] = base64Pad;
    for (const char space : {' ', '\t', '\r', '\n'}) {
        values[static_cast<unsigned char>(space)] = base64Space;
    }
    return values;
}();

} // namespace

std::string CodeToCharset(TCharsetCode code)
{
    const Charset* charset = FindCharset(code);
    return charset ? charset->name : "";
}

std::string UTF8ToUnicode(std::string_view utf8)
{
    return ValidUtf8(utf8);
}

std::string UnicodeToUTF8(std::string_view text)
{
    return ValidUtf8(text);
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    const std::string bytes = Iconv(utf16Name, "UTF-8", ValidUtf8(text), utf16Replacement, OneUtf8CodePoint);
    std::u16string out(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(char16_t));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    const SkipLength oneUnit = [](std::string_view) { return sizeof(char16_t); };
    return Iconv("UTF-8", utf16Name, Utf16Bytes(text.substr(0, text.find(u'\0'))), utf8Replacement, oneUnit);
}

std::string ConvertToUnicode(std::string_view bytes, TCharsetCode code)
{
    bytes = UpToNul(bytes);
    if (bytes.empty()) {
        return {};
    }
    if (code == CharsetUtf8) {
        return ValidUtf8(bytes);
    }
    return Iconv("UTF-8", CharsetOf(code).iconvName, bytes, utf8Replacement, OneByte);
}

std::string ConvertFromUnicode(std::string_view text, TCharsetCode code)
{
    const std::string valid = ValidUtf8(text);
    if (valid.empty() || code == CharsetUtf8) {
        return valid;
    }
    return Iconv(CharsetOf(code).iconvName, "UTF-8", valid, "?", OneUtf8CodePoint);
}

std::string FilterEntitiesIn(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    AppendFilteredEntities(out, text);
    return out;
}

void AppendFilteredEntities(std::string& out, std::string_view text)
{
    text = UpToNul(text);
    // Most texts hold nothing to escape: the runs between references go in whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view entity = EntityFor(text[i]);
        if (!entity.empty()) {
            out.append(text.substr(run, i - run));
            out.append(entity);
            run = i + 1;
        }
    }
    out.append(text.substr(run));
}

std::string FilterEntitiesOut(std::string_view text)
{
    // Longer than any reference we decode ("&#x10FFFF;" and leading zeros within reason).
    constexpr std::size_t maxBody = 16;
    text = UpToNul(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find('&', pos);
        out.append(text.substr(pos, amp - pos));
        if (amp == std::string_view::npos) {
            break;
        }
        const std::size_t semicolon = text.substr(amp + 1, maxBody + 1).find(';');
        const char32_t c =
            semicolon == std::string_view::npos ? 0 : ReferencedChar(text.substr(amp + 1, semicolon));
        if (c == 0) {
            out += '&';
            pos = amp + 1;
        } else {
            AppendUtf8(out, c);
            pos = amp + semicolon + 2;
        }
    }
    return out;
}

void CSVEncodeValues(const std::vector<std::string>& values, std::string& line, char separator)
{
    if (values.empty()) {
        return;
    }
    // A lone empty value is quoted, or the line would read back as a record without values.
    if (values.size() == 1 && values[0].empty()) {
        line = "\"\"";
        return;
    }
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        AppendCsvValue(out, values[i], separator);
    }
    line = std::move(out);
}

void CSVDecodeValues(const std::vector<std::string>& lines, std::size_t& pos,
                     std::vector<std::string>& values, char separator)
{
    if (pos >= lines.size()) {
        return;
    }
    std::vector<std::string> decoded;
    std::size_t index = pos;
    std::string_view line = lines[index];
    std::size_t i = 0;
    while (!line.empty()) {
        std::string value;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                const std::size_t quote = line.find('"', i);
                if (quote == std::string_view::npos) {
                    value.append(line.substr(i));
                    if (++index >= lines.size()) {
                        throw EConvertError("Unterminated quoted value in CSV line " +
                                            std::to_string(pos + 1));
                    }
                    value += "\r\n";
                    line = lines[index];
                    i = 0;
                    continue;
                }
                value.append(line.substr(i, quote - i));
                i = quote + 1;
                if (i < line.size() && line[i] == '"') {
                    value += '"';
                    ++i;
                    continue;
                }
                break;
            }
            if (i < line.size() && line[i] != separator) {
                throw EConvertError("Unexpected text after a quoted value in CSV line " +
                                    std::to_string(index + 1));
            }
        } else {
            const std::size_t end = std::min(line.find(separator, i), line.size());
            value.assign(line.substr(i, end - i));
            i = end;
        }
        decoded.push_back(std::move(value));
        if (i >= line.size()) {
            break;
        }
        ++i; // the separator
    }
    values = std::move(decoded);
    pos = index + 1;
}

std::string EncodeHttpPost(std::string_view bytes)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0x0F];
        }
    }
    return out;
}

std::string StrConv_Base64Encode(std::string_view bytes)
{
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const auto byteAt = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
    };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2);
        *o++ = base64Alphabet[group >> 18];
        *o++ = base64Alphabet[(group >> 12) & 0x3F];
        *o++ = base64Alphabet[(group >> 6) & 0x3F];
        *o++ = base64Alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t group = byteAt(i) << 16 | (rest == 2 ? byteAt(i + 1) << 8 : 0);
        *o++ = base64Alphabet[group >> 18];
        *o++ = base64Alphabet[(group >> 12) & 0x3F];
        if (rest == 2) {
            *o = base64Alphabet[(group >> 6) & 0x3F];
        }
    }
    return out;
}

std::string StrConv_Base64Decode(std::string_view text)
{
    std::string out(text.size() / 4 * 3 + 3, '\0');
    char* o = out.data();
    std::uint32_t group = 0;
    int sextets = 0; // in the current group
    int padding = 0;
    for (const char c : text) {
        const std::uint8_t value = base64Values[static_cast<unsigned char>(c)];
        if (value == base64Space) {
            continue;
        }
        if (value == base64Pad) {
            ++padding;
            continue;
        }
        if (value == base64Invalid || padding > 0) {
            return {};
        }
        group = group << 6 | value;
        if (++sextets == 4) {
            *o++ = static_cast<char>(group >> 16);
            *o++ = static_cast<char>(group >> 8);
            *o++ = static_cast<char>(group);
            group = 0;
            sextets = 0;
        }
    }
    if (sextets == 1 || (padding > 0 && (sextets == 0 || padding != 4 - sextets))) {
        return {};
    }
    if (sextets >= 2) {
        group <<= 6 * (4 - sextets);
        *o++ = static_cast<char>(group >> 16);
        if (sextets == 3) {
            *o++ = static_cast<char>(group >> 8);
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

} // namespace Velmocommons
