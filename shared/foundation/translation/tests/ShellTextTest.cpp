#include "shared/foundation/translation/ShellText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmocommons;

TEST(ShellText, NamesMatchWithoutRegardToCase)
{
    EXPECT_TRUE(SameShellName("TranslationFrame", "TRANSLATIONFRAME"));
    EXPECT_EQ(ShellNameHash("TranslationFrame"), ShellNameHash("TRANSLATIONFRAME"));
    EXPECT_FALSE(SameShellName("NUMBERS", "NUMBER"));
    EXPECT_FALSE(SameShellName("NUMBERS", "NUMBERZ"));
    EXPECT_EQ(TrimShellBlanks(" \t nl \t"), "nl");
}

TEST(ShellText, ArgumentsFillMarkersInOrder)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"%s and %s", {"a", "b"}, "a and b"},
        {"Rate %s%%", {"23"}, "Rate 23%"},
        {"%s: 100%% of %s", {"x", "y"}, "x: 100% of y"},
        {"%s, %s", {"only"}, "only, "}, // a marker beyond the arguments is left empty
        {"%d stays, 5% too%", {"z"}, "%d stays, 5% too%"},
        {"%s", {"%s%%"}, "%s%%"}, // arguments are not read for markers
        {"no markers", {"a"}, "no markers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FillShellArguments(c.text, c.args), c.expected);
    }
}

TEST(ShellText, ListValuesEndEachItemWithASemicolon)
{
    struct Case
    {
        const char* list;
        int count;
    };
    const Case cases[] = {
        {"styczeń;luty;marzec;", 3}, {"a;b;c", 3}, {"", 0}, {";", 1}, {"a;;b;", 3}, {"one", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(ShellListCount(c.list), c.count);
    }
    EXPECT_EQ(ShellListItem("styczeń;luty;marzec;", 1), "luty");
    EXPECT_EQ(ShellListItem("a;;b;", 1), "");
    EXPECT_EQ(ShellListItem("a;;b;", 2), "b");
    EXPECT_FALSE(ShellListItem("a;b;c;", 3).has_value());
    EXPECT_FALSE(ShellListItem("a;b;c;", -1).has_value());
    EXPECT_EQ(ShellListIndex("np;n.p.;np.;", "n.p."), 1);
    EXPECT_EQ(ShellListIndex("np;n.p.;np.;", "np."), 2);
    EXPECT_EQ(ShellListIndex("np;n.p.;np.;", "n"), -1);
    EXPECT_EQ(ShellListIndex("np;n.p.;np.;", ""), -1);
}

TEST(ShellText, DoubledHashStandsForOneInTheFileForm)
{
    struct Case
    {
        const char* raw;
        const char* text;
    };
    const Case cases[] = {{"Nr ##%s", "Nr #%s"}, {"####", "##"}, {"plain", "plain"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(RawToShellText(c.raw), c.text);
        EXPECT_EQ(ShellTextToRaw(c.text), c.raw);
    }
    // A lone "#" of a hand-edited file is read as itself and written back doubled.
    EXPECT_EQ(RawToShellText("C# and #"), "C# and #");
    EXPECT_EQ(ShellTextToRaw("C# and #"), "C## and ##");
    EXPECT_EQ(RawToShellText("###"), "##");
}
