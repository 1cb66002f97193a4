/*
 * Formats single JSON members or bare values as text. Every pair function starts with Prefix and
 * appends its value; strings, dates and array items go through AppendStringValue, which alone
 * decides between null and a quoted text. Names and string values share the escaping in
 * AppendQuoted.
 */
#include "shared/foundation/files/JsonWrite.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <charconv>

namespace Velmocommons {

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative there and be trimmed as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void AppendQuoted(std::string& out, std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    out += '"';
    for (const char c : UnicodeToUTF8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string Prefix(std::string_view name)
{
    std::string out;
    name = TrimBlanks(name);
    if (!name.empty()) {
        AppendQuoted(out, name);
        out += ": ";
    }
    return out;
}

void AppendStringValue(std::string& out, std::string_view value)
{
    if (value.empty()) {
        out += "null";
    } else {
        AppendQuoted(out, value);
    }
}

} // namespace

std::string JsonStringPair(std::string_view name, std::string_view value)
{
    std::string out = Prefix(name);
    AppendStringValue(out, value);
    return out;
}

std::string JsonDatePair(std::string_view name, TDateTime value)
{
    // The date 0 is turned into the empty text, which JsonStringPair writes as null.
    return JsonStringPair(name, value == 0 ? std::string() : DateToSqlText(value));
}

std::string JsonDateTimePair(std::string_view name, TDateTime value)
{
    return JsonStringPair(name, value == 0 ? std::string() : DateTimeToSqlText(value));
}

std::string JsonIntegerPair(std::string_view name, std::int64_t value)
{
    // The longest value, the lowest 64-bit integer, takes 20 characters with its sign, so to_chars
    // cannot run out of room.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    return Prefix(name).append(digits, result.ptr);
}

std::string JsonBoolPair(std::string_view name, bool value)
{
    return Prefix(name) + (value ? "true" : "false");
}

std::string JsonArrayPair(std::string_view name, const std::vector<std::string>& items)
{
    std::string out = Prefix(name) + '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        AppendStringValue(out, items[i]);
    }
    out += ']';
    return out;
}

std::string JsonArrayText(const std::vector<std::string>& items)
{
    // The empty name suppresses the prefix: the items "a" and "" give ["a", null].
    return JsonArrayPair({}, items);
}

} // namespace Velmocommons
