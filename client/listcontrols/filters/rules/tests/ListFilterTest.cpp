// The row test of one column filter: value types, match modes, inclusion and exclusion forms, a
// missing column, the shown texts of text columns.
#include "client/listcontrols/filters/rules/ListFilter.h"

#include "FakeFilter.h"

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

struct TRowCase
{
    const char* name;
    // In the table 0 compares as text, 1 as integer, 2 as real, 3 as boolean and 4 as date; 23 is
    // a date range whose two accepted values are its ends, in either order and both included.
    int valueType;
    int columnType;
    QStringList accepted;
    QStringList excluded;
    bool matchText;
    // Together with matchText: 0 finds the value anywhere in the cell, 1 at its start, 2 at its
    // end, and 3 needs one whole line of the cell to equal it.
    int matchMode;
    // Lets the excluded values decide when they are the shorter side. That test compares whole
    // values even with matchText set: with ab excluded, the cell abc passes although it contains
    // ab. Without the flag the accepted values decide, so new fails against a, b, c even though d
    // is the one excluded value.
    bool exclusionTest;
    // The stored text of the single cell. An empty one reads as zero for a boolean, so it equals
    // "0", and as day 0 for a date range, which lies outside March 2024.
    const char* cell;
    bool expected;
};

// Column types: 2 integer, 4 double, 1 boolean, 8 date, 7 date-time, 10 text, 6 varchar.
const TRowCase RowCases[] = {
    {"text equal ignores case", 0, 10, {"ŁÓDŹ"}, {}, false, 0, false, "łódź", true},
    {"text equal is whole", 0, 10, {"Łódź"}, {}, false, 0, false, "Łódź Bałuty", false},
    {"text second value", 0, 6, {"Kraków", "Gdańsk"}, {}, false, 0, false, "GDAŃSK", true},
    {"contains", 0, 10, {"ÓDŹ"}, {}, true, 0, false, "Łódź Bałuty", true},
    {"contains empty value rejects", 0, 10, {""}, {}, true, 0, false, "Łódź", false},
    {"starts with", 0, 10, {"łó"}, {}, true, 1, false, "Łódź", true},
    {"starts with not", 0, 10, {"dź"}, {}, true, 1, false, "Łódź", false},
    {"ends with", 0, 10, {"DŹ"}, {}, true, 2, false, "Łódź", true},
    {"ends with longer value", 0, 10, {"xłódź"}, {}, true, 2, false, "Łódź", false},
    {"one line equals", 0, 10, {"b"}, {}, true, 3, false, "A\r\nB\r\nC", true},
    {"one line of two-line value", 0, 10, {"a\r\nb"}, {}, true, 3, false, "A\r\nB\r\nC", false},
    {"one line part is no line", 0, 10, {"b"}, {}, true, 3, false, "A\r\nBC", false},
    {"integer equal", 1, 2, {"0042"}, {}, false, 0, false, "42", true},
    {"integer differs", 1, 2, {"42"}, {}, false, 0, false, "43", false},
    {"integer no number is 0", 1, 2, {"abc"}, {}, false, 0, false, "0", true},
    {"real equal", 2, 4, {"12.50"}, {}, false, 0, false, "12.5", true},
    {"real differs", 2, 4, {"12.5"}, {}, false, 0, false, "12.51", false},
    {"boolean both non-zero", 3, 1, {"1"}, {}, false, 0, false, "7", true},
    {"boolean zero and one", 3, 1, {"0"}, {}, false, 0, false, "1", false},
    {"boolean both zero", 3, 1, {"0"}, {}, false, 0, false, "", true},
    {"date equal", 4, 8, {"2024-05-15"}, {}, false, 0, false, "2024-05-15", true},
    {"date of a date-time", 4, 7, {"2024-05-15"}, {}, false, 0, false, "2024-05-15 10:30:00", true},
    {"date differs", 4, 8, {"2024-05-15"}, {}, false, 0, false, "2024-05-16", false},
    {"range inside", 23, 8, {"2024-03-01", "2024-03-31"}, {}, false, 0, false, "2024-03-15", true},
    {"range swapped ends, first day", 23, 8, {"2024-03-31", "2024-03-01"}, {}, false, 0, false, "2024-03-01", true},
    {"range swapped ends, last day", 23, 8, {"2024-03-31", "2024-03-01"}, {}, false, 0, false, "2024-03-31", true},
    {"range outside", 23, 8, {"2024-03-01", "2024-03-31"}, {}, false, 0, false, "2024-04-01", false},
    {"range empty cell is day 0", 23, 8, {"2024-03-01", "2024-03-31"}, {}, false, 0, false, "", false},
    {"range date-time by its date", 23, 7, {"2024-03-01", "2024-03-31"}, {}, false, 0, false, "2024-03-31 23:59:59", true},
    // 8 of 10 accepted: the two excluded values decide; a value the window never offered passes.
    {"exclusion rejects excluded", 0, 10, {"a", "b", "c", "d", "e", "f", "g", "h"}, {"I", "j"}, false, 0, true, "i", false},
    {"exclusion passes unknown", 0, 10, {"a", "b", "c", "d", "e", "f", "g", "h"}, {"i", "j"}, false, 0, true, "new", true},
    {"exclusion ignores match mode", 0, 10, {"a", "b", "c"}, {"ab"}, true, 0, true, "abc", true},
    // 2 of 10 accepted: inclusion; the unknown value fails.
    {"inclusion rejects unknown", 0, 10, {"a", "b"}, {"c", "d", "e", "f", "g", "h", "i", "j"}, false, 0, true, "new", false},
    {"inclusion accepts accepted", 0, 10, {"a", "b"}, {"c", "d", "e", "f", "g", "h", "i", "j"}, false, 0, true, "B", true},
    {"exclusion needs the flag", 0, 10, {"a", "b", "c"}, {"d"}, false, 0, false, "new", false},
    {"empty cell equals empty value", 0, 10, {""}, {"x"}, false, 0, true, "", true},
};

class RowTest : public testing::TestWithParam<TRowCase>
{};

TEST_P(RowTest, AcceptsAsTheTableSays)
{
    const auto& c = GetParam();
    const auto result = OneColumnResult(c.columnType, {c.cell});
    TFakeFilter window;
    window.accepted = c.accepted;
    window.excluded = c.excluded;
    window.MatchText = c.matchText;
    window.MatchMode = c.matchMode;
    window.ExclusionTest = c.exclusionTest;
    TListFilter filter;
    filter.Window = &window;
    filter.ValueType = c.valueType;
    filter.Column = 100;
    // Bind looks up the column symbol in this result and keeps its index, so Column has to be set
    // before it.
    filter.Bind(*result);
    EXPECT_EQ(filter.Accepts(*result->GetRecord(0)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RowTest, testing::ValuesIn(RowCases));

TEST(ListFilterTest, MissingColumnAcceptsEveryRow)
{
    const auto result = OneColumnResult(10, {"a", "b"});
    TFakeFilter window;
    // No row holds zzz, so both rows can pass only if the values are not consulted once the column
    // is missing.
    window.accepted = {"zzz"};
    TListFilter filter;
    filter.Window = &window;
    filter.Column = 999;
    filter.Bind(*result);
    // -1 marks a column that the bound result does not have.
    EXPECT_EQ(filter.ColumnIndex, -1);
    EXPECT_TRUE(filter.Accepts(*result->GetRecord(0)));
    EXPECT_TRUE(filter.Accepts(*result->GetRecord(1)));
}

// Shows every cell as "shown " and its stored text.
class TPrefixTexts : public TCellTexts
{
public:
    // DisplayText returns a view, so the text must outlive the call; it is mutable because the
    // method is const. The next call overwrites the buffer, so a view is good only until then.
    mutable std::string buffer;
    std::string_view DisplayText(const Datacore::TSelectRecord& record, int index) const override
    {
        buffer = "shown " + record.GetField(index)->GetText();
        return buffer;
    }
};

TEST(ListFilterTest, TextColumnsAreTestedByTheShownTextDatesByTheStoredOne)
{
    TPrefixTexts texts;
    TFakeFilter window;
    TListFilter filter;
    filter.Window = &window;
    filter.Column = 100;
    // The filter is given a pointer, so texts is declared before it and is destroyed after it.
    filter.SetCellTexts(&texts);

    const auto text = OneColumnResult(10, {"abc"});
    filter.Bind(*text);
    // The stored text is abc; the match succeeds only against what TPrefixTexts shows.
    window.accepted = {"shown abc"};
    EXPECT_TRUE(filter.Accepts(*text->GetRecord(0)));

    const auto date = OneColumnResult(8, {"2024-05-15"});
    // Binding again moves the same filter to another result. ValueType is the same as in the first
    // half, so the difference comes from the column's type, 8. The shown text would be "shown
    // 2024-05-15", and a match with the bare date means that the stored text was read.
    filter.Bind(*date);
    window.accepted = {"2024-05-15"};
    EXPECT_TRUE(filter.Accepts(*date->GetRecord(0)));
}

TEST(ListFilterTest, ValuesAreReadAgainOnEveryAccepts)
{
    const auto result = OneColumnResult(10, {"a"});
    TFakeFilter window;
    TListFilter filter;
    filter.Window = &window;
    filter.Column = 100;
    filter.Bind(*result);
    // The value is set after Bind, and changed once more below without a second Bind. The answer
    // turns from false to true, so a filter that copied the values while binding would fail here.
    window.accepted = {"b"};
    EXPECT_FALSE(filter.Accepts(*result->GetRecord(0)));
    window.accepted = {"A"};
    EXPECT_TRUE(filter.Accepts(*result->GetRecord(0)));
}

TEST(ListFilterTest, AdjustedValueIsWhatTheWindowReports)
{
    TFakeFilter window;
    // The handler edits the string in place through the reference, and AdjustValue hands the
    // caller's own string to it.
    window.OnAdjustValue = [](TListFilterBase&, QString& value) { value.remove(QLatin1Char('-')); };
    QString value = QStringLiteral("123-456");
    window.AdjustValue(value);
    EXPECT_EQ(value, QStringLiteral("123456"));
}

} // namespace
