#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Velmocommons;

using Texts = std::vector<std::string>;

TEST(StrUtilsMd5, GivesTheRfc1321SuiteDigestsOfTheBytes)
{
    const struct
    {
        std::string_view text;
        std::string_view digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Md5HexOfAnsi(c.text), c.digest);
        EXPECT_EQ(Md5HexOfBuffer(c.text.data(), c.text.size()), c.digest);
    }
    // The same letters as UTF-16 bytes are other bytes, so another digest.
    const char utf16[] = {'a', 0, 'b', 0, 'c', 0};
    EXPECT_EQ(Md5HexOfBuffer(utf16, sizeof utf16), "ce1473cf80c6b3fda8e3dfc006adc315");
    EXPECT_EQ(Md5HexOfAnsi(std::string_view(utf16, sizeof utf16)), "ce1473cf80c6b3fda8e3dfc006adc315");
}

TEST(StrUtils, TextAroundTheFirstEqualsSign)
{
    const struct
    {
        std::string_view text, before, after;
    } cases[] = {
        {"a=b=c", "a", "b=c"}, {"abc", "", ""}, {"=x", "", "x"},
        {"key=", "key", ""},   {"", "", ""},    {"zażółć=gęś", "zażółć", "gęś"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextBeforeSeparator(c.text), c.before);
        EXPECT_EQ(TextAfterSeparator(c.text), c.after);
    }
}

TEST(StrUtils, ReplaceLineBreaksReplacesPairsUntilNoneIsLeft)
{
    const struct
    {
        std::string_view text, replacement, expected;
    } cases[] = {
        {"a\r\nb\r\nc", "<br>", "a<br>b<br>c"},
        {"a\rb\nc\n\r", "|", "a\rb\nc\n\r"},
        {"\r\n", "", ""},
        {"", "x", ""},
        // Removing a pair joins the CR before it and the LF after it into a new pair.
        {"a\r\r\n\nb", "", "ab"},
        {"\r\r\n\n", " ", "\r \n"},
        // A replacement starting with LF pairs with a CR left in front of it.
        {"\r\r\n", "\nx", "\nxx"},
        // A replacement ending with CR pairs with an LF that follows.
        {"\r\n\n", "y\r", "yy\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(ReplaceLineBreaks(c.text, c.replacement), c.expected);
    }
    EXPECT_EQ(FlattenLineBreaks("line 1\r\nline 2\r\n"), "line 1 line 2 ");
    EXPECT_THROW(ReplaceLineBreaks("a\r\nb", "\r\n"), Exception);
}

TEST(StrUtils, KeepDigitsDropsEverythingElse)
{
    EXPECT_EQ(KeepDigits("PL 123-45-67 ż89"), "123456789");
    EXPECT_EQ(KeepDigits("abc"), "");
    EXPECT_EQ(KeepDigits(""), "");
}

struct SplitCase
{
    std::string_view text;
    Texts before;
    Texts after;
    int result;
};

TEST(StrUtilsSplit, SplitTextAppendsAndDropsOnlyAnEmptyLastPart)
{
    const SplitCase cases[] = {
        {";a;;b;", {}, {"", "a", "", "b"}, 4},
        {"a;b;", {}, {"a", "b"}, 2},
        {";", {}, {""}, 1},
        {";;", {}, {"", ""}, 2},
        {"a", {}, {"a"}, 1},
        {"a;b", {"x"}, {"x", "a", "b"}, 3},
        {"", {"x", "y"}, {"x", "y"}, 2},
        {"ą;ę", {}, {"ą", "ę"}, 2},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        Texts list = c.before;
        EXPECT_EQ(SplitText(U';', c.text, list), c.result);
        EXPECT_EQ(list, c.after);
    }
    // A separator outside ASCII splits whole code points.
    Texts list;
    EXPECT_EQ(SplitText(U'•', "a•b•", list), 2);
    EXPECT_EQ(list, (Texts{"a", "b"}));
}

TEST(StrUtilsSplit, SplitTextByIgnoresTextsNotLongerThanTheSeparator)
{
    const struct
    {
        std::string_view separator;
        SplitCase split;
    } cases[] = {
        {", ", {"a, b", {}, {"a", "b"}, 2}},
        {", ", {"a, b, ", {}, {"a", "b"}, 2}},
        {", ", {", a", {}, {"", "a"}, 2}},
        {", ", {"a, , b", {"x"}, {"x", "a", "", "b"}, 4}},
        {";;", {"a;;;b", {}, {"a", ";b"}, 2}},
        {";", {"ab", {}, {"ab"}, 1}},
        // Short texts: nothing appended and 0 returned whatever the list holds.
        {";", {"x", {"kept"}, {"kept"}, 0}},
        {";", {";", {}, {}, 0}},
        {", ", {"ab", {"kept"}, {"kept"}, 0}},
        {";;", {"ąę", {}, {}, 0}},
        {"", {"", {"kept"}, {"kept"}, 0}},
        {"", {"ab", {}, {"ab"}, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.separator << " | " << c.split.text);
        Texts list = c.split.before;
        EXPECT_EQ(SplitTextBy(c.separator, c.split.text, list), c.split.result);
        EXPECT_EQ(list, c.split.after);
    }
}

TEST(StrUtilsSplit, SplitAnsiTextReplacesTheList)
{
    Texts list = {"old1", "old2", "old3", "old4"};
    EXPECT_EQ(SplitAnsiText(U'|', "a|b|", list), 2);
    EXPECT_EQ(list, (Texts{"a", "b"}));
    EXPECT_EQ(SplitAnsiText(U'|', "", list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(StrUtilsSplit, SplitToNumbersResizesTheListAndKeepsTheLow32Bits)
{
    std::vector<std::uint32_t> numbers = {9, 9, 9, 9, 9};
    EXPECT_EQ(SplitTextToNumbers(U';', "1;22;333;", numbers), 3);
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 22, 333}));
    EXPECT_EQ(SplitTextToNumbers(U';', ";4294967297;-1", numbers), 3);
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{0, 1, 4294967295u}));
    // A failed conversion leaves the list as it was.
    EXPECT_THROW(SplitTextToNumbers(U';', "1;-;2", numbers), EConvertError);
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{0, 1, 4294967295u}));
    EXPECT_EQ(SplitTextToNumbers(U';', "", numbers), 0);
    EXPECT_TRUE(numbers.empty());
}

TEST(StrUtilsSplit, SplitToFloatsReadsSqlNumberTexts)
{
    std::vector<double> floats = {7};
    EXPECT_EQ(SplitTextToFloats(U';', "1.5;-0.25;;1e3", floats), 4);
    EXPECT_EQ(floats, (std::vector<double>{1.5, -0.25, 0, 1000}));
    EXPECT_THROW(SplitTextToFloats(U';', "1,5;2", floats), EConvertError);
    EXPECT_EQ(floats, (std::vector<double>{1.5, -0.25, 0, 1000}));
}

TEST(StrUtilsJoin, JoinsWithSeparatorsBetweenItemsOnly)
{
    const Texts texts = {"a", "", "ż"};
    EXPECT_EQ(JoinTexts(texts, U';'), "a;;ż");
    EXPECT_EQ(JoinTexts(texts, U'§'), "a§§ż");
    EXPECT_EQ(JoinTextsWith(texts, ", "), "a, , ż");
    EXPECT_EQ(JoinStrings(texts, "\r\n"), "a\r\n\r\nż");
    EXPECT_EQ(JoinTexts({}, U';'), "");
    EXPECT_EQ(JoinTextsWith({"only"}, ", "), "only");

    const std::vector<std::uint32_t> numbers = {0, 17, 4294967295u};
    EXPECT_EQ(JoinNumbers(numbers, U';'), "0;17;4294967295");
    EXPECT_EQ(JoinNumbersWith(numbers, " - "), "0 - 17 - 4294967295");
    EXPECT_EQ(JoinNumbers({}, U';'), "");

    const std::vector<double> floats = {1.5, -0.25, 3, 0.1, 1e-7};
    EXPECT_EQ(JoinFloats(floats, U';'), "1.5;-0.25;3;0.1;1e-07");
    EXPECT_EQ(JoinFloatsWith(floats, " | "), "1.5 | -0.25 | 3 | 0.1 | 1e-07");
    EXPECT_EQ(JoinFloats({}, U';'), "");
    std::vector<double> back;
    SplitTextToFloats(U';', JoinFloats(floats, U';'), back);
    EXPECT_EQ(back, floats);
}

TEST(StrUtilsJoin, JoinDistinctTextsKeepsFirstOfEachTrimmedTextAndDropsBlanks)
{
    Texts list = {" a", "a", "", "b", " a "};
    EXPECT_EQ(JoinDistinctTexts(list, U','), " a,b");
    EXPECT_EQ(list, (Texts{" a", "b"}));

    Texts mixed = {"\t", "B", "b", "x ", " x", "b", "  "};
    EXPECT_EQ(JoinDistinctTexts(mixed, U';'), "B;b;x ");
    EXPECT_EQ(mixed, (Texts{"B", "b", "x "}));

    Texts empty;
    EXPECT_EQ(JoinDistinctTexts(empty, U';'), "");

    EXPECT_EQ(JoinDistinctNumbers({5, 3, 5, 0, 3, 7}, U';'), "5;3;0;7");
    EXPECT_EQ(JoinDistinctNumbers({}, U';'), "");
}

TEST(StrUtils, TruncateAndPadCountCodePoints)
{
    const struct
    {
        std::string_view text;
        std::size_t length;
        std::string_view expected;
    } cases[] = {
        {"abcdef", 3, "abc"}, {"żółw", 2, "żó"}, {"żółw", 4, "żółw"}, {"ab", 10, "ab"}, {"ab", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text(c.text);
        TruncateText(text, c.length);
        EXPECT_EQ(text, c.expected);
    }
    EXPECT_EQ(PadLeft("7", U'0', 3), "007");
    EXPECT_EQ(PadLeft("1234", U'0', 3), "1234");
    EXPECT_EQ(PadLeft("ąę", U' ', 3), " ąę");
    EXPECT_EQ(PadLeft("", U'*', 2), "**");
}

TEST(StrUtils, AnsiUpperTextMapsNationalLetters)
{
    EXPECT_EQ(AnsiUpperText("zażółć gęślą jaźń 123"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 123");
    EXPECT_EQ(AnsiUpperText("ą"), "Ą");
    EXPECT_EQ(AnsiUpperText("straße"), "STRASSE");
    EXPECT_EQ(AnsiUpperText(""), "");
    // Bytes that are no UTF-8 pass through unchanged.
    EXPECT_EQ(AnsiUpperText("a\xFF"
                            "b"),
              "A\xFF"
              "B");
}

TEST(StrUtils, FixLoneLineBreakCharacters)
{
    const struct
    {
        std::string_view text, crFixed, lfFixed;
    } cases[] = {
        {"a\nb", "a\nb", "a\r\nb"},
        {"\na", "\na", "\r\na"},
        {"a\r", "a\r\n", "a\r"},
        {"a\rb", "a\r\nb", "a\rb"},
        {"\r\n", "\r\n", "\r\n"},
        {"\n\r", "\n\r\n", "\r\n\r"},
        {"\r\r\n\n", "\r\n\r\n\n", "\r\r\n\r\n"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        std::string cr(c.text);
        FixLoneCarriageReturns(cr);
        EXPECT_EQ(cr, c.crFixed);
        std::string lf(c.text);
        FixLoneLineFeeds(lf);
        EXPECT_EQ(lf, c.lfFixed);
    }
}

TEST(StrUtilsRegex, AppendsTheGroupsUpToTheHighestThatTookPart)
{
    Texts groups = {"kept"};
    EXPECT_TRUE(RegexMatchGroups(R"((\d+)-(\d+))", "x12-34y", &groups));
    EXPECT_EQ(groups, (Texts{"kept", "12-34", "12", "34"}));

    const struct
    {
        std::string_view pattern, subject;
        Texts groups;
    } cases[] = {
        {"(a)|(b)", "b", {"b", "", "b"}},
        {"(a)(x)?", "a", {"a", "a"}},
        {"ŻÓŁW", "mały żółw", {"żółw"}},
        {"a.b", "a\nb", {"a\nb"}},
        {"^b", "a\nb", {}},
        {"(.)$", "ą", {"ą", "ą"}},
        {"", "abc", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " on " << c.subject);
        Texts found;
        EXPECT_EQ(RegexMatchGroups(c.pattern, c.subject, &found), !c.groups.empty());
        EXPECT_EQ(found, c.groups);
    }
}

TEST(StrUtilsRegex, ErrorsGiveFalse)
{
    Texts groups;
    EXPECT_FALSE(RegexMatchGroups("(", "(", &groups));
    EXPECT_FALSE(RegexMatchGroups("a",
                                  "b\xFF"
                                  "a",
                                  &groups));
    EXPECT_FALSE(RegexMatchGroups("\xFF", "a", &groups));
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(RegexMatchGroups("b", "abc", nullptr));
    EXPECT_FALSE(RegexMatchGroups("d", "abc", nullptr));
}

TEST(StrUtils, IsValidIpAddressAcceptsFourOctetsUpTo255)
{
    const struct
    {
        std::string_view text;
        bool valid;
    } cases[] = {
        {"192.168.0.1", true},      {"0.0.0.0", true},    {"255.255.255.255", true},
        {"010.1.1.1", true},        {"256.1.1.1", false}, {"1.1.1.300", false},
        {"999.999.999.999", false}, {"1.2.3", false},     {"1.2.3.4.5", false},
        {"1.2.3.4\n", false},       {" 1.2.3.4", false},  {"1.2.3.1000", false},
        {"a.b.c.d", false},         {"1..2.3", false},    {"", false},
        {"١.٢.٣.٤", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(IsValidIpAddress(c.text), c.valid);
    }
}

TEST(StrUtils, EscapingOfQuotes)
{
    EXPECT_EQ(EscapeQuotes(R"(say "hi" \n 'x' ż)"), R"(say \"hi\" \n 'x' ż)");
    EXPECT_EQ(EscapeQuotes(""), "");
    EXPECT_EQ(EscapeBackslashesAndQuotes(R"(a\b "c" 'd')"), R"(a\\b \"c\" \'d\')");
    EXPECT_EQ(EscapeBackslashesAndQuotes(R"(\")"), R"(\\\")");
}

TEST(StrUtils, Base64UrlForm)
{
    EXPECT_EQ(ToBase64Url("ab+/cd=="), "ab-_cd");
    EXPECT_EQ(ToBase64Url("+/+/"), "-_-_");
    EXPECT_EQ(ToBase64Url("=="), "");
    EXPECT_EQ(StripTrailingChar("x==y==", U'='), "x==y");
    EXPECT_EQ(StripTrailingChar("abc", U'='), "abc");
    EXPECT_EQ(StripTrailingChar("ażż", U'ż'), "a");
    EXPECT_EQ(StripTrailingChar("", U'='), "");
}

TEST(StrUtilsRandom, DrawsFromTheRequestedCharacters)
{
    EXPECT_EQ(RandomText(0, true), "");
    EXPECT_EQ(RandomText(0, false), "");

    const std::string session = RandomText(32, true);
    EXPECT_EQ(session.size(), 32u);
    EXPECT_NE(session, RandomText(32, true));

    const std::string letters = RandomText(5000, true);
    EXPECT_EQ(letters.size(), 5000u);
    EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }));

    const std::string any = RandomText(96 * 200, false);
    std::map<char, int> seen;
    for (const char c : any) {
        ++seen[c];
    }
    EXPECT_EQ(seen.size(), 96u);
    EXPECT_EQ(seen.begin()->first, ' ');
    EXPECT_EQ(seen.rbegin()->first, '\x7F');
}

TEST(StrUtilsRandom, EveryLetterOrDigitIsEquallyLikely)
{
    // Without rejection the first 8 of the 62 characters would come 25% more often than the rest.
    // Each count has mean 2000 and standard deviation about 44; the bound is 6.8 of them.
    const int perCharacter = 2000;
    const std::string text = RandomText(62 * perCharacter, true);
    std::map<char, int> counts;
    for (const char c : text) {
        ++counts[c];
    }
    ASSERT_EQ(counts.size(), 62u);
    for (const auto& [c, count] : counts) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(count, perCharacter, 300);
    }
}

TEST(StrUtilsResources, BytesToLines)
{
    const struct
    {
        std::string_view bytes;
        Texts lines;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "a\r\nb\r\n",
         {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},
        {"zażółć;\r\n", {"zażółć;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(ResourceBytesToLines(c.bytes), c.lines);
    }
}

TEST(StrUtilsResources, MissingResourceEmptiesTheList)
{
    Texts list = {"old"};
    LoadResourceLines(list, "NO_SUCH_RESOURCE_ANYWHERE");
    EXPECT_TRUE(list.empty());
}
