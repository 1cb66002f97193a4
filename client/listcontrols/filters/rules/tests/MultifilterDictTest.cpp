// The multi-value filter's values: carrying the choice over a reload, ticking, restoring a saved
// choice, and the saved-state text written from and read back into such filters.
#include "client/listcontrols/filters/rules/MultifilterDict.h"
#include "client/listcontrols/filters/rules/FilterStateXml.h"

#include "FakeFilter.h"

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

// Makes one value of each character, so "ABC" gives three values and "" an empty list. The
// characters are read as Latin-1, which is enough for the plain letters of the tables.
QStringList Values(const char* letters)
{
    QStringList list;
    for (const char* c = letters; *c; ++c)
        list.append(QString(QLatin1Char(*c)));
    return list;
}

// Joins the ticked values in list order, so that a whole choice can be compared with one short
// string such as ABCF.
QString Ticked(const TMultifilterDict& dict)
{
    QString text;
    for (int i = 0; i < dict.Count(); ++i) {
        if (dict.Item(i).Ticked)
            text += dict.Item(i).Value;
    }
    return text;
}

// Ticks exactly the letters given.
void TickOnly(TMultifilterDict& dict, const QString& letters)
{
    // The values are single letters here, so searching the string for a value tests membership;
    // empty letters untick everything.
    for (int i = 0; i < dict.Count(); ++i)
        dict.Item(i).Ticked = letters.contains(dict.Item(i).Value);
    // The ticks were written straight into the items, so the accepted and excluded lists have to
    // be built again before they are read.
    dict.Rebuild();
}

// One reload: the values offered before it, those of them the user had ticked, the values offered
// after it and the ticks that should result.
struct TReloadCase
{
    const char* name;
    const char* before;
    const char* ticked;
    const char* after;
    // Decides for a first fill, when there is no earlier choice to go by: ABC comes out wholly
    // ticked or wholly unticked. Once there is a choice, the choice decides: with nothing ticked a
    // new D stays unticked despite true, and with all ticked it is ticked despite false.
    bool tickedWhenNew;
    const char* expected;
};

// The shorter side is carried over and new values join the other one. With ABC of ABCDE ticked, D
// and E are the shorter side and stay unticked, so the new F is ticked. With A alone ticked, A is
// carried and F stays unticked. At two against two the excluded C and D are carried, so E comes in
// ticked.
const TReloadCase ReloadCases[] = {
    {"first fill, header", "", "", "ABC", true, "ABC"},
    {"first fill, panel", "", "", "ABC", false, ""},
    {"fewer excluded: excluded carried", "ABCDE", "ABC", "ABCDEF", true, "ABCF"},
    {"fewer accepted: accepted carried", "ABCDE", "A", "ABCDEF", false, "A"},
    {"all ticked: new ticked", "ABC", "ABC", "ABCD", false, "ABCD"},
    {"nothing ticked: new unticked", "ABC", "", "ABCD", true, ""},
    {"equal halves carry the excluded", "ABCD", "AB", "ABCDE", false, "ABE"},
};

class ReloadTest : public testing::TestWithParam<TReloadCase>
{};

TEST_P(ReloadTest, KeepsTheUsersChoice)
{
    const auto& c = GetParam();
    TMultifilterDict dict;
    dict.SetValues(Values(c.before), false);
    // The choice has to be made between the two fills, because the second SetValues derives the
    // new ticks from it.
    TickOnly(dict, QString::fromLatin1(c.ticked));
    dict.SetValues(Values(c.after), c.tickedWhenNew);
    EXPECT_EQ(Ticked(dict), QString::fromLatin1(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReloadTest, testing::ValuesIn(ReloadCases));

TEST(MultifilterDictTest, CarryOverIgnoresCaseAndKeepsPolishValues)
{
    TMultifilterDict dict;
    dict.SetValues({QStringLiteral("łódź"), QStringLiteral("Kraków"), QStringLiteral("Gdańsk")}, false);
    dict.Item(0).Ticked = true;
    dict.Rebuild();
    // One of three is ticked, so the accepted side is the one carried. łódź is found again as
    // ŁÓDŹ, which needs case folding beyond ASCII, and the accepted text is then the new spelling.
    dict.SetValues({QStringLiteral("ŁÓDŹ"), QStringLiteral("Kraków"), QStringLiteral("Gdańsk")}, false);
    dict.Rebuild();
    ASSERT_EQ(dict.GetAcceptedCount(), 1u);
    EXPECT_EQ(dict.GetAccepted(0), QStringLiteral("ŁÓDŹ"));
}

TEST(MultifilterDictTest, EmptyValueIsCaptionedAndTickAppends)
{
    TMultifilterDict dict;
    dict.SetValues({QString(), QStringLiteral("a")}, true);
    // The caption alone is replaced; the value stays empty, so that it can still equal an empty
    // cell.
    EXPECT_EQ(dict.Item(0).Caption, QStringLiteral("(pusty)"));
    EXPECT_EQ(dict.Item(0).Value, QString());
    dict.UntickAll();
    // Tick returns the index of the item it ticked: A finds a at 1 regardless of case, while nowy
    // is unknown and is appended at 2. The empty item at 0 stays unticked, which gives two
    // accepted and one excluded.
    EXPECT_EQ(dict.Tick(QStringLiteral("A")), 1);
    EXPECT_EQ(dict.Tick(QStringLiteral("nowy")), 2);
    EXPECT_EQ(dict.FirstTicked(), 1);
    dict.Rebuild();
    EXPECT_EQ(dict.GetAcceptedCount(), 2u);
    EXPECT_EQ(dict.GetExcludedCount(), 1u);
    EXPECT_EQ(dict.Find(QStringLiteral("NOWY")), 2);
    EXPECT_EQ(dict.Find(QStringLiteral("brak")), -1);
}

struct TRestoreCase
{
    const char* name;
    const char* saved;
    // How many values the filter had when it was saved, accepted and excluded together.
    int rows;
    // True when saved lists the accepted values, false when it lists the excluded ones.
    bool positive;
    const char* expected;
};

// Current values A to H.
const TRestoreCase RestoreCases[] = {
    {"3 of 8 accepted, two known", "ACX", 8, true, "AC"},
    {"2 of 8 excluded", "BD", 8, false, "ACEFGH"},
    {"all accepted", "", 0, true, "ABCDEFGH"},
    {"rows below the values: nothing", "ABC", 2, true, "H"},
    {"everything accepted when saved", "ABCDEFGH", 8, true, "ABCDEFGH"},
    {"nothing accepted when saved", "ABCDEFGH", 8, false, ""},
};

class RestoreTest : public testing::TestWithParam<TRestoreCase>
{};

TEST_P(RestoreTest, TicksAsSaved)
{
    const auto& c = GetParam();
    TMultifilterDict dict;
    dict.SetValues(Values("ABCDEFGH"), false);
    // H starts as the only tick. A restore that is refused leaves H behind, and one that takes
    // effect replaces it.
    TickOnly(dict, QStringLiteral("H"));
    // A positive list ticks its own values, and X, no longer offered, is passed over. A negative
    // list ticks the rest: BD gives ACEFGH. An empty positive list with 0 rows ticks everything.
    // Three saved values with 2 rows contradict each other, so the ticks stay as they were.
    dict.TickByList(Values(c.saved), c.rows, c.positive, true);
    EXPECT_EQ(Ticked(dict), QString::fromLatin1(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreTest, testing::ValuesIn(RestoreCases));

TEST(FilterStateXmlTest, WritesTheShorterListAndReadsItBackInUtf8)
{
    TFakeFilter three, seven;
    const QStringList ten{QStringLiteral("Łódź"), QStringLiteral("Żółć"), QStringLiteral("a&b"), QStringLiteral("<x>"),
                          QStringLiteral("e"),    QStringLiteral("f"),    QStringLiteral("g"),   QStringLiteral("h"),
                          QStringLiteral("i"),    QStringLiteral("j")};
    // The two filters are mirror images, 3 against 7 and 7 against 3. Both are written with the
    // same three values and rows 10, and positive alone tells them apart.
    three.accepted = ten.mid(0, 3);
    three.excluded = ten.mid(3);
    seven.accepted = ten.mid(3);
    seven.excluded = ten.mid(0, 3);

    const std::string text = WriteFilterState({{12, &three}, {13, &seven}});
    EXPECT_EQ(text.substr(0, 11), "<filters>\r\n");
    EXPECT_NE(text.find("<filter column=\"12\" rows=\"10\" positive=\"1\" >\r\n"), std::string::npos);
    EXPECT_NE(text.find("<filter column=\"13\" rows=\"10\" positive=\"0\" >\r\n"), std::string::npos);
    EXPECT_NE(text.find("<value>Łódź</value>\r\n"), std::string::npos) << "UTF-8, not a code page";

    const auto saved = ReadFilterState(text);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Column, 12u);
    EXPECT_EQ(saved[0].Rows, 10);
    EXPECT_TRUE(saved[0].Positive);
    EXPECT_EQ(saved[0].Values, ten.mid(0, 3));
    EXPECT_FALSE(saved[1].Positive);
    EXPECT_EQ(saved[1].Values, ten.mid(0, 3));

    // Restored into a dictionary of the same ten values, each side comes back as it was.
    TMultifilterDict dict;
    dict.SetValues(ten, true);
    // Positive is false here, so the three listed values are unticked and the other seven ticked.
    // The excluded ones keep the order of the dictionary, with Łódź first.
    dict.TickByList(saved[1].Values, saved[1].Rows, saved[1].Positive, true);
    dict.Rebuild();
    EXPECT_EQ(dict.GetExcludedCount(), 3u);
    EXPECT_EQ(dict.GetExcluded(0), QStringLiteral("Łódź"));
}

TEST(FilterStateXmlTest, EqualSidesWriteTheAcceptedOnes)
{
    TFakeFilter half;
    half.accepted = {QStringLiteral("a")};
    half.excluded = {QStringLiteral("b")};
    // One against one is a tie, and the writer settles it for the accepted side. A reload of
    // TMultifilterDict settles the same tie for the excluded side.
    const auto saved = ReadFilterState(WriteFilterState({{1, &half}}));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].Positive);
    EXPECT_EQ(saved[0].Values, QStringList{QStringLiteral("a")});
}

TEST(FilterStateXmlTest, SkipsWhatCannotBeRestored)
{
    EXPECT_TRUE(ReadFilterState("not xml <").empty());
    EXPECT_TRUE(ReadFilterState("").empty());
    // Column 1 lists two values but says 1 row, and column 2 has no positive attribute; both are
    // dropped whole, while reading goes on to column 3. The names of the elements do not matter
    // there: other and x are read as a filter and its value.
    const auto saved = ReadFilterState("<filters>"
                                       "<filter column=\"1\" rows=\"1\" positive=\"1\"><v>a</v><v>b</v></filter>"
                                       "<filter column=\"2\" rows=\"3\"><value>a</value></filter>"
                                       "<other column=\"3\" rows=\"2\" positive=\"0\"><x>ą</x></other>"
                                       "</filters>");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Column, 3u);
    EXPECT_FALSE(saved[0].Positive);
    EXPECT_EQ(saved[0].Values, QStringList{QStringLiteral("ą")});
}

TEST(FilterStateXmlTest, ThePeriodRidesAlongAndTheHeaderFiltersStay)
{
    TFakeFilter three;
    three.accepted = {QStringLiteral("Łódź")};
    three.excluded = {QStringLiteral("b"), QStringLiteral("c")};
    // The period goes in as the last element before the closing tag, so it is added to the
    // finished text of WriteFilterState.
    const std::string text = WithSavedPeriod(WriteFilterState({{12, &three}}), {1, "2024-04-01"});
    EXPECT_NE(text.find("<period type=\"1\" first=\"2024-04-01\" />\r\n</filters>\r\n"), std::string::npos);
    EXPECT_EQ(ReadSavedPeriod(text), (TSavedPeriod{1, "2024-04-01"}));
    const auto saved = ReadFilterState(text);
    ASSERT_EQ(saved.size(), 1u) << "the period is no header filter";
    EXPECT_EQ(saved[0].Values, QStringList{QStringLiteral("Łódź")});
}

TEST(FilterStateXmlTest, OnlyAWholePeriodIsRead)
{
    struct TCase
    {
        const char* text;
        std::optional<TSavedPeriod> expected;
    };
    // Type 0 is whole even with an empty first day. Type 2, the impossible 30 February, a first
    // day that is no date, a missing type, an element not named period and text that breaks off
    // each give no period at all, not a half-filled one.
    const TCase cases[] = {
        {"<filters><period type=\"0\" first=\"\" /></filters>", TSavedPeriod{0, ""}},
        {"<filters><period type=\"0\" first=\"2024-02-01\" /></filters>", TSavedPeriod{0, "2024-02-01"}},
        {"<filters><period type=\"2\" first=\"2024-02-01\" /></filters>", std::nullopt},
        {"<filters><period type=\"1\" first=\"2024-02-30\" /></filters>", std::nullopt},
        {"<filters><period type=\"1\" first=\"x\" /></filters>", std::nullopt},
        {"<filters><period first=\"2024-02-01\" /></filters>", std::nullopt},
        {"<filters><range type=\"0\" first=\"2024-02-01\" /></filters>", std::nullopt},
        {"<filters><period type=\"0\" first=\"2024-02-01\" ", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadSavedPeriod(c.text), c.expected) << c.text;
}

} // namespace
