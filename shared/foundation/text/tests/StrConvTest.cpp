#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

using namespace Velmocommons;
using namespace std::string_literals;

namespace {

const std::string polishLetters = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

struct CharsetCase
{
    TCharsetCode code;
    std::string bytes; // polishLetters in that charset
};

const CharsetCase polishCharsets[] = {
    {11, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
    {2, "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF"},
};

// The form decoding a server applies: %XX to the byte, "+" to a space.
std::string FormDecode(std::string_view encoded)
{
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%' && i + 2 < encoded.size()) {
            out += static_cast<char>(std::stoi(std::string(encoded.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += encoded[i] == '+' ? ' ' : encoded[i];
        }
    }
    return out;
}

std::string AllBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    return bytes;
}

} // namespace

TEST(StrConvCharsets, PolishLettersBothWays)
{
    for (const CharsetCase& c : polishCharsets) {
        SCOPED_TRACE(CodeToCharset(c.code));
        EXPECT_EQ(ConvertFromUnicode(polishLetters, c.code), c.bytes);
        EXPECT_EQ(ConvertToUnicode(c.bytes, c.code), polishLetters);
        EXPECT_EQ(AsciiToUnicode("Faktura: " + c.bytes, c.code), "Faktura: " + polishLetters);
    }
    EXPECT_EQ(ConvertFromUnicode(polishLetters, CharsetUtf8), polishLetters);
    EXPECT_EQ(ConvertToUnicode(polishLetters, CharsetUtf8), polishLetters);
}

TEST(StrConvCharsets, EveryCodeIsAvailableAndListedOnce)
{
    const std::string ascii = "Invoice 12/2025, total: 100.00 (net)";
    std::set<TCharsetCode> listed(CsvCharsetOrder.begin(), CsvCharsetOrder.end());
    EXPECT_EQ(listed.size(), CsvCharsetOrder.size());
    for (int code = 1; code <= 27; ++code) {
        SCOPED_TRACE(code);
        const auto c = static_cast<TCharsetCode>(code);
        EXPECT_FALSE(CodeToCharset(c).empty());
        EXPECT_EQ(listed.count(c), 1u);
        EXPECT_EQ(ConvertFromUnicode(ascii, c), ascii);
        EXPECT_EQ(ConvertToUnicode(ascii, c), ascii);
    }
    EXPECT_EQ(CodeToCharset(11), "Windows-1250");
    EXPECT_EQ(CodeToCharset(20), "ISO-8859-8-I");
    EXPECT_EQ(CodeToCharset(0), "");
    EXPECT_EQ(CodeToCharset(28), "");
    EXPECT_EQ(CsvCharsetOrder.back(), CharsetUtf8);
}

TEST(StrConvCharsets, CharactersOutsideTheCharsetAreReplacedNotCut)
{
    // ISO-8859-2 has no euro sign, CP1250 has it at 0x80; neither has CJK or emoji.
    EXPECT_EQ(ConvertFromUnicode("1€ ą", 2), "1? \xB1");
    EXPECT_EQ(ConvertFromUnicode("1€ ą", 11), "1\x80 \xB9");
    EXPECT_EQ(ConvertFromUnicode("a中b😀c", 11), "a?b?c");
    // 0x81 is not defined in Windows-1250; 0xA4 is the currency sign in ISO-8859-2.
    EXPECT_EQ(ConvertToUnicode("a\x81z", 11), "a\uFFFDz");
    EXPECT_EQ(ConvertToUnicode("\xA4", 2), "¤");
    // Invalid UTF-8 is replaced before the charset sees it.
    EXPECT_EQ(ConvertFromUnicode("a\xFFz", 11), "a?z");
}

TEST(StrConvCharsets, CombiningCharsetsKeepTheLastCharacter)
{
    // Windows-1258 and Windows-1255 readers hold a letter back until they know no mark follows.
    EXPECT_EQ(ConvertToUnicode(ConvertFromUnicode("Tiếng Việt à", 3), 3), "Tiếng Việt à");
    EXPECT_EQ(ConvertToUnicode(ConvertFromUnicode("שלום", 6), 6), "שלום");
}

TEST(StrConvCharsets, EmptyInputAndUnknownCodes)
{
    EXPECT_EQ(ConvertToUnicode("", 11), "");
    EXPECT_EQ(ConvertFromUnicode("", 99), "");
    EXPECT_THROW(ConvertToUnicode("abc", 0), EConvertError);
    EXPECT_THROW(ConvertFromUnicode("abc", 28), EConvertError);
}

TEST(StrConvCharsets, ConversionsRunSideBySideOnManyThreads)
{
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (std::size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&failures, t] {
            const CharsetCase& c = polishCharsets[t % 2];
            for (int i = 0; i < 300; ++i) {
                const bool ok = ConvertFromUnicode(polishLetters, c.code) == c.bytes &&
                                ConvertToUnicode(c.bytes, c.code) == polishLetters &&
                                Utf16ToUtf8(Utf8ToUtf16(polishLetters)) == polishLetters;
                failures[t] += ok ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::count(failures.begin(), failures.end(), 0), 8);
}

TEST(StrConvUnicode, Utf8IsValidatedAndEndsAtNul)
{
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {polishLetters, polishLetters},
        {"Zażółć gęślą jaźń 😀", "Zażółć gęślą jaźń 😀"},
        {"a\xC5z", "a\uFFFDz"},                 // truncated sequence
        {"a\x80\xBFz", "a\uFFFD\uFFFDz"},       // stray continuation bytes
        {"\xC0\xAF", "\uFFFD\uFFFD"},           // overlong "/"
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // surrogate
        {"ab\0cd"s, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(UTF8ToUnicode(c.in), c.out);
        EXPECT_EQ(UnicodeToUTF8(c.in), c.out);
    }
}

TEST(StrConvUnicode, Utf16AtTheBoundary)
{
    EXPECT_EQ(Utf8ToUtf16("Łódź 😀"), u"Łódź 😀");
    EXPECT_EQ(Utf8ToUtf16("😀").size(), 2u); // a surrogate pair
    EXPECT_EQ(Utf16ToUtf8(u"Łódź 😀"), "Łódź 😀");
    EXPECT_EQ(Utf8ToUtf16("a\xFFz"), u"a\uFFFDz");
    const char16_t loneHigh[] = {u'a', 0xD83D, u'z'};
    const char16_t loneLowAtEnd[] = {u'a', 0xDE00};
    const char16_t highAtEnd[] = {u'a', 0xD83D};
    EXPECT_EQ(Utf16ToUtf8(std::u16string_view(loneHigh, 3)), "a\uFFFDz");
    EXPECT_EQ(Utf16ToUtf8(std::u16string_view(loneLowAtEnd, 2)), "a\uFFFD");
    EXPECT_EQ(Utf16ToUtf8(std::u16string_view(highAtEnd, 2)), "a\uFFFD");
    EXPECT_EQ(Utf8ToUtf16(""), u"");
    // Long enough to take several rounds of the converter's buffer.
    std::string longText;
    for (int i = 0; i < 3000; ++i) {
        longText += polishLetters;
    }
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(longText)), longText);
    EXPECT_EQ(ConvertToUnicode(ConvertFromUnicode(longText, 11), 11), longText);
}

TEST(StrConvEntities, EscapedTextReadsBack)
{
    EXPECT_EQ(FilterEntitiesIn(R"(a<b & "c" > 'd')"), "a&lt;b &amp; &quot;c&quot; &gt; &apos;d&apos;");
    EXPECT_EQ(FilterEntitiesIn("line 1\r\nline 2\tend"), "line 1&#13;&#10;line 2&#9;end");
    EXPECT_EQ(FilterEntitiesIn("Zażółć"), "Zażółć");
    EXPECT_EQ(FilterEntitiesIn(""), "");
    std::string appended = "<x a=\"";
    AppendFilteredEntities(appended, std::string_view("1 < 2\0hidden", 12));
    AppendFilteredEntities(appended, "&end");
    EXPECT_EQ(appended, "<x a=\"1 &lt; 2&amp;end");
    for (const std::string text :
         {"<a href=\"x?a=1&b=2\">'</a>", "&amp; already\r\n", polishLetters.c_str()}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FilterEntitiesOut(FilterEntitiesIn(text)), text);
    }
}

TEST(StrConvEntities, ReferencesDecodeOnlyWhenWellFormed)
{
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"&lt;x&gt; &amp;amp; &quot;&apos;", "<x> &amp; \"'"},
        {"&#65;&#x42;&#X43;&#x142;&#128512;", "ABCł😀"},
        {"&nbsp; &unknown; & alone &amp", "&nbsp; &unknown; & alone &amp"},
        {"&#; &#x; &#0; &#xD800; &#x110000; &#99999999999; &#12a;",
         "&#; &#x; &#0; &#xD800; &#x110000; &#99999999999; &#12a;"},
        {"&aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;", "&aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;"},
        {"&", "&"},
        {"&#", "&#"},
        {"a&amp;b\0&lt;"s, "a&b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FilterEntitiesOut(c.in), c.out);
    }
}

TEST(StrConvCsv, EncodedValuesDecodeBack)
{
    const std::vector<std::vector<std::string>> records = {
        {"plain", "", "x"},
        {"with;separator", "say \"hi\"", "\"", "multi\r\nline\r\n", ""},
        {""},
        {"", ""},
        {"Zażółć", " spaced "},
    };
    for (const auto& values : records) {
        std::string line;
        CSVEncodeValues(values, line, ';');
        SCOPED_TRACE(line);
        // A writer stores the line; a reader splits the file at its line breaks again.
        std::vector<std::string> lines;
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find("\r\n", start);
            lines.push_back(line.substr(start, end - start));
            if (end == std::string::npos) {
                break;
            }
            start = end + 2;
        }
        std::size_t pos = 0;
        std::vector<std::string> decoded = {"old"};
        CSVDecodeValues(lines, pos, decoded, ';');
        EXPECT_EQ(decoded, values);
        EXPECT_EQ(pos, lines.size());
    }
}

TEST(StrConvCsv, QuotesAndSeparatorsAreEncoded)
{
    std::string line = "unchanged";
    CSVEncodeValues({}, line, ',');
    EXPECT_EQ(line, "unchanged");
    CSVEncodeValues({"a,b", "c;d", "say \"x\"", "", "e"}, line, ',');
    EXPECT_EQ(line, R"("a,b",c;d,"say ""x""",,e)");
}

TEST(StrConvCsv, RecordsSpanningLinesAdvanceThePosition)
{
    const std::vector<std::string> lines = {
        R"(1,"first line)",
        R"(second ""line"",third",x)",
        "",
        R"(2,plain,"a,b")",
        R"(3,"")",
        R"(4,"open)",
        "",
        R"(end")",
    };
    std::size_t pos = 0;
    std::vector<std::string> values;
    CSVDecodeValues(lines, pos, values, ',');
    EXPECT_EQ(values, (std::vector<std::string>{"1", "first line\r\nsecond \"line\",third", "x"}));
    EXPECT_EQ(pos, 2u);
    CSVDecodeValues(lines, pos, values, ',');
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(pos, 3u);
    CSVDecodeValues(lines, pos, values, ',');
    EXPECT_EQ(values, (std::vector<std::string>{"2", "plain", "a,b"}));
    CSVDecodeValues(lines, pos, values, ',');
    EXPECT_EQ(values, (std::vector<std::string>{"3", ""}));
    CSVDecodeValues(lines, pos, values, ',');
    EXPECT_EQ(values, (std::vector<std::string>{"4", "open\r\n\r\nend"}));
    EXPECT_EQ(pos, lines.size());
    CSVDecodeValues(lines, pos, values, ',');
    EXPECT_EQ(values, (std::vector<std::string>{"4", "open\r\n\r\nend"}));
    EXPECT_EQ(pos, lines.size());
}

TEST(StrConvCsv, MalformedRecordsFailWithoutChangingAnything)
{
    const struct
    {
        std::vector<std::string> lines;
        std::size_t pos;
    } cases[] = {
        {{R"(1,"never closed)", "still open"}, 0},
        {{R"("closed"extra,2)"}, 0},
        {{R"(a,"b")", R"(1,")"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[c.pos]);
        std::size_t pos = c.pos;
        std::vector<std::string> values = {"kept"};
        EXPECT_THROW(CSVDecodeValues(c.lines, pos, values, ','), EConvertError);
        EXPECT_EQ(pos, c.pos);
        EXPECT_EQ(values, std::vector<std::string>{"kept"});
    }
    // A quote inside an unquoted value is taken as it stands.
    std::size_t pos = 0;
    std::vector<std::string> values;
    CSVDecodeValues({R"(15" screen,x)"}, pos, values, ',');
    EXPECT_EQ(values, (std::vector<std::string>{"15\" screen", "x"}));
    // No lines: nothing changes.
    pos = 0;
    CSVDecodeValues({}, pos, values, ',');
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(values.size(), 2u);
}

TEST(StrConvHttp, FormEncodingOfPolishLettersAndReservedCharacters)
{
    EXPECT_EQ(EncodeHttpPost("zażółć"), "za%C5%BC%C3%B3%C5%82%C4%87");
    EXPECT_EQ(EncodeHttpPost("Ł"), "%C5%81");
    EXPECT_EQ(EncodeHttpPost("a b&c=d+e/f?g#h%i\r\n"), "a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25i%0D%0A");
    EXPECT_EQ(EncodeHttpPost("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(EncodeHttpPost(""), "");
    const std::string all = AllBytes();
    EXPECT_EQ(FormDecode(EncodeHttpPost(all)), all);
    EXPECT_EQ(FormDecode(EncodeHttpPost(polishLetters)), polishLetters);
}

TEST(StrConvBase64, StandardVectors)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [bytes, text] : vectors) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrConv_Base64Encode(bytes), text);
        EXPECT_EQ(StrConv_Base64Decode(text), bytes);
    }
}

TEST(StrConvBase64, BinaryWithZeroBytesComesBackWhole)
{
    const std::string all = AllBytes();
    for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 255u, 256u}) {
        SCOPED_TRACE(length);
        const std::string bytes = all.substr(0, length);
        EXPECT_EQ(StrConv_Base64Decode(StrConv_Base64Encode(bytes)), bytes);
    }
    const std::string zeros = "\0\0\x01\0\0"s;
    EXPECT_EQ(StrConv_Base64Encode(zeros), "AAABAAA=");
    EXPECT_EQ(StrConv_Base64Decode("AAABAAA="), zeros);
    EXPECT_EQ(StrConv_Base64Decode("AA==").size(), 1u);
}

TEST(StrConvBase64, DecoderIsLenientOnLayoutAndStrictOnContent)
{
    EXPECT_EQ(StrConv_Base64Decode("Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_EQ(StrConv_Base64Decode(" Zm9vYg = = "), "foob");
    EXPECT_EQ(StrConv_Base64Decode("Zm9vYg"), "foob");
    EXPECT_EQ(StrConv_Base64Decode("Zm9vYmE"), "fooba");
    for (const char* bad :
         {"Z", "Zm9vY", "Zg=", "Zg===", "=Zg=", "Zg==Zg==", "Zm9v!", "Zm9v-_8=", "====", "Zm\x80v"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(StrConv_Base64Decode(bad), "");
    }
}
