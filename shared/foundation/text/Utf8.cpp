#include "shared/foundation/text/Utf8.h"

namespace Velmocommons {

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

constexpr Utf8CodePoint invalidByte{Utf8ReplacementChar, 1, false};

// Bytes of a sequence are checked against the table of well-formed UTF-8 (Unicode 3.9, table 3-7):
// the second byte's range depends on the lead byte, which rules out overlong forms, surrogates and
// values above U+10FFFF.
Utf8CodePoint DecodeMultiByte(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        return invalidByte;
    }
    if (text.size() - pos < length) {
        return invalidByte;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < secondLow || second > secondHigh) {
        return invalidByte;
    }
    value = (value << 6) | (second & 0x3F);
    for (std::size_t i = 2; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            return invalidByte;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, length, true};
}

std::size_t NextPos(std::string_view text, std::size_t pos)
{
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
        return pos + 1;
    }
    return pos + DecodeMultiByte(text, pos).length;
}

std::string Padding(std::size_t count, char32_t fill)
{
    std::string one;
    AppendUtf8(one, fill);
    std::string padding;
    padding.reserve(count * one.size());
    for (std::size_t i = 0; i < count; ++i) {
        padding += one;
    }
    return padding;
}

} // namespace

Utf8CodePoint DecodeUtf8(std::string_view text, std::size_t pos) noexcept
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    return DecodeMultiByte(text, pos);
}

bool IsValidUtf8(std::string_view text) noexcept
{
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const Utf8CodePoint cp = DecodeMultiByte(text, pos);
        if (!cp.valid) {
            return false;
        }
        pos += cp.length;
    }
    return true;
}

std::size_t Utf8Length(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = NextPos(text, pos)) {
        ++count;
    }
    return count;
}

std::size_t Utf8Offset(std::string_view text, std::size_t codePoints) noexcept
{
    std::size_t pos = 0;
    for (; codePoints > 0 && pos < text.size(); --codePoints) {
        pos = NextPos(text, pos);
    }
    return pos;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = Utf8ReplacementChar;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string Utf8Substr(std::string_view text, std::size_t start, std::size_t count)
{
    const std::size_t begin = Utf8Offset(text, start);
    const std::string_view rest = text.substr(begin);
    return std::string(rest.substr(0, Utf8Offset(rest, count)));
}

std::string Utf8Truncate(std::string_view text, std::size_t maxCodePoints)
{
    return std::string(text.substr(0, Utf8Offset(text, maxCodePoints)));
}

std::string Utf8PadLeft(std::string_view text, std::size_t width, char32_t fill)
{
    const std::size_t length = Utf8Length(text);
    if (length >= width) {
        return std::string(text);
    }
    std::string result = Padding(width - length, fill);
    result += text;
    return result;
}

std::string Utf8PadRight(std::string_view text, std::size_t width, char32_t fill)
{
    const std::size_t length = Utf8Length(text);
    std::string result(text);
    if (length < width) {
        result += Padding(width - length, fill);
    }
    return result;
}

} // namespace Velmocommons
