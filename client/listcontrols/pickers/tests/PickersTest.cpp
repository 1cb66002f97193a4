// The date pickers: the time fields' rule, the date-time dialog's checks and seconds, the date
// frame's texts, events and calendar popup, with screenshots of the dialog and the popup.
#include "client/framework/frames/CalendarPopup.h"
#include "client/listcontrols/pickers/DateFrameEx.h"
#include "client/listcontrols/pickers/SmartListDateFrame.h"
#include "client/listcontrols/pickers/SmartListTimeCalendarWnd.h"
#include "client/listcontrols/pickers/TimeFields.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

// Runs the rule alone, without the dialog, over one table of typed pairs and expected results.
TEST(TimeFieldsTest, ReadsChecksAndShowsTheFields)
{
    struct TCase
    {
        std::string hours, minutes;
        int h, m;
        std::string hoursText, minutesText;
        TTimeFields::TError error;
    };
    // The pairs cover a good time, each upper limit passed by one, a text without digits and an
    // overflow. 99999999999 does not fit an integer, so it reads as -1 and fails as an hour below
    // 0. The texts are expected even for refused input, since the dialog shows them again.
    const std::vector<TCase> cases = {
        {"7", "5", 7, 5, "7", "05", TTimeFields::None},
        {"24", "0", 24, 0, "24", "00", TTimeFields::HoursRange},
        {"23", "60", 23, 60, "23", "60", TTimeFields::MinutesRange},
        {"x", "30", 0, 30, "0", "30", TTimeFields::None},
        {"99999999999", "0", -1, 0, "-1", "00", TTimeFields::HoursRange},
    };
    for (const TCase& c : cases) {
        // Names the typed pair in a failure message, as the checks are shared by all cases.
        SCOPED_TRACE(c.hours + ":" + c.minutes);
        const TTimeFields fields = TTimeFieldsRule::Read(c.hours, c.minutes);
        EXPECT_EQ(fields.hours, c.h);
        EXPECT_EQ(fields.minutes, c.m);
        EXPECT_EQ(fields.hoursText, c.hoursText);
        EXPECT_EQ(fields.minutesText, c.minutesText);
        EXPECT_EQ(fields.error, c.error);
    }
}

// Goes through the dialog twice with the same objects: first a refused hour that is then
// corrected, later a plain OK. The start time has 45 seconds, so both rounds also show that they
// are lost.
TEST(PickersTest, TheTimeDialogRefusesHourTwentyFourAndDropsSeconds)
{
    const QDateTime start(QDate(2024, 3, 5), QTime(14, 30, 45));
    Velmocommons::TDateTime value = TSmartListCellValues::FromQDateTime(start);
    QLabel panel;
    TSmartListTimeCalendarWnd dialog;
    QString error;
    // The handlers follow the order in which the modal windows open: the dialog itself, then the
    // error box raised by its OK.
    GuiTest::AnswerModals({
        [&](QWidget& modal) {
            ASSERT_EQ(&modal, &dialog);
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("smartlist_datetime_picker")));
            dialog.Hours()->setText(QStringLiteral("24"));
            // The click opens the error box, which runs its own event loop inside click(). The
            // timer lets this handler return first.
            QTimer::singleShot(0, [&] { dialog.OkButton()->click(); });
        },
        [&](QWidget& box) {
            GuiTest::PressAndKeep(QMessageBox::Ok, error)(box);
            // Still open after the error: a good hour closes it.
            QTimer::singleShot(0, [&] {
                EXPECT_TRUE(dialog.isVisible());
                dialog.Hours()->setText(QStringLiteral("7"));
                dialog.Minutes()->setText(QStringLiteral("5"));
                dialog.OkButton()->click();
            });
        },
    });
    ASSERT_TRUE(dialog.PickDateTimeToEditField(value, &panel));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(error, QStringLiteral("Godzina musi leżeć między 0 a 23."));
    EXPECT_EQ(TSmartListCellValues::ToQDateTime(value), QDateTime(QDate(2024, 3, 5), QTime(7, 5)));
    // The typed "5" was rewritten by accept, so the field shows the padded text.
    EXPECT_EQ(dialog.Minutes()->text(), QStringLiteral("05"));

    GuiTest::AnswerModals(
        {[&](QWidget&) { dialog.findChild<QPushButton*>(QStringLiteral("BOK"))->click(); }});
    // The first round changed the value to 7:05, so the start time is put back. The dialog still
    // holds the old texts, and the pick has to refill them.
    value = TSmartListCellValues::FromQDateTime(start);
    ASSERT_TRUE(dialog.PickDateTimeToEditField(value, &panel));
    EXPECT_EQ(TSmartListCellValues::ToQDateTime(value), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    EXPECT_EQ(panel.text(), QStringLiteral(" 05.03.2024 14:30"));
}

// Follows the list of emitted values through program settings, the month switch, a dismissed popup
// and a real pick.
TEST(PickersTest, TheDateFrameShowsItsDateAndReportsPicksOnly)
{
    // The expected texts depend on the default locale. It is set for the whole process, so the end
    // of the test puts the C locale back.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TSmartListDateFrame frame;
    std::vector<double> events;
    QObject::connect(&frame, &TSmartListDateFrame::dateChanged, [&](double v) { events.push_back(v); });
    // Setting 0 gives an empty text but still emits, which is why the list below starts with 0.
    frame.SetDate(0);
    EXPECT_EQ(frame.DatePanel()->text(), QString());
    const double march5 = TSmartListCellValues::FromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    frame.SetDate(march5);
    EXPECT_EQ(frame.DatePanel()->text(), QStringLiteral("05.03.2024"));
    frame.SetShowContinuous(true);
    frame.findChild<QToolButton*>(QStringLiteral("SBContinuous"))->click();
    EXPECT_EQ(frame.DatePanel()->text(), QStringLiteral("marzec 2024"));
    EXPECT_EQ(events, (std::vector<double>{0, march5})) << "the month switch raises nothing";

    // Esc leaves the date; a picked day is reported once.
    frame.show();
    frame.DateButton()->click();
    Velmocommons::TCalendarPopup* popup = frame.Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Calendar().selectedDate(), QDate(2024, 3, 5));
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(frame.Date(), march5);
    frame.DateButton()->click();
    // The calendar's inner table is the widget that takes the Return key. Selecting a day from
    // code only moves the selection; the key confirms it and closes the popup.
    auto* days = popup->Calendar().findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    popup->Calendar().setSelectedDate(QDate(2024, 3, 12));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*popup, QStringLiteral("smartlist_date_popup")));
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(TSmartListCellValues::ToQDateTime(frame.Date()).date(), QDate(2024, 3, 12));
    // 12 March lies in the same month, so the continuous text stays the same although the date has
    // changed.
    EXPECT_EQ(frame.DatePanel()->text(), QStringLiteral("marzec 2024"));
    // The three are 0, 5 March and 12 March; Escape added none.
    EXPECT_EQ(events.size(), 3u);
    QLocale::setDefault(QLocale::c());
}

// This field reports differently from the date frame above: values set by the program are silent,
// while the user's month switch counts as a change.
TEST(PickersTest, TheDocumentDateFieldReportsPicksAndTheMonthSwitch)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TDateFrameEx field;
    int changes = 0;
    field.OnChange = [&](TDateFrameEx&) { ++changes; };
    const double march5 = TSmartListCellValues::FromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    field.SetDate(march5);
    field.SetContinuous(false);
    EXPECT_EQ(field.DateEdit()->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(changes, 0) << "the program's settings raise nothing";
    field.resize(180, 26);
    field.show();

    field.DateButton()->click();
    ASSERT_NE(field.Popup(), nullptr);
    QTest::keyClick(field.Popup(), Qt::Key_Escape);
    EXPECT_EQ(field.Date(), march5);
    EXPECT_EQ(changes, 0);

    field.DateButton()->click();
    // A day in another month, so the month text checked further down must come from the pick and
    // not from the start date.
    field.Popup()->Calendar().setSelectedDate(QDate(2024, 4, 30));
    QTest::keyClick(field.Popup()->Calendar().findChild<QTableView*>(), Qt::Key_Return);
    EXPECT_EQ(TSmartListCellValues::ToQDateTime(field.Date()).date(), QDate(2024, 4, 30));
    EXPECT_EQ(field.DateEdit()->text(), QStringLiteral("30.04.2024"));
    EXPECT_EQ(changes, 1);

    field.ContinuousButton()->click();
    EXPECT_TRUE(field.Continuous());
    EXPECT_EQ(field.DateEdit()->text(), QStringLiteral("kwiecień 2024"));
    // One change from the pick and one from the month switch.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(GuiTest::SaveScreenshots(field, QStringLiteral("date_frame_ex")));
    // Only the field itself is disabled; its buttons must follow.
    field.setEnabled(false);
    EXPECT_FALSE(field.DateButton()->isEnabled());
    EXPECT_FALSE(field.ContinuousButton()->isEnabled());
    QLocale::setDefault(QLocale::c());
}

} // namespace
