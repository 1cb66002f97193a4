#include "shared/foundation/text/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmocommons;

namespace {

struct DecodeCase
{
    std::string_view bytes;
    char32_t value;
    std::size_t length;
    bool valid;
};

// Every code point of the text, in order.
std::vector<Utf8CodePoint> DecodeAll(std::string_view text)
{
    std::vector<Utf8CodePoint> result;
    for (std::size_t pos = 0; pos < text.size();) {
        result.push_back(DecodeUtf8(text, pos));
        pos += result.back().length;
    }
    return result;
}

} // namespace

TEST(Utf8, DecodesWellFormedSequencesAndRejectsMalformedLeadBytesOneByOne)
{
    const DecodeCase cases[] = {
        {"A", U'A', 1, true},
        {"\xC4\x85", U'\u0105', 2, true},             // ą
        {"\xE2\x82\xAC", U'\u20AC', 3, true},         // €
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true}, // emoji
        {"\xEF\xBF\xBF", U'\uFFFF', 3, true},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, true},
        {"\x80", Utf8ReplacementChar, 1, false},             // stray continuation byte
        {"\xC0\x80", Utf8ReplacementChar, 1, false},         // overlong NUL
        {"\xC1\xBF", Utf8ReplacementChar, 1, false},         // overlong
        {"\xE0\x80\x80", Utf8ReplacementChar, 1, false},     // overlong
        {"\xF0\x80\x80\x80", Utf8ReplacementChar, 1, false}, // overlong
        {"\xED\xA0\x80", Utf8ReplacementChar, 1, false},     // surrogate
        {"\xF4\x90\x80\x80", Utf8ReplacementChar, 1, false}, // above U+10FFFF
        {"\xF5\x80\x80\x80", Utf8ReplacementChar, 1, false},
        {"\xFF", Utf8ReplacementChar, 1, false},
        {"\xE2\x82", Utf8ReplacementChar, 1, false},     // truncated at the end
        {"\xE2\x82\x41", Utf8ReplacementChar, 1, false}, // third byte is no continuation
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const Utf8CodePoint cp = DecodeUtf8(c.bytes, 0);
        EXPECT_EQ(cp.value, c.value);
        EXPECT_EQ(cp.length, c.length);
        EXPECT_EQ(cp.valid, c.valid);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    }
}

TEST(Utf8, WalkingMalformedTextKeepsEveryByte)
{
    const std::string_view text = "a\xE2\x82"
                                  "b\xC5\x82\x80";
    const std::vector<Utf8CodePoint> cps = DecodeAll(text);
    ASSERT_EQ(cps.size(), 6u);
    EXPECT_EQ(cps[0].value, U'a');
    EXPECT_FALSE(cps[1].valid);
    EXPECT_FALSE(cps[2].valid);
    EXPECT_EQ(cps[3].value, U'b');
    EXPECT_EQ(cps[4].value, U'\u0142'); // ł
    EXPECT_FALSE(cps[5].valid);
    EXPECT_EQ(Utf8Length(text), 6u);
    EXPECT_FALSE(IsValidUtf8(text));
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("Zażółć gęślą jaźń"));
}

TEST(Utf8, AppendWritesShortestFormAndReplacesSurrogatesAndOutOfRange)
{
    const struct
    {
        char32_t codePoint;
        std::string_view bytes;
    } cases[] = {
        {U'\0', std::string_view("\0", 1)},
        {U'\x7F', "\x7F"},
        {U'\x80', "\xC2\x80"},
        {U'\u07FF', "\xDF\xBF"},
        {U'\u0800', "\xE0\xA0\x80"},
        {U'\uFFFF', "\xEF\xBF\xBF"},
        {U'\U00010000', "\xF0\x90\x80\x80"},
        {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
        {char32_t{0xD800}, "\xEF\xBF\xBD"},
        {char32_t{0x110000}, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        std::string out = "x";
        AppendUtf8(out, c.codePoint);
        EXPECT_EQ(out, "x" + std::string(c.bytes));
        const Utf8CodePoint back = DecodeUtf8(out, 1);
        EXPECT_TRUE(back.valid);
        EXPECT_EQ(back.length, c.bytes.size());
    }
}

TEST(Utf8, LengthAndOffsetCountCodePoints)
{
    const std::string_view text = "żółw€\xF0\x9F\x98\x80!";
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("abc"), 3u);
    EXPECT_EQ(Utf8Length(text), 7u);
    EXPECT_EQ(Utf8Offset(text, 0), 0u);
    EXPECT_EQ(Utf8Offset(text, 3), 6u);
    EXPECT_EQ(Utf8Offset(text, 5), 10u);
    EXPECT_EQ(Utf8Offset(text, 6), 14u);
    EXPECT_EQ(Utf8Offset(text, 7), text.size());
    EXPECT_EQ(Utf8Offset(text, 100), text.size());
}

TEST(Utf8, SubstrAndTruncateNeverCutASequence)
{
    const std::string_view text = "Łódź\xF0\x9F\x98\x80x";
    const struct
    {
        std::size_t start;
        std::size_t count;
        std::string_view expected;
    } cases[] = {
        {0, 2, "Łó"},
        {1, 3, "ódź"},
        {3, 2, "ź\xF0\x9F\x98\x80"},
        {4, std::string_view::npos, "\xF0\x9F\x98\x80x"},
        {5, 10, "x"},
        {6, 1, ""},
        {60, 1, ""},
        {0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.count);
        EXPECT_EQ(Utf8Substr(text, c.start, c.count), c.expected);
    }
    EXPECT_EQ(Utf8Truncate(text, 0), "");
    EXPECT_EQ(Utf8Truncate(text, 1), "Ł");
    EXPECT_EQ(Utf8Truncate(text, 5), "Łódź\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8Truncate(text, 6), text);
    EXPECT_EQ(Utf8Truncate(text, 99), text);
    // A malformed byte is kept or dropped whole, like any other code point.
    EXPECT_EQ(Utf8Truncate("a\xFF"
                           "b",
                           2),
              "a\xFF");
}

TEST(Utf8, PaddingCountsCodePointsOnBothSides)
{
    EXPECT_EQ(Utf8PadLeft("7", 3, U'0'), "007");
    EXPECT_EQ(Utf8PadLeft("ąę", 4), "  ąę");
    EXPECT_EQ(Utf8PadLeft("ąę", 3, U'\u2022'), "•ąę");
    EXPECT_EQ(Utf8PadLeft("1234", 3, U'0'), "1234");
    EXPECT_EQ(Utf8PadLeft("", 2, U'ż'), "żż");
    EXPECT_EQ(Utf8PadRight("ść", 4, U'.'), "ść..");
    EXPECT_EQ(Utf8PadRight("ść", 2, U'.'), "ść");
    EXPECT_EQ(Utf8PadRight("", 0, U'.'), "");
}
