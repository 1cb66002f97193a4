/*
 * Checks the escaping in two ways: against exact expected strings, and by parsing the result back
 * as XML. The table of cases pins each rule and runs through all the entry points, the round trip
 * shows that a reader recovers the original text, and the random bytes look for input that would
 * break a document.
 */
#include "shared/printouts/markup/StrForRender.h"

#include "shared/foundation/files/XmlUtils.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace Docoutput;

namespace {

struct TEscapeCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    std::string Name;
    std::string Text;
    std::string Expected;
};

class StrForRenderCases : public testing::TestWithParam<TEscapeCase>
{
};

// What an XML reader makes of the escaped text as element content and as an attribute value.
std::pair<std::string, std::string> ReadBack(const std::string& escaped)
{
    // The same escaped text goes into both places, since XML treats them differently: a raw double
    // quote would end the attribute but do no harm in content.
    const auto doc = Velmocommons::XmlDocument::Parse("<p a=\"" + escaped + "\">" + escaped + "</p>");
    return {Velmocommons::GetXmlContentText(doc.Root(), 0),
            Velmocommons::GetXmlAttributeText(doc.Root().Attribute("a"), false)};
}

} // namespace

TEST_P(StrForRenderCases, EscapesForMarkup)
{
    EXPECT_EQ(StrForRender(GetParam().Text), GetParam().Expected);
    EXPECT_EQ(StrForRenderW(GetParam().Text), GetParam().Expected);
    EXPECT_EQ(StrForRenderA(GetParam().Text), GetParam().Expected);
    // Appending keeps what the buffer holds.
    std::string line = "<td>";
    AppendForRender(line, GetParam().Text);
    EXPECT_EQ(line, "<td>" + GetParam().Expected);
}

// Some literals are split because a hex escape takes every hex digit after it: \x01 followed
// directly by b would be read as one number. Texts with a NUL inside need the explicit length,
// since "ab\0<c" without its 5 would be cut to "ab" before the escaping ever saw it.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrForRenderCases,
    testing::Values(
        TEscapeCase{"Empty", "", ""}, TEscapeCase{"Plain", "Faktura VAT 1/2024", "Faktura VAT 1/2024"},
        TEscapeCase{"MarkupCharacters", "<b> & \"x\" 'y'", "&lt;b&gt; &amp; &quot;x&quot; &apos;y&apos;"},
        TEscapeCase{"EntityLookalike", "&amp;", "&amp;amp;"},
        TEscapeCase{"PolishLettersStayTwoByteUtf8", "Zażółć gęślą jaźń",
                    "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84"},
        TEscapeCase{"LineBreaksAndTab", "a\r\nb\tc", "a&#13;&#10;b&#9;c"},
        TEscapeCase{"OtherControlCharactersBecomeBlanks",
                    std::string("a\x01"
                                "b\x0B"
                                "c\x1F",
                                6),
                    "a b c "},
        TEscapeCase{"NonCharactersBecomeBlanks",
                    "a\xEF\xBF\xBF"
                    "b\xEF\xBF\xBE",
                    "a b "},
        TEscapeCase{"BrokenUtf8BecomesReplacement",
                    "a\xC5"
                    "b\xFF",
                    "a\xEF\xBF\xBD"
                    "b\xEF\xBF\xBD"},
        TEscapeCase{"EndsAtNul", std::string("ab\0<c", 5), "ab"}),
    [](const testing::TestParamInfo<TEscapeCase>& caseInfo) { return caseInfo.param.Name; });

TEST(StrForRender, MultiLineTextReadsBackWholeInContentAndAttributes)
{
    // An XML parser turns a raw CR LF into a line feed, and raw tabs or breaks in an attribute
    // into blanks. Both comparisons hold only because these characters are written as references.
    const std::string text = "Name & Co.\r\n\"Street\" 1\tLocal <2>";
    const auto [content, attribute] = ReadBack(StrForRender(text));
    EXPECT_EQ(content, text);
    EXPECT_EQ(attribute, text);
}

TEST(StrForRender, RandomBytesAlwaysGiveWellFormedMarkup)
{
    // The fixed seed repeats the same texts on each run with a given standard library, so a
    // reported round can be reproduced.
    std::mt19937 random(20241217);
    // Starts at 1 because a NUL would end the text and leave the bytes after it untested. The type
    // is int because the distribution isn't defined for char types.
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 39 and start again, so the empty text is covered too.
        std::string text(static_cast<std::size_t>(round % 40), ' ');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        const std::string escaped = StrForRender(text);
        EXPECT_NO_THROW(ReadBack(escaped)) << "round " << round;
        EXPECT_EQ(escaped.find('<'), std::string::npos);
    }
}
