/*
 * Tests the text format of shells apart from any loaded shell. ParseShellText turns text into a
 * list of sections with their values in file order, or throws EShellFormatError naming the source
 * and the line. WriteShellText does the reverse, and the last test sends its output back through
 * the parser to show that nothing is lost. No state is shared between these tests.
 */
#include "shared/foundation/translation/ShellFormat.h"

#include <gtest/gtest.h>

using namespace Velmocommons;

namespace {

// Order counts as well as content. The size check is an ASSERT because the loop would otherwise
// read past the end of a shorter list.
void ExpectValues(const TShellSection& section, const std::vector<TShellValue>& expected)
{
    ASSERT_EQ(section.Values.size(), expected.size()) << section.Name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(section.Values[i].Key, expected[i].Key);
        EXPECT_EQ(section.Values[i].Text, expected[i].Text) << expected[i].Key;
    }
}

} // namespace

TEST(ShellFormat, ReadsSectionsValuesAndComments)
{
    // Blanks around section names and keys are dropped, but the text after "=" is kept to the last
    // blank, so DecimalSeparator is " ," and Vat ends in a space. Only the first "=" splits a
    // line: Formula has the text "a=b". A line starting with ";" is skipped.
    const std::string text = "\xEF\xBB\xBF[HEAD]\r\n"
                             "Name=Polski\r\n"
                             "Symbol=PL\r\n"
                             "\r\n"
                             "[ NUMBERS ]\r\n"
                             ";SBEdit is not translated\r\n"
                             "  DecimalSeparator\t = ,\r\n"
                             "ThousandSeparator=\r\n"
                             "Vat=% VAT: ## %s \r\n"
                             "$include=COMMONS;OTHER;\r\n"
                             "Formula=a=b\r\n"
                             "[HEAD]\r\n"
                             "Name=again";
    const std::vector<TShellSection> sections = ParseShellText(text, "test");
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].Name, "HEAD");
    ExpectValues(sections[0], {{"Name", "Polski"}, {"Symbol", "PL"}});
    EXPECT_EQ(sections[1].Name, "NUMBERS");
    ExpectValues(sections[1], {{"DecimalSeparator", " ,"},
                               {"ThousandSeparator", ""},
                               {"Vat", "% VAT: # %s "},
                               {"$include", "COMMONS;OTHER;"},
                               {"Formula", "a=b"}});
    // Repeats come back as written; joining them is the shell's business.
    ExpectValues(sections[2], {{"Name", "again"}});
}

TEST(ShellFormat, AcceptsEveryLineEnd)
{
    // LF, CR and CR LF may be mixed in one text, and the last line needs no line end.
    for (const char* text : {"[A]\nK=1\n\nL=2\n", "[A]\rK=1\r\rL=2\r", "\n[A]\r\nK=1\n\r\nL=2"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        const std::vector<TShellSection> sections = ParseShellText(text, "test");
        ASSERT_EQ(sections.size(), 1u);
        ExpectValues(sections[0], {{"K", "1"}, {"L", "2"}});
    }
}

TEST(ShellFormat, MalformedLineNamesShellAndLine)
{
    struct Case
    {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"[HEAD]\r\nSymbol=PL\r\nno equals sign\r\n", "line 3:"},
        {"Key=before any section\r\n[A]\r\n", "line 1:"},
        {"[A]\r\nK=1\r\n[B\r\n", "line 3:"},
        {"[A]\r\n[]\r\n", "line 2:"},
        {"[A]\r\n[B C]\r\n", "line 2:"},
        {"[A]\n\nbad key=1\n", "line 3:"},
        {"[A]\r\n=no key\r\n", "line 2:"},
        {"[A]\r\n\r\nK=caf\xE9\r\n", "line 3:"}, // CP1250, not UTF-8
        {"[A]\rK=1\r\n\rK?=2", "line 4:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        try {
            ParseShellText(c.text, "/tmp/user1.lng");
            // Reached only when the parser accepts a bad text without throwing.
            ADD_FAILURE() << "no error";
        } catch (const EShellFormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"/tmp/user1.lng\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
    }
}

TEST(ShellFormat, WrittenTextReadsBackTheSame)
{
    // Holds what a round trip could lose: an empty text, a section without values, letters outside
    // ASCII and single and double "#".
    const std::vector<TShellSection> sections = {
        {"HEAD", {{"Symbol", "PL"}, {"Name", "Polski"}}},
        {"NUMBERS", {{"ThousandSeparator", ""}, {"Hash", "#1 ## #"}, {"Months", "styczeń;luty;"}}},
        {"EMPTY", {}},
    };
    const std::string text = WriteShellText(sections);
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n\r\n[NUMBERS]\r\n"));
    // Each "#" is doubled on writing, so "#1 ## #" becomes "##1 #### ##"; reading halves them
    // again.
    EXPECT_NE(text.find("Hash=##1 #### ##\r\n"), std::string::npos);
    const std::vector<TShellSection> read = ParseShellText(text, "written");
    ASSERT_EQ(read.size(), sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(read[i].Name, sections[i].Name);
        ExpectValues(read[i], sections[i].Values);
    }
}
