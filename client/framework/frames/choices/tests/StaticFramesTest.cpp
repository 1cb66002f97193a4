// The static choice frames by table (the empty entry, a rebuild keeping the index, values adding
// up), then driven with keys: the drop-down, the single-choice check list, the months in two
// languages, and the CSV date format and character set choices.
#include "client/framework/frames/choices/CharsetFrame.h"
#include "client/framework/frames/choices/CsvChoices.h"
#include "client/framework/frames/choices/DateFormatFrame.h"
#include "client/framework/frames/choices/MonthsListFrame.h"
#include "client/framework/frames/choices/StaticCheckboxDictionaryFrame.h"
#include "client/framework/frames/choices/StaticDictionaryListFrame.h"
#include "client/framework/frames/choices/StaticOptions.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Velmocommons;

// One row of the drop-down table. chosenEntry counts the empty entry as entry 0 and is -1 when
// nothing is chosen; selectedValue is 0 in both of those situations.
struct TSelectCase
{
    const char* name;
    bool showEmpty;
    std::vector<std::int32_t> values;
    std::int32_t selected;
    int chosenEntry;
    std::int32_t selectedValue;
};

class StaticListChoice : public testing::TestWithParam<TSelectCase>
{
};

TEST_P(StaticListChoice, SelectsTheFirstEntryOfTheValue)
{
    const TSelectCase& c = GetParam();
    TStaticListChoice choice;
    choice.SetShowEmpty(c.showEmpty);
    // The empty entry is switched on before the fill, so it takes entry 0 and shifts the options:
    // in {3, 7} the value 7 is expected at entry 2, where it would be at entry 1 without the empty
    // entry.
    choice.Rebuild(false, [&] {
        for (std::int32_t value : c.values)
            choice.AddItem(value, QString::number(value));
    });
    choice.SelectValue(c.selected);
    EXPECT_EQ(choice.Chosen(), c.chosenEntry);
    EXPECT_EQ(choice.SelectedValue(), c.selectedValue);
}

// The value 9 is missing from {3, 7}: with the empty entry the choice falls on 0, without it on
// -1. SelectedValue() is 0 both times, so only Chosen() tells the two apart. In {5, 5, 6} the
// value 5 has two entries and the earlier one wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaticListChoice,
    testing::Values(TSelectCase{"UnknownValueChoosesTheEmptyEntry", true, {3, 7}, 9, 0, 0},
                    TSelectCase{"UnknownValueWithoutEmptyEntryChoosesNothing", false, {3, 7}, 9, -1, 0},
                    TSelectCase{"KnownValueBehindTheEmptyEntry", true, {3, 7}, 7, 2, 7},
                    TSelectCase{"TwoOptionsOfOneValueTakeTheFirst", false, {5, 5, 6}, 5, 0, 5},
                    TSelectCase{"NoOptionsAndAnEmptyEntry", true, {}, 1, 0, 0},
                    TSelectCase{"NoEntriesAtAll", false, {}, 1, -1, 0}),
    [](const testing::TestParamInfo<TSelectCase>& test) { return std::string(test.param.name); });

// One row of the check list table. mask goes into SetValue, checked lists the expected state row
// by row, and sum is the arithmetic total of the checked values, which differs from their OR as
// soon as two of them share a bit.
struct TCheckCase
{
    const char* name;
    bool multiSelect;
    std::vector<std::uint64_t> values;
    std::uint64_t mask;
    std::vector<bool> checked;
    std::uint64_t sum;
};

class StaticCheckChoice : public testing::TestWithParam<TCheckCase>
{
};

TEST_P(StaticCheckChoice, ChecksByMaskAndAddsTheValues)
{
    const TCheckCase& c = GetParam();
    TStaticCheckChoice choice;
    choice.MultiSelect = c.multiSelect;
    for (std::uint64_t value : c.values)
        choice.AddOption(value, QString::number(value), {});
    choice.SetValue(c.mask);
    std::vector<bool> checked;
    for (int row = 0; row < choice.Count(); ++row)
        checked.push_back(choice.IsChecked(row));
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(choice.Value(), c.sum);
    EXPECT_EQ(choice.CheckedCount(), std::count(c.checked.begin(), c.checked.end(), true));
}

// A row is checked when its value shares a bit with the mask. Mask 1 over {1, 2, 3} checks 1 and
// 3, whose sum is 4 while their OR would be 3. Mask 10 over {1, 2, 4, 8} checks 2 and 8, which
// share no bit, so sum and OR are both 10. In single choice mask 7 matches all three rows but only
// the first is checked. The highest-bit case fails if a value passes through 32 bits on its way.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaticCheckChoice,
    testing::Values(
        TCheckCase{"SharedBitsAddUp", true, {1, 2, 3}, 1, {true, false, true}, 4},
        TCheckCase{"DistinctBitsGiveTheirOr", true, {1, 2, 4, 8}, 10, {false, true, false, true}, 10},
        TCheckCase{"SingleChoiceChecksTheFirstMatch", false, {1, 2, 4}, 7, {true, false, false}, 1},
        TCheckCase{"HighestBit",
                   true,
                   {1, 0x8000000000000000},
                   0x8000000000000000,
                   {false, true},
                   0x8000000000000000},
        TCheckCase{"NoMatch", true, {1, 2}, 4, {false, false}, 0}),
    [](const testing::TestParamInfo<TCheckCase>& test) { return std::string(test.param.name); });

// The first check must go by itself: if row 0 stayed checked, the value would be 1 + 4 = 5 instead
// of 4.
TEST(StaticCheckChoice, CheckingASecondRowInSingleChoiceUnchecksTheFirst)
{
    TStaticCheckChoice choice;
    choice.MultiSelect = false;
    for (std::uint64_t value : {1, 2, 4})
        choice.AddOption(value, {}, {});
    choice.SetChecked(0, true);
    choice.SetChecked(2, true);
    EXPECT_FALSE(choice.IsChecked(0));
    EXPECT_TRUE(choice.IsChecked(2));
    EXPECT_EQ(choice.Value(), 4u);
}

// Three statuses as a subclass fills them.
class TStatusFrame : public TStaticDictionaryListFrame
{
public:
    // Filling has to start in this constructor: while a base constructor runs, a virtual call does
    // not reach the FillItems of the derived class.
    TStatusFrame() { Rebuild(true); }

protected:
    void FillItems() override
    {
        AddItem(10, QStringLiteral("Przyjęte"));
        AddItem(20, QStringLiteral("W realizacji"));
        AddItem(30, QStringLiteral("Zakończone"));
    }
};

// The values 1, 2 and 4 are separate bits, so the sum the frame returns can also be read as a
// mask: the last two rows together give 6.
class TProceduresFrame : public TStaticCheckboxDictionaryFrame
{
public:
    TProceduresFrame()
    {
        TwoColumns = true;
        FirstColumnCaption = QStringLiteral("Kod");
        SecondColumnCaption = QStringLiteral("Opis");
        SetShowColumnHeaders(true);
        FillItems();
    }

protected:
    void FillItems() override
    {
        AddOption(1, QStringLiteral("SW"), QStringLiteral("Sprzedaż wysyłkowa z terytorium kraju"));
        AddOption(2, QStringLiteral("EE"), QStringLiteral("Usługi telekomunikacyjne i elektroniczne"));
        AddOption(4, QStringLiteral("TP"), QStringLiteral("Istniejące powiązania między nabywcą a dostawcą"));
    }
};

TEST(StaticDictionaryListFrame, TheUsersPickReportsAndARebuildKeepsTheIndex)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // Declared after host, so it is destroyed first and leaves its parent. In the other order host
    // would try to delete a child that lives on the stack.
    TStatusFrame frame;
    layout->addWidget(&frame);
    host.resize(200, 60);
    int changes = 0;
    // Attached after construction, so the count covers only what the test does from here on.
    frame.OnChange = [&changes](TStaticDictionaryListFrame&) { ++changes; };
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));

    // Built in the constructor; nothing chosen yet.
    ASSERT_EQ(frame.CBDictionary().count(), 3);
    EXPECT_EQ(frame.GetSelectedValue(), 0);
    // A choice made by code is silent; the counter moves only with the key presses below.
    frame.SelectValue(20);
    EXPECT_EQ(changes, 0);
    frame.CBDictionary().setFocus();
    QTest::keyClick(&frame.CBDictionary(), Qt::Key_Down);
    EXPECT_EQ(frame.GetSelectedValue(), 30);
    EXPECT_EQ(changes, 1);
    QTest::keyClick(&frame.CBDictionary(), Qt::Key_Up);
    EXPECT_EQ(frame.GetSelectedValue(), 20);

    // Text stored before the empty entry exists shows at the rebuild that adds it; the choice stays
    // on index 1, which now holds the first option.
    frame.SetEmptyText(QStringLiteral("(wszystkie)"));
    EXPECT_EQ(frame.CBDictionary().itemText(0), QStringLiteral("Przyjęte"));
    // The rows were 10, 20, 30 with 20 chosen at index 1. With the empty entry in front, index 1
    // holds 10, so the selected value moves from 20 to 10. The counter still shows just the two
    // key presses: OnChange does not tell the owner of this shift.
    frame.SetShowEmpty(true);
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(frame.CBDictionary().count(), 4);
    EXPECT_EQ(frame.CBDictionary().itemText(0), QStringLiteral("(wszystkie)"));
    EXPECT_EQ(frame.CBDictionary().currentIndex(), 1);
    EXPECT_EQ(frame.GetSelectedValue(), 10);
    // No option has the value 99, so the choice falls back to the empty entry and the value reads
    // 0.
    frame.SelectValue(99);
    EXPECT_EQ(frame.CBDictionary().currentIndex(), 0);
    EXPECT_EQ(frame.GetSelectedValue(), 0);
    frame.SelectValue(30);
    ASSERT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("frames_static_list")));
}

TEST(StaticCheckboxDictionaryFrame, SpaceChecksOneRowInSingleChoice)
{
    TProceduresFrame frame;
    frame.resize(360, 110);
    frame.SetMultiSelect(false);
    int changes = 0;
    frame.OnChange = [&changes](TStaticCheckboxDictionaryFrame&) { ++changes; };
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    // Mask 7 matches all three rows, but in single choice only the first stays checked, which
    // gives 1. Setting the value by code reports nothing.
    frame.SetValue(7);
    EXPECT_EQ(frame.GetValue(), 1u);
    EXPECT_EQ(changes, 0);

    QTreeWidget& list = frame.ListView();
    list.setFocus();
    list.setCurrentItem(list.topLevelItem(2));
    // Space checks row 2 and thereby unchecks row 0. Two rows change their state, yet OnChange
    // fires once.
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetValue(), 4u);
    EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(frame.GetCheckedCount(), 1);

    // Switching to several choices keeps the row with 4 checked; adding the row with 2 gives 6.
    frame.SetMultiSelect(true);
    list.setCurrentItem(list.topLevelItem(1));
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(frame.GetValue(), 6u);
    // The rebuild must replace the rows, leaving three and not six, bring back the checks that
    // make 6, and stay silent, so the counter remains at 2.
    frame.Rebuild(true);
    EXPECT_EQ(frame.GetValue(), 6u);
    EXPECT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("frames_static_checks")));
}

// Language 0 expects Polish names and language 1 English ones. month runs from 1 to 12 and is also
// the value of the entry.
struct TMonthCase
{
    int language;
    int month;
    const char* name;
};

TEST(MonthsListFrame, NamesTheMonthsInTheInterfaceLanguage)
{
    for (const TMonthCase& c : {TMonthCase{0, 1, "styczeń"}, TMonthCase{0, 10, "październik"},
                                TMonthCase{1, 12, "December"}, TMonthCase{1, 5, "May"}}) {
        // The language is set before the frame exists and each pass builds a new frame, so nothing
        // here covers a frame that is open while the language changes.
        GuiTest::UseClientLanguages(c.language);
        TMonthsListFrame frame;
        frame.SelectValue(c.month);
        EXPECT_EQ(frame.CBDictionary().currentText(), QString::fromUtf8(c.name)) << c.language;
        EXPECT_EQ(frame.GetSelectedValue(), c.month);
        EXPECT_EQ(frame.CBDictionary().count(), 12);
    }
    // The loop ends in language 1; going back to 0 gives the screenshot Polish names.
    GuiTest::UseClientLanguages(0);
    TMonthsListFrame frame;
    frame.resize(160, 30);
    frame.SelectValue(3);
    ASSERT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("frames_months")));
}

TEST(CsvChoices, PatternsAndCharsetsByRow)
{
    // pattern is the stored form of a date format and text is what the list shows for it, with R
    // for the year where the pattern has Y.
    struct TRow
    {
        int row;
        const char* pattern;
        const char* text;
    };
    // Row 23 is the last one. Rows outside the list, here 24 and -1, give the format of row 0
    // instead of failing.
    for (const TRow& r : {TRow{0, "DD-MM-YYYY", "DD-MM-RRRR"}, TRow{5, "YY-MM-DD", "RR-MM-DD"},
                          TRow{12, "DD.MM.YYYY", "DD.MM.RRRR"}, TRow{23, "YYMMDD", "RRMMDD"},
                          TRow{24, "DD-MM-YYYY", "DD-MM-RRRR"}, TRow{-1, "DD-MM-YYYY", "DD-MM-RRRR"}}) {
        EXPECT_EQ(DateFormatPattern(r.row), r.pattern) << r.row;
        EXPECT_EQ(DateFormatRowText(r.row), r.text) << r.row;
    }
    struct TCharsetRow
    {
        int row;
        std::int32_t code;
    };
    // The rows do not follow the order of the codes: row 2 holds code 15 and row 17 holds code 11.
    // Each pair is therefore checked in both directions.
    for (const TCharsetRow& r :
         {TCharsetRow{0, 1}, TCharsetRow{1, 2}, TCharsetRow{2, 15}, TCharsetRow{16, 27}, TCharsetRow{17, 11},
          TCharsetRow{25, 3}, TCharsetRow{26, 12}}) {
        EXPECT_EQ(CharsetCode(r.row), r.code) << r.row;
        EXPECT_EQ(CharsetRow(r.code), r.row) << r.code;
    }
    // The two directions treat bad input differently: a row outside the list gives UTF-8, while a
    // code outside 1 to 27 gives -1, meaning no row.
    EXPECT_EQ(CharsetCode(-1), Utf8Charset);
    EXPECT_EQ(CharsetRow(0), -1);
    EXPECT_EQ(CharsetRow(28), -1);
    // Every code from 1 to 27 has exactly one row.
    for (std::int32_t code = 1; code <= CharsetCount; ++code)
        EXPECT_EQ(CharsetCode(CharsetRow(code)), code);
}

TEST(CsvChoiceFrames, DateFormatAndCharsetFollowTheKeys)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    TDateFormatFrame formats;
    TCharsetFrame charsets;
    layout->addWidget(&formats);
    layout->addWidget(&charsets);
    host.resize(230, 80);
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));

    EXPECT_EQ(formats.GetDateFormat(), "DD-MM-YYYY");
    formats.CBDateFormat().setFocus();
    // End moves to the last row, which is row 23 of the table above.
    QTest::keyClick(&formats.CBDateFormat(), Qt::Key_End);
    EXPECT_EQ(formats.GetDateFormat(), "YYMMDD");
    // With no row chosen the frame still returns a usable pattern, that of row 0.
    formats.CBDateFormat().setCurrentIndex(-1);
    EXPECT_EQ(formats.GetDateFormat(), "DD-MM-YYYY");
    formats.CBDateFormat().setCurrentIndex(12);

    EXPECT_EQ(charsets.CBCharset().currentText(), QStringLiteral("UTF-8 (wielojęzykowe)"));
    charsets.SetCharset(11);
    EXPECT_EQ(charsets.CBCharset().currentText(), QStringLiteral("Windows1250 (Europa Śr.)"));
    // Code 0 has no row, so the call leaves the earlier choice of 11 in place and does not clear
    // it.
    charsets.SetCharset(0);
    EXPECT_EQ(charsets.GetCharset(), 11);
    charsets.CBCharset().setFocus();
    QTest::keyClick(&charsets.CBCharset(), Qt::Key_Home);
    EXPECT_EQ(charsets.GetCharset(), 1);
    // Clearing the combo directly goes around SetCharset; the frame then answers with UTF-8.
    charsets.CBCharset().setCurrentIndex(-1);
    EXPECT_EQ(charsets.GetCharset(), Utf8Charset);
    charsets.SetCharset(2);
    ASSERT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("frames_csv_choices")));
}

} // namespace
