/*
 * Checks the writer of JSON fragments and the typed readers built on jansson. Writer tests compare
 * the text of single members, then wrap members in braces and parse them with jansson, so that
 * escaping is judged by an independent parser. Reader tests parse a document and ask for values of
 * right and wrong types, for missing names and through null handles, where an empty value is
 * expected instead of a failure. The last test covers the wording of parse errors.
 */
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/files/JsonWrite.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <cstring>
#include <limits>
#include <memory>

using namespace Velmocommons;
using namespace std::string_literals;

namespace {

// Drops the one reference that json_loadb hands to its caller. Values fetched out of the document
// are borrowed and end with it.
struct JsonDeleter
{
    void operator()(json_t* json) const { json_decref(json); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

JsonPtr Parse(const std::string& text)
{
    json_error_t error;
    JsonPtr json(json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, &error));
    EXPECT_TRUE(json) << text << "\n" << error.text;
    return json;
}

json_error_t ErrorRecord(int line, int column, const char* text)
{
    json_error_t error{};
    error.line = line;
    error.column = column;
    // One byte less than the array is copied into a zeroed record, so the text stays terminated
    // even when it is cut.
    std::strncpy(error.text, text, sizeof error.text - 1);
    return error;
}

} // namespace

TEST(JsonWrite, MembersAsCallersAssembleThem)
{
    const TDateTime march1 = *TryEncodeDate(2025, 3, 1);
    // Names are trimmed, and an empty name leaves the bare value, as in 42. An empty string or a
    // date of 0 is written as null. A date counts days, so adding 0.5 gives 12:00:00. Control
    // characters below 0x20 are escaped with upper-case hex digits, while 0x7F goes through as it
    // is.
    const struct
    {
        std::string written;
        std::string expected;
    } cases[] = {
        {JsonStringPair("ksefNumber ", ""), R"("ksefNumber": null)"},
        {JsonStringPair("", "a\"b"), R"("a\"b")"},
        {JsonStringPair(" \t name\r\n", "Zażółć"), R"("name": "Zażółć")"},
        {JsonArrayPair("types", {"FA", "", "KOR"}), R"("types": ["FA", null, "KOR"])"},
        {JsonArrayPair("none", {}), R"("none": [])"},
        {JsonArrayText({}), "[]"},
        {JsonArrayText({"a\\b"}), R"(["a\\b"])"},
        {JsonDatePair("from", 0), R"("from": null)"},
        {JsonDatePair("from", march1), R"("from": "2025-03-01")"},
        {JsonDateTimePair("at", march1 + 0.5), R"("at": "2025-03-01 12:00:00")"},
        {JsonDateTimePair("at", 0), R"("at": null)"},
        {JsonIntegerPair("n", std::numeric_limits<std::int64_t>::min()), R"("n": -9223372036854775808)"},
        {JsonIntegerPair("", 42), "42"},
        {JsonBoolPair("ok", true), R"("ok": true)"},
        {JsonBoolPair("ok", false), R"("ok": false)"},
        {JsonStringPair("c", "\x01\x1F\x7F"), R"("c": "\u0001\u001F)"
                                              "\x7F\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, c.expected);
    }
}

TEST(JsonWrite, StringsSurviveJanssonsParser)
{
    // The characters 0x01 to 0x1F, which JSON forbids unescaped inside a string.
    std::string controls;
    for (char c = 1; c < 0x20; ++c) {
        controls += c;
    }
    const std::string values[] = {
        R"(say "hi")",
        R"(C:\path\to\file)",
        "\\\"",
        "trailing backslash\\",
        "line 1\r\nline 2\n\ttabbed",
        controls,
        R"(\u0041 stays literal)",
        "</script><!--",
        "Zażółć gęślą jaźń 😀",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        // The name needs escaping as well, and its trailing newline is trimmed, so the lookup
        // below goes without it.
        const std::string name = "k\"e\\y\n";
        const JsonPtr json =
            Parse("{" + JsonStringPair(name, value) + ", " + JsonArrayPair("list", {value, ""}) + "}");
        ASSERT_TRUE(json);
        EXPECT_EQ(JsonGetString(json.get(), "k\"e\\y"), value);
        const json_t* list = json_object_get(json.get(), "list");
        EXPECT_EQ(JsonGetArrayString(list, 0), value);
        // The empty item was written as null, not as an empty string.
        EXPECT_TRUE(json_is_null(json_array_get(list, 1)));
    }
}

TEST(JsonWrite, InvalidUtf8CannotBreakTheDocument)
{
    // 0xC5 opens a two-byte sequence, but a quote follows. Taking that quote as the second byte
    // would leave it unescaped and end the string early; instead each bad byte becomes U+FFFD and
    // the quote survives.
    const JsonPtr json = Parse("{" + JsonStringPair("v", "a\xC5\"b\xFF") + "}");
    ASSERT_TRUE(json);
    EXPECT_EQ(JsonGetString(json.get(), "v"), "a\uFFFD\"b\uFFFD");
}

TEST(JsonRead, ValuesOnlyOfTheirOwnType)
{
    const JsonPtr json = Parse(R"({"s": "Łódź", "i": 9007199254740993, "neg": -5, "r": 4.25, "four": 4,
        "t": true, "f": false, "one": 1, "ts": "true", "n": null, "a": ["x", 2, "y"], "": "empty name",
        "nul": "ab\u0000cd"})");
    ASSERT_TRUE(json);
    const json_t* o = json.get();
    EXPECT_EQ(JsonGetString(o, "s"), "Łódź");
    EXPECT_EQ(JsonGetString(o, ""), "empty name");
    // Reading stops at the embedded NUL, so "cd" is not returned.
    EXPECT_EQ(JsonGetString(o, "nul"), "ab");
    for (const char* notString : {"i", "n", "a", "missing"}) {
        EXPECT_EQ(JsonGetString(o, notString), "") << notString;
    }
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would show.
    EXPECT_EQ(JsonGetInteger(o, "i"), 9007199254740993);
    EXPECT_EQ(JsonGetInteger(o, "neg"), -5);
    // A real number is not rounded to an integer, whereas JsonGetReal below does accept the
    // integer 4.
    EXPECT_EQ(JsonGetInteger(o, "r"), 0);
    EXPECT_EQ(JsonGetInteger(o, "s"), 0);
    EXPECT_TRUE(JsonGetBool(o, "t"));
    for (const char* notTrue : {"f", "one", "ts", "n", "missing"}) {
        EXPECT_FALSE(JsonGetBool(o, notTrue)) << notTrue;
    }
    EXPECT_EQ(JsonGetReal(o, "r"), 4.25);
    EXPECT_EQ(JsonGetReal(o, "four"), 4.0);
    EXPECT_EQ(JsonGetReal(o, "s"), 0.0);
    EXPECT_EQ(JsonGetReal(o, "missing"), 0.0);
    const json_t* a = json_object_get(o, "a");
    EXPECT_EQ(JsonGetArrayString(a, 0), "x");
    EXPECT_EQ(JsonGetArrayString(a, 1), "");
    EXPECT_EQ(JsonGetArrayString(a, 2), "y");
    EXPECT_EQ(JsonGetArrayString(a, 3), "");
    // An object passed where an array is expected gives an empty string too.
    EXPECT_EQ(JsonGetArrayString(o, 0), "");
}

TEST(JsonRead, NullHandlesGiveEmptyValues)
{
    EXPECT_EQ(JsonGetString(nullptr, "a"), "");
    EXPECT_EQ(JsonGetInteger(nullptr, "a"), 0);
    EXPECT_FALSE(JsonGetBool(nullptr, "a"));
    EXPECT_EQ(JsonGetReal(nullptr, "a"), 0.0);
    EXPECT_EQ(JsonGetArrayString(nullptr, 0), "");
}

TEST(JsonRead, ErrorTextWithPosition)
{
    // The message gets a capital first letter and, if it lacks one, a full stop. After a message
    // with its own full stop "line" stays in lower case; without a message the position stands
    // alone.
    const struct
    {
        json_error_t error;
        std::string expected;
    } cases[] = {
        {ErrorRecord(3, 5, "end of file expected"), "End of file expected. Line 3, column 5."},
        {ErrorRecord(2, 7, "Unexpected token."), "Unexpected token. line 2, column 7."},
        {ErrorRecord(1, 0, ""), "Line 1, column 0."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonErrorText(c.error), c.expected);
    }
    // A message that fills the whole record is read no further than the record holds.
    json_error_t full{};
    // No terminator is left in the array. The last byte is not taken as text, so an array of N
    // bytes yields N - 1 characters: the capital X and N - 2 small ones.
    std::memset(full.text, 'x', sizeof full.text);
    EXPECT_EQ(JsonErrorText(full), "X" + std::string(sizeof full.text - 2, 'x') + ". Line 0, column 0.");

    json_error_t error;
    EXPECT_EQ(json_loads("{\"a\": }", 0, &error), nullptr);
    const std::string text = JsonErrorText(error);
    // The column is taken from the record, so the test does not depend on how jansson counts it.
    EXPECT_TRUE(text.ends_with(". Line 1, column " + std::to_string(error.column) + ".")) << text;
    EXPECT_FALSE(text[0] >= 'a' && text[0] <= 'z') << text;
}
