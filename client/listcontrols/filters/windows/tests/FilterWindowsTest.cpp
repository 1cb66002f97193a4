// The filter windows driven as the user drives them, offscreen: keys and clicks, the rows a list
// keeps through its filter set, the shared picker, and a screenshot of each window.
#include "client/listcontrols/filters/periods/PeriodTexts.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/filters/windows/ListFilterWnd.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"
#include "client/listcontrols/filters/windows/ListMultifilterPickerWnd.h"
#include "client/listcontrols/filters/windows/MultifilterWnd.h"
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"

#include "client/listcontrols/filters/rules/tests/FakeFilter.h"

#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;
using Velmocommons::SqlTextToDate;

// A list of one column of cities (symbol 100) whose filter set counts changes and shown rows.
struct TCityList
{
    // Six rows, but five distinct values once case is ignored: the empty cell, Gdańsk, Kraków,
    // Łódź (in two spellings) and Łódź Bałuty. The counts and item indexes in the tests below
    // follow from this.
    std::unique_ptr<Datacore::TSelectResult> result =
        OneColumnResult(10, {"Łódź", "Kraków", "łódź", "Gdańsk", "Łódź Bałuty", ""}, "Miasto");
    TColumnFilters filters;
    int changes = 0;

    TCityList()
    {
        // The hook captures this, so a TCityList must stay where it was built; copying or moving
        // it would leave the counter pointing at the old object.
        filters.OnFiltersChanged = [this] { ++changes; };
    }

    // Runs the filter set over the original result, even after another result has been bound, and
    // copies out the texts in row order. An empty cell comes back as an empty string.
    std::vector<std::string> Shown()
    {
        std::vector<Datacore::TSelectRecord*> visible;
        filters.FilterRecords(*result, visible);
        std::vector<std::string> cities;
        for (const auto* record : visible)
            cities.push_back(record->GetField(0)->GetText());
        return cities;
    }
};

// A value chosen from the list must match the whole cell with case ignored, and it must outlive a
// reload that no longer contains it.
TEST(ListFilterWndTest, ListModeFiltersByTheChosenValue)
{
    TCityList list;
    TListFilterFrame frame;
    auto& window = *frame.GetFilterWnd();
    list.filters.AddColumnFilter(100, fvtText, window, fgAll);
    list.filters.Bind(*list.result);
    EXPECT_EQ(window.GetDescription(), QStringLiteral("Miasto:"));
    // Index 0 is the empty value, so the three cities and Łódź Bałuty follow at 1 to 4 in sorted
    // order.
    ASSERT_EQ(window.Combo()->count(), 5) << "distinct, case-insensitively";
    EXPECT_EQ(window.Combo()->itemText(1), QStringLiteral("Gdańsk"));
    EXPECT_EQ(list.Shown().size(), 6u) << "off";

    // Clicking the check box switches the filter on and counts as one change, before any city has
    // been chosen.
    QTest::mouseClick(window.CheckButton(), Qt::LeftButton);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(list.changes, 1);
    window.Combo()->setFocus();
    QTest::keyClick(window.Combo(), Qt::Key_Down); // Gdańsk
    QTest::keyClick(window.Combo(), Qt::Key_Down); // Kraków
    QTest::keyClick(window.Combo(), Qt::Key_Down); // Łódź
    // Compared in lower case because the list holds one entry for both spellings and the test does
    // not depend on which of them it kept.
    EXPECT_EQ(window.GetValue(0).toLower(), QStringLiteral("łódź"));
    // Only a lower bound: the click gave one change and the three key presses must add at least
    // one more.
    EXPECT_GE(list.changes, 2);
    // Łódź Bałuty is left out because list mode compares whole values, while both spellings of
    // Łódź pass.
    EXPECT_EQ(list.Shown(), (std::vector<std::string>{"Łódź", "łódź"}));

    // A reload without the value keeps it chosen, appended, without announcing a change.
    const int before = list.changes;
    const auto other = OneColumnResult(10, {"Kraków"}, "Miasto");
    list.filters.Bind(*other);
    EXPECT_EQ(list.changes, before);
    // One value from the new result plus the kept one makes two, and the kept one sits last, at
    // index 1.
    EXPECT_EQ(window.Combo()->count(), 2);
    EXPECT_EQ(window.Combo()->currentIndex(), 1);
    EXPECT_EQ(window.GetValue(0).toLower(), QStringLiteral("łódź"));
    frame.resize(262, 44);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ListFilterWnd")));
}

// In text entry mode the typed phrase is matched against part of the cell, and OnAdjustValue can
// rewrite it before it is used.
TEST(ListFilterWndTest, TextEntryFiltersOnEveryKeystrokeAndAdjusts)
{
    TCityList list;
    TListFilterWnd window;
    // Set before the column is added and bound; the line edit used below belongs to the editable
    // form of the combo box.
    window.SetTextEntry(true);
    list.filters.AddColumnFilter(100, fvtText, window, fgAll);
    list.filters.Bind(*list.result);
    window.SetActive(true);
    window.show();
    GuiTest::TypeText(window.Combo()->lineEdit(), QStringLiteral("ŁÓDŹ"));
    // Four letters give four changes, so switching the filter on with an empty box added none.
    EXPECT_EQ(list.changes, 4);
    // Unlike list mode, the phrase also finds the longer Łódź Bałuty. The upper-case input shows
    // that case is ignored here too.
    EXPECT_EQ(list.Shown(), (std::vector<std::string>{"Łódź", "łódź", "Łódź Bałuty"}));
    window.Combo()->lineEdit()->clear();
    EXPECT_EQ(list.Shown().size(), 6u) << "an empty phrase filters nothing";

    // The hook receives the text by reference and edits it in place. Here it strips all but
    // digits, so "12-3 4" becomes "1234" in GetValue.
    window.OnAdjustValue = [](TListFilterBase&, QString& value) {
        value.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    };
    GuiTest::TypeText(window.Combo()->lineEdit(), QStringLiteral("12-3 4"));
    EXPECT_EQ(window.GetValue(0), QStringLiteral("1234"));
}

// Ticks made in the picker reach the filter only through OK, and then as a single change however
// many there were.
TEST(MultifilterWndTest, PanelFilterTicksInThePickerAndCancelChangesNothing)
{
    TCityList list;
    TListMultifilterFrame frame;
    auto& window = *frame.GetFilterWnd();
    list.filters.AddColumnFilter(100, fvtText, window, fgAll);
    list.filters.Bind(*list.result);
    frame.resize(262, 41);
    frame.show();
    EXPECT_EQ(window.GetValueCount(), 0u) << "the panel filter starts with nothing ticked";
    window.SetActive(true);

    QString pickerShot;
    // The answer has to be queued before the button is clicked, because the click does not return
    // until the modal picker closes.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& picker = static_cast<TListMultifilterPickerWnd&>(modal);
        ASSERT_EQ(picker.List()->count(), 5);
        // The empty cell needs a readable label here, so it is listed first as "(pusty)", and the
        // cities start at index 1.
        EXPECT_EQ(picker.List()->item(0)->text(), QStringLiteral("(pusty)"));
        picker.List()->item(1)->setCheckState(Qt::Checked); // Gdańsk
        picker.List()->item(3)->setCheckState(Qt::Checked); // Łódź
        EXPECT_TRUE(GuiTest::SaveScreenshots(picker, QStringLiteral("ListMultifilterPickerWnd")));
        QTest::mouseClick(picker.OkButton(), Qt::LeftButton);
    }});
    QTest::mouseClick(window.SelectButton(), Qt::LeftButton);
    // Guards the checks that follow: if the picker had never opened, the expectations inside the
    // answer would not have run at all.
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Two values are ticked, but the box names only the first and adds dots for the rest.
    EXPECT_EQ(window.ValuesEdit()->text(), QStringLiteral("Gdańsk ..."));
    // Two ticks, one change. It also shows that SetActive(true) with nothing ticked was not
    // counted.
    EXPECT_EQ(list.changes, 1);
    // Three rows for two ticks, since the one Łódź entry covers both spellings. They come in row
    // order, not in the order of the picker.
    EXPECT_EQ(list.Shown(), (std::vector<std::string>{"Łódź", "łódź", "Gdańsk"}));

    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& picker = static_cast<TListMultifilterPickerWnd&>(modal);
        // All changes the ticks inside the dialog, so the Cancel that follows has something to
        // throw away.
        QTest::mouseClick(picker.AllButton(), Qt::LeftButton);
        QTest::mouseClick(picker.CancelButton(), Qt::LeftButton);
    }});
    QTest::mouseClick(window.SelectButton(), Qt::LeftButton);
    // Still the one change and two values from the first visit, not the five that All had ticked.
    EXPECT_EQ(list.changes, 1);
    EXPECT_EQ(window.GetValueCount(), 2u);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ListMultifilterWnd")));
}

// The header filter has no switch of its own: it counts as active when at least one value is
// excluded, and starts with none excluded.
TEST(MultifilterWndTest, HeaderFilterIsOnExactlyWhenItExcludes)
{
    TCityList list;
    auto owned = std::make_unique<TListHeaderMultifilterWnd>();
    // Taken before the pointer is moved into the filter set. The window itself does not move, so
    // the reference stays good while the set owns it.
    auto& window = *owned;
    list.filters.AddOwnedFilter(100, fvtText, std::move(owned), fgAll);
    list.filters.Bind(*list.result);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(window.GetExcludedCount(), 0u);
    window.show();

    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& picker = static_cast<TListMultifilterPickerWnd&>(modal);
        // Index 2 is Kraków, after the empty value and Gdańsk. It has one row, so five of the six
        // remain.
        picker.List()->item(2)->setCheckState(Qt::Unchecked); // Kraków
        QTest::mouseClick(picker.OkButton(), Qt::LeftButton);
    }});
    QTest::mouseClick(window.Button(), Qt::LeftButton);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(list.changes, 1);
    EXPECT_EQ(list.Shown().size(), 5u);

    // Clearing excludes every value, which makes the filter active and the list empty; it does not
    // mean "no filter".
    window.ClearValue();
    EXPECT_TRUE(window.IsActive());
    EXPECT_TRUE(list.Shown().empty());
    // Takes one value back out of the exclusions, whatever its case, so only Kraków's row returns.
    window.SelectValue(QStringLiteral("KRAKÓW"));
    EXPECT_EQ(list.Shown(), (std::vector<std::string>{"Kraków"}));
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ListHeaderMultifilterWnd")));
}

// The values offered come from the latest Bind alone, while the exclusions carry over from one
// load to the next.
TEST(MultifilterWndTest, HeaderFilterOffersTheLastLoadsValuesAndKeepsItsExclusions)
{
    TCityList list;
    auto owned = std::make_unique<TListHeaderMultifilterWnd>();
    auto& window = *owned;
    list.filters.AddOwnedFilter(100, fvtText, std::move(owned), fgAll);
    list.filters.Bind(*list.result);
    const auto other = OneColumnResult(10, {"Poznań", "Kraków", "poznań"}, "Miasto");
    list.filters.Bind(*other);
    // Poznań and poznań fold into one entry, and nothing from the first result is left, so the
    // count is two.
    EXPECT_EQ(window.Dict().Count(), 2);
    EXPECT_EQ(window.Dict().Item(0).Value, QStringLiteral("Kraków"));
    EXPECT_EQ(window.Dict().Item(1).Value, QStringLiteral("Poznań"));

    // Clearing excludes Kraków and Poznań, the only values now known, and selecting Poznań leaves
    // Kraków as the single exclusion.
    window.ClearValue();
    window.SelectValue(QStringLiteral("Poznań"));
    ASSERT_TRUE(window.IsActive());
    list.filters.Bind(*list.result);
    EXPECT_TRUE(window.IsActive());
    // Only Kraków is missing. The other cities were not offered when the values were cleared, so
    // they were never excluded and show up again.
    EXPECT_EQ(list.Shown(), (std::vector<std::string>{"Łódź", "łódź", "Gdańsk", "Łódź Bałuty", ""}));
}

// This filter has no separate switch to click: text in the box turns it on and an empty box turns
// it off.
TEST(AutoSearchFilterTest, EveryKeystrokeFiltersAndAnEmptyBoxShowsAll)
{
    TCityList list;
    TListAutoSearchFilterFrame frame;
    auto& window = *frame.GetFilterWnd();
    list.filters.AddColumnFilter(100, fvtText, window, fgAll);
    list.filters.Bind(*list.result);
    frame.resize(276, 24);
    frame.show();
    EXPECT_FALSE(window.IsActive());
    GuiTest::TypeText(window.ValueEdit(), QStringLiteral("Łód"));
    // One change for each of the three letters; the first of them also made the filter active.
    EXPECT_EQ(list.changes, 3);
    EXPECT_EQ(list.Shown(), (std::vector<std::string>{"Łódź", "łódź", "Łódź Bałuty"}));
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ListAutoSearchFilterWnd")));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window.ValueEdit(), Qt::Key_Backspace);
    // Each Backspace is a change as well, so three more make six, and the last one empties the box
    // and switches the filter off.
    EXPECT_EQ(list.changes, 6);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(list.Shown().size(), 6u);

    window.SelectValue(QStringLiteral("KRA"));
    EXPECT_EQ(list.changes, 7) << "one change, not a second from the box";
    // The phrase is kept in lower case, so "KRA" reads back as "kra".
    EXPECT_EQ(window.GetValue(0), QStringLiteral("kra"));

    // The box starts 10 pixels at 96 dpi right of the label and reaches the right edge.
    window.SetDescription(QStringLiteral("Nazwa:"));
    // 960 is 10 times 96, so the gap is 10 pixels at 96 dpi and 5 at 192. Integer division drops
    // any remainder.
    const int gap = 960 / window.logicalDpiX();
    EXPECT_EQ(window.ValueEdit()->x(), window.DescriptionLabel()->width() + gap);
    // QRect::right() is the last pixel inside the rectangle, one less than x plus width, hence the
    // minus one.
    EXPECT_EQ(window.ValueEdit()->geometry().right(), window.width() - 1);
}

// The combo offers just the months that occur in the column, oldest first, and a choice made while
// the filter is off is kept without being announced.
TEST(MonthFilterWndTest, OffersMonthsAndAnnouncesChoices)
{
    const auto result = OneColumnResult(8, {"2024-01-20", "2023-12-31", "2024-01-05"}, "Data");
    TColumnFilters filters;
    int changes = 0;
    filters.OnFiltersChanged = [&changes] { ++changes; };
    TListMonthFilterFrame frame;
    auto& window = *frame.GetFilterWnd();
    // A fixed day keeps the test independent of the clock. It and IncludeAll are set before Bind
    // so that the first filling already uses them.
    window.Today = [] { return SqlTextToDate("2024-05-15"); };
    window.Periods().IncludeAll = true;
    filters.AddColumnFilter(100, fvtDateRange, window, fgAll);
    filters.Bind(*result);
    // Two January dates and one in December make two months, and "Wszystkie" is the third item.
    ASSERT_EQ(window.Combo()->count(), 3);
    EXPECT_EQ(window.Combo()->itemText(0), QStringLiteral("Wszystkie"));
    EXPECT_EQ(window.Combo()->itemText(1), QStringLiteral("Grudzień 2023"));
    EXPECT_EQ(window.Combo()->itemText(2), QStringLiteral("Styczeń 2024"));

    frame.show();
    window.Combo()->setFocus();
    // End jumps to the last item, January 2024, whose first and last days become the two values.
    QTest::keyClick(window.Combo(), Qt::Key_End);
    EXPECT_EQ(changes, 0) << "choosing while off fires nothing";
    EXPECT_EQ(window.GetValue(0), QStringLiteral("2024-01-01"));
    EXPECT_EQ(window.GetValue(1), QStringLiteral("2024-01-31"));
    QTest::mouseClick(window.CheckButton(), Qt::LeftButton);
    // Switching on announces the month chosen earlier; of the three rows the two from January
    // pass.
    EXPECT_EQ(changes, 1);
    std::vector<Datacore::TSelectRecord*> visible;
    filters.FilterRecords(*result, visible);
    EXPECT_EQ(visible.size(), 2u);

    window.SelectValue(QStringLiteral("2024-03-15"));
    EXPECT_EQ(changes, 1) << "no March: nothing changes";
    // Any day picks the month that holds it, so 2 December selects the item at index 1 although no
    // row has that date.
    window.SelectValue(QStringLiteral("2023-12-02"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(window.Combo()->currentIndex(), 1);
    frame.resize(262, 42);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ListMonthFilterWnd")));
}

// This window has no visible check box and cannot be switched off. Changing its period type asks
// the owner to load again.
TEST(PeriodFilterWndTest, SwitchesToQuartersAndTheAlwaysOnFilterStaysOn)
{
    const auto result = OneColumnResult(8, {"2024-11-20", "2024-02-01"}, "Data");
    TListPeriodFilterExFrame frame;
    auto& window = *frame.GetFilterWnd();
    window.Today = [] { return SqlTextToDate("2024-11-20"); };
    window.Periods().IncludeAll = true;
    TColumnFilters filters;
    filters.AddColumnFilter(100, fvtDateRange, window, fgAll);
    int reloads = 0;
    // The window reports only that the type changed. The owner binds the result again, and that is
    // what refills the combo with quarters.
    window.OnPeriodTypeChange = [&](TListFilterBase&) {
        ++reloads;
        filters.Bind(*result);
    };
    filters.Bind(*result);
    // The frame is not shown yet, so isVisible() would be false for every child; isVisibleTo()
    // tells whether the box would appear with the frame.
    EXPECT_FALSE(window.CheckButton()->isVisibleTo(&frame));
    window.SetActive(false);
    EXPECT_TRUE(window.IsActive());

    frame.show();
    // The button shows its picture from the resources, no letter.
    EXPECT_FALSE(window.PeriodTypeButton()->icon().pixmap(QSize(16, 16)).isNull());
    EXPECT_TRUE(window.PeriodTypeButton()->text().isEmpty());
    QTest::mouseClick(window.PeriodTypeButton(), Qt::LeftButton);
    // One reload from the click, so the first Bind did not raise the hook.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(window.GetPeriodType(), ptQuarters);
    // November falls in the fourth quarter and February in the first. With the entry for all
    // periods that makes three; the quarters without rows are not offered.
    ASSERT_EQ(window.Combo()->count(), 3);
    EXPECT_EQ(window.Combo()->itemText(2), QStringLiteral("IV kwartał 2024"));
    // Picks the quarter that holds Today, so 20 November 2024 gives October to December.
    window.SelectCurrent();
    EXPECT_EQ(window.GetValue(0), QStringLiteral("2024-10-01"));
    EXPECT_EQ(window.GetValue(1), QStringLiteral("2024-12-31"));
    window.SetPeriodType(PeriodTypeOfStored(2));
    EXPECT_EQ(reloads, 1) << "the same type changes nothing";
    // A stored 1 is a different type from the stored 2 above, so it reloads and releases the
    // button.
    window.SetPeriodType(PeriodTypeOfStored(1));
    EXPECT_EQ(reloads, 2);
    EXPECT_FALSE(window.PeriodTypeButton()->isChecked());
    frame.resize(262, 42);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ListPeriodFilterExWnd")));
}

// The tree works before a column is bound, with years of its own, and takes them from the data
// once Bind is called.
TEST(PanelPeriodFilterTest, TreeOfYearsAndSpecialPeriods)
{
    TPanelPeriodFilterFrame frame;
    auto& window = *frame.GetFilterWnd();
    window.Today = [] { return SqlTextToDate("2024-05-15"); };
    int changes = 0;
    window.OnChange = [&changes](TListFilterBase&) { ++changes; };
    window.ClearTree();
    window.ResetYears();
    EXPECT_FALSE(window.IsActive()) << "All is chosen";
    // All still gives a pair of days, wide enough to hold ordinary dates, while the filter itself
    // counts as off.
    EXPECT_EQ(window.GetValue(0), QStringLiteral("1899-12-30"));
    EXPECT_EQ(window.GetValue(1), QStringLiteral("2100-01-01"));

    window.SelectKind(pkCurrentWeek);
    EXPECT_EQ(changes, 1);
    // 15 May 2024 is a Wednesday, and the week runs from Monday the 13th to Sunday the 19th.
    EXPECT_EQ(window.GetValue(0), QStringLiteral("2024-05-13"));
    EXPECT_EQ(window.GetValue(1), QStringLiteral("2024-05-19"));
    window.SelectKind(pkMonth);
    EXPECT_EQ(window.Tree()->currentItem()->text(0), QStringLiteral("Grudzień"));
    EXPECT_EQ(window.GetValue(1), QStringLiteral("2024-12-31"));
    window.SelectKind(pkAll);
    // The month and All together added just one change to the one from the week.
    EXPECT_EQ(changes, 2);

    window.SetActive(true);
    EXPECT_EQ(changes, 2);
    // Switching on while All is chosen needs a period that filters, so Today is selected, without
    // a change being announced.
    EXPECT_EQ(window.GetSelectedKind(), pkToday);

    // The years follow the column: 2022 and 2024 (today's), and an empty cell adds no 1899.
    const auto result = OneColumnResult(8, {"2022-03-01", "", "2024-02-29"}, "Data");
    TColumnFilters filters;
    filters.AddColumnFilter(100, fvtDateRange, window, fgAll);
    // Assigned again after AddColumnFilter, so that this counter is the hook in place for the
    // click below.
    window.OnChange = [&changes](TListFilterBase&) { ++changes; };
    filters.Bind(*result);
    EXPECT_EQ(window.Years(), (std::vector<int>{2022, 2024}));
    auto* years = window.Tree()->topLevelItem(1);
    ASSERT_EQ(years->childCount(), 2);
    EXPECT_EQ(years->child(0)->text(0), QStringLiteral("2022"));
    // Luty stands at index 1 although 2022 has only a March row: the months start at January
    // whatever the data holds.
    EXPECT_EQ(years->child(0)->child(1)->text(0), QStringLiteral("Luty"));

    // The user clicking a node announces it; the Year root gives All's days and is on.
    frame.resize(256, 420);
    frame.show();
    // Scrolling comes first because visualItemRect() is relative to the viewport and would be
    // stale after it. The click goes to the viewport, which receives the mouse events of a scroll
    // area.
    window.Tree()->scrollToItem(years);
    const QRect rect = window.Tree()->visualItemRect(years);
    QTest::mouseClick(window.Tree()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(window.GetValue(0), QStringLiteral("1899-12-30"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("PanelPeriodFilterWnd")));
}

} // namespace

namespace {

// Each picker is built after its language switch, so the test covers texts taken at creation, not
// an open window following the change.
TEST(FilterTextsTest, PeriodAndPickerTextsFollowTheInterfaceLanguage)
{
    GuiTest::UseClientLanguages(1);
    EXPECT_EQ(Listcontrols::MonthName(1), QStringLiteral("January"));
    EXPECT_EQ(Listcontrols::QuarterName(4), QStringLiteral("4th quarter"));
    Listcontrols::TListMultifilterPickerWnd english;
    EXPECT_EQ(english.NoneButton()->text(), QStringLiteral("None"));
    // Also puts Polish back for the other tests, which compare against Polish texts.
    GuiTest::UseClientLanguages(0);
    EXPECT_EQ(Listcontrols::MonthName(10), QStringLiteral("Październik"));
    EXPECT_EQ(Listcontrols::PeriodText("PastQuarter", "-"), QStringLiteral("Poprzedni kwartał"));
    Listcontrols::TListMultifilterPickerWnd polish;
    EXPECT_EQ(polish.NoneButton()->text(), QStringLiteral("Żaden"));
    EXPECT_EQ(polish.windowTitle(), QStringLiteral("Filtr"));
}

TEST(FilterFrameTest, TheWindowFillsItsFrameAtEverySize)
{
    Listcontrols::TListPeriodFilterExFrame frame;
    frame.show();
    for (const QSize size : {QSize(262, 42), QSize(500, 60), QSize(120, 30)}) {
        frame.resize(size);
        // Lets pending resize and layout events run before the geometry is compared. The sizes go
        // both up and down, so a window that only grows would fail.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.GetFilterWnd()->geometry(), frame.rect());
    }
    // Entering the frame moves the focus on into the window.
    Listcontrols::TListAutoSearchFilterFrame search;
    search.show();
    search.activateWindow();
    search.setFocus();
    // Two proxies in a row: the frame passes the focus to its window and the window to the edit
    // box, so the user can type at once.
    EXPECT_EQ(search.focusProxy(), search.GetFilterWnd());
    EXPECT_EQ(search.GetFilterWnd()->focusProxy(), search.GetFilterWnd()->ValueEdit());
}

} // namespace

namespace {

TEST(FilterWindowsTest, LockingDisablesEveryControlAndUnlockingEnablesThem)
{
    Listcontrols::TListFilterWnd value;
    Listcontrols::TListMultifilterWnd multi;
    Listcontrols::TListPeriodFilterWnd period;
    Listcontrols::TListAutoSearchFilterWnd search;
    for (Listcontrols::TListFilterBaseFrame* window :
         std::initializer_list<Listcontrols::TListFilterBaseFrame*>{&value, &multi, &period, &search}) {
        // Direct children only, which leaves out the inner parts of compound controls such as a
        // combo box. The check below keeps an empty list from passing the loops unnoticed.
        const auto controls = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(controls.isEmpty());
        window->SetLocked(true);
        EXPECT_TRUE(window->Locked) << window->objectName().toStdString();
        for (const QWidget* control : controls)
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        window->SetLocked(false);
        EXPECT_FALSE(window->Locked);
        for (const QWidget* control : controls)
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
}

} // namespace
