// The date field: its rules by table (what a typed text does, 0 as no date), then the frame driven
// with keys: clearing fires no change, a text that is no date never stays on screen once the
// field is left, and the calendar popup picks a day with the keyboard.
#include "client/framework/frames/DateFrame.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/DateFieldRules.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/FixedToday.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// The rule tests hand this locale in explicitly, and the dotted day.month.year texts they expect
// go with it.
const QLocale PolishLocale(QLocale::Polish, QLocale::Poland);

// The result is dereferenced without a check, so the three numbers must form a real calendar date.
// An impossible day such as 31 February belongs in a typed text, not in a call of this helper.
TDateTime Day(int year, int month, int day)
{
    return *TryEncodeDate(year, month, day);
}

// One typed text and its outcome. The reported change and the held date are separate answers:
// "31.02.2024" reports a change and still leaves 15 January 2024 held.
struct TTypedCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, or googletest refuses it.
    const char* name;
    bool editable;
    const char* text;
    bool reportsChange;
    TDateTime heldAfter;
};

class DateFieldTyping : public testing::TestWithParam<TTypedCase>
{
};

TEST_P(DateFieldTyping, KeepsTheHeldDateUnlessTheTextIsADate)
{
    const TTypedCase& c = GetParam();
    TDateFieldRules rules(PolishLocale);
    rules.SetEditable(c.editable);
    // No row types this date, so a kept date can't be mistaken for a newly taken one.
    rules.SetDate(Day(2024, 1, 15));

    // The return value tells whether a change is to be reported, not whether the text was a date.
    // In the table it is false just for the read-only row.
    EXPECT_EQ(rules.Typed(QString::fromUtf8(c.text)), c.reportsChange);
    EXPECT_EQ(rules.Date(), c.heldAfter);
    // Leaving the field shows the held date, whatever was typed.
    EXPECT_EQ(rules.Text(), TDateFieldRules::ToQDate(c.heldAfter).toString(QStringLiteral("dd.MM.yyyy")));
}

// The rows for an impossible day, letters, half a date and an empty text end alike: a change is
// reported and the old date stays. An emptied text therefore does not clear the date, unlike
// SetDate(0).
INSTANTIATE_TEST_SUITE_P(
    Texts, DateFieldTyping,
    testing::Values(TTypedCase{"ReadOnlyIgnoresText", false, "01.02.2024", false, Day(2024, 1, 15)},
                    TTypedCase{"ValidDate", true, "01.02.2024", true, Day(2024, 2, 1)},
                    TTypedCase{"BlanksAroundTrimmed", true, "  05.03.2024 ", true, Day(2024, 3, 5)},
                    TTypedCase{"ImpossibleDay", true, "31.02.2024", true, Day(2024, 1, 15)},
                    TTypedCase{"Letters", true, "jutro", true, Day(2024, 1, 15)},
                    TTypedCase{"HalfTyped", true, "01.0", true, Day(2024, 1, 15)},
                    TTypedCase{"Empty", true, "", true, Day(2024, 1, 15)}),
    [](const testing::TestParamInfo<TTypedCase>& test) { return std::string(test.param.name); });

TEST(DateFieldRules, ZeroIsNoDateAndTheCalendarOpensOnToday)
{
    // The fixed moment lies half a day past midnight, so the calendar date expected below also
    // shows that the time of day is dropped.
    const TestSupport::TFixedToday today(Day(2027, 3, 9) + 0.5);
    TDateFieldRules rules(PolishLocale);
    EXPECT_EQ(rules.SetDate(0), QString());
    EXPECT_EQ(rules.Date(), 0);
    // With no date held there is still a day for the calendar to open on, while Date() stays 0.
    // Asking for it must not store today.
    EXPECT_EQ(rules.CalendarDate(), QDate(2027, 3, 9));
    // Three quarters of a day past 31 December 2026: rounding to the nearest day would give 1
    // January 2027, so the expected text proves the fraction is cut off.
    EXPECT_EQ(rules.SetDate(Day(2026, 12, 31) + 0.75), QStringLiteral("31.12.2026"));
    EXPECT_EQ(rules.CalendarDate(), QDate(2026, 12, 31));
    // A picked day is taken although SetEditable was never called on these rules; that switch
    // concerns typing.
    rules.Picked(QDate(2027, 1, 4));
    EXPECT_EQ(rules.Date(), Day(2027, 1, 4));
}

// Puts the frame and a plain line edit into one shown and active window and counts the frame's
// change callbacks. A test that sets a date, types or clicks then compares the counter with the
// changes it expects, starting from 0.
class DateFrameWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        host.setWindowTitle(QStringLiteral("Data wystawienia"));
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(&frame);
        // Gives Tab somewhere to go, which the test of leaving the field relies on.
        layout->addWidget(&other);
        host.resize(220, 80);
        frame.OnChange = [this](TTDateFrame&) { ++changes; };
        host.show();
        // Key and focus checks need an active window. A fatal failure here makes googletest skip
        // the test body, so no test goes on with keys that reach nothing.
        ASSERT_TRUE(GuiTest::ActivateWindow(host));
    }

    // The frame's line edit, found by its name.
    QLineEdit& Field() const { return GuiTest::Child<QLineEdit>(frame, "EDate"); }

    // Must stay declared before frame and other. The layout makes them children of this widget,
    // and members are destroyed in reverse order, so they leave the host before it dies. In the
    // other order the host would delete members it did not allocate.
    QWidget host;
    TTDateFrame frame;
    QLineEdit other;
    int changes = 0;
};

TEST_F(DateFrameWindow, ZeroShowsEmptyAndClearingFiresNoChange)
{
    // The clear button is switched on before the test clicks it.
    frame.SetShowClear(true);
    frame.SetDate(Day(2024, 5, 6));
    EXPECT_EQ(frame.ShownText(), QStringLiteral("06.05.2024"));
    ASSERT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("frames_date")));

    QTest::mouseClick(&GuiTest::Child<QToolButton>(frame, "BClear"), Qt::LeftButton);
    EXPECT_EQ(frame.GetDate(), 0);
    EXPECT_EQ(frame.ShownText(), QString());
    // Neither the SetDate call nor the clearing click has reached OnChange.
    EXPECT_EQ(changes, 0);

    // Delete clears from the keyboard, the same way.
    frame.SetDate(Day(2024, 5, 6));
    Field().setFocus();
    QTest::keyClick(&Field(), Qt::Key_Delete);
    EXPECT_EQ(frame.GetDate(), 0);
    EXPECT_EQ(frame.ShownText(), QString());
    EXPECT_EQ(changes, 0);
}

// Typing and leaving are checked apart: while the field has the focus it shows the raw text, and
// on losing the focus it goes back to the held date.
TEST_F(DateFrameWindow, TypingChangesOnlyAValidDateAndLeavingShowsTheHeldOne)
{
    frame.SetEditable(true);
    frame.SetDate(Day(2024, 1, 15));
    Field().setFocus();
    Field().selectAll();
    // The first key replaces the selected text in one change, and the other nine characters add
    // one each, which makes the ten changes counted below.
    QTest::keyClicks(&Field(), "01.02.2024");
    EXPECT_EQ(frame.GetDate(), Day(2024, 2, 1));
    // Every change of the text reports, also while it is not yet a date.
    EXPECT_EQ(changes, 10);

    Field().selectAll();
    GuiTest::TypeText(&Field(), QStringLiteral("zły dzień"));
    EXPECT_EQ(frame.ShownText(), QStringLiteral("zły dzień"));
    EXPECT_EQ(frame.GetDate(), Day(2024, 2, 1));
    // Tab moves the focus to the neighbouring edit, and that loss of focus is what puts the held
    // date back on screen.
    QTest::keyClick(&Field(), Qt::Key_Tab);
    EXPECT_TRUE(other.hasFocus());
    EXPECT_EQ(frame.ShownText(), QStringLiteral("01.02.2024"));
}

// SetEditable is not called here, so this runs on the frame's initial read-only state.
TEST_F(DateFrameWindow, ReadOnlyFieldTakesNoTypingButTheCalendarPicksADay)
{
    frame.SetDate(Day(2024, 2, 28));
    Field().setFocus();
    QTest::keyClicks(&Field(), "1");
    EXPECT_EQ(frame.ShownText(), QStringLiteral("28.02.2024"));
    EXPECT_EQ(changes, 0);

    QTest::keyClick(&Field(), Qt::Key_F4);
    // Looked up after F4, among the frame's own children, so the popup has to keep the frame as an
    // ancestor.
    TCalendarPopup* popup = frame.findChild<TCalendarPopup*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Calendar().selectedDate(), QDate(2024, 2, 28));
    EXPECT_EQ(popup->Calendar().verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    ASSERT_TRUE(GuiTest::SaveScreenshots(*popup, QStringLiteral("frames_calendar_popup")));

    // The calendar widget handles its keys in an inner table view, so they are sent there and not
    // to the popup.
    auto* grid = popup->Calendar().findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    // One day right of 28 February 2024 is the 29th, as 2024 is a leap year. Return then picks it,
    // which closes the popup and counts as one change.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(frame.GetDate(), Day(2024, 2, 29));
    EXPECT_EQ(frame.ShownText(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(changes, 1);
}

TEST_F(DateFrameWindow, EscapeClosesTheCalendarWithoutAChange)
{
    // Must be in force before the button is clicked, because the popup takes its starting day from
    // it when no date is held.
    const TestSupport::TFixedToday today(Day(2027, 3, 9) + 0.5);
    frame.SetDate(0);
    QTest::mouseClick(&GuiTest::Child<QToolButton>(frame, "BChange"), Qt::LeftButton);
    TCalendarPopup* popup = frame.findChild<TCalendarPopup*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Calendar().selectedDate(), QDate(2027, 3, 9));
    bool dismissed = false;
    QObject::connect(popup, &TCalendarPopup::Dismissed, [&dismissed] { dismissed = true; });
    // Today is already selected in the calendar, yet leaving with Escape must not take it over:
    // the frame's date is still 0 afterwards.
    QTest::keyClick(popup->Calendar().findChild<QTableView*>(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(frame.GetDate(), 0);
    EXPECT_EQ(changes, 0);
}

} // namespace

// The palette is read in both states because the enabled colours are the frame's own, while the
// disabled ones must come from the style. Setting the frame's colours for the disabled group too
// would make a locked field look open.
TEST_F(DateFrameWindow, ADisabledFrameLooksDisabledAndAnEnabledOneKeepsItsColours)
{
    frame.SetEditable(true);
    const QPalette shown = Field().palette();
    EXPECT_EQ(shown.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(shown.color(QPalette::Active, QPalette::Text), QColor(Qt::darkBlue));

    // A locked document disables the frame: its field then takes the style's disabled colours.
    const QPalette style = QApplication::palette(&Field());
    frame.setEnabled(false);
    const QPalette locked = Field().palette();
    // Compared with the application's palette for this widget and not with fixed colours, so the
    // check holds under whichever style the tests run.
    EXPECT_EQ(locked.color(QPalette::Disabled, QPalette::Base), style.color(QPalette::Disabled, QPalette::Base));
    EXPECT_EQ(locked.color(QPalette::Disabled, QPalette::Text), style.color(QPalette::Disabled, QPalette::Text));
}
