// The small frames of the reminder window, driven with keys: the appointed date frame (a term
// of 14 days, the switch to the date entry, zero where allowed, the cap of 10000, a dismissed
// calendar) and the kind combos (a kind without an entry keeps the selection).
#include "client/accountingdocs/reminders/AppointedDateFrame.h"
#include "client/accountingdocs/reminders/ReminderTypeFrame.h"

#include "client/framework/frames/CalendarPopup.h"
#include "client/documents/frames/PaymentTimingFrame.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/vindication/AppointedDate.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientaccountingdocs;

// Dereferences the result unchecked, so callers must pass a date that exists.
Velmocommons::TDateTime DateOf(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

// The appointed date frame's parts, found by their names.
QSpinBox& Counter(const TAppointedDateFrame& frame)
{
    return GuiTest::Child<QSpinBox>(frame, "EPaymentTimingCounter");
}

QToolButton& DateButton(const TAppointedDateFrame& frame)
{
    return GuiTest::Child<QToolButton>(frame, "SBPaymentMaturity");
}

Clientdocuments::TPaymentTimingFrame& Timing(const TAppointedDateFrame& frame)
{
    return GuiTest::Child<Clientdocuments::TPaymentTimingFrame>(frame, "PaymentTimingFrame");
}

class ReminderFramesTest : public testing::Test
{
protected:
    // The data model is registered once for the suite, before a test constructs a TAppointedDate.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    // Fixes the client language, on which the Polish combo texts compared below depend.
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(ReminderFramesTest, ATermOfDaysShowsTheCounterAndTheDateEntryTheButton)
{
    Gxdataspace::TAppointedDate appointed;
    appointed.Prop<"timing">().SetValue(1u);
    appointed.Prop<"counter">().SetValue(14);
    TAppointedDateFrame frame;
    frame.SetObject(&appointed);
    frame.LoadFromObject();
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    EXPECT_EQ(Counter(frame).value(), 14);
    EXPECT_TRUE(Counter(frame).isVisible());
    EXPECT_FALSE(DateButton(frame).isVisible());
    int changes = 0;
    // Attached after LoadFromObject, so the count covers the key press alone and not the loading.
    frame.OnChange = [&changes](TAppointedDateFrame&) { ++changes; };
    QComboBox& timing = GuiTest::Child<QComboBox>(frame, "CBPaymentTiming");
    timing.setFocus();
    // Home jumps to the first entry, the date, whose timing value is 0; the loaded term of days
    // has the value 1.
    QTest::keyClick(&timing, Qt::Key_Home);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Timing(frame).GetTiming(), 0u);
    EXPECT_FALSE(Counter(frame).isVisible());
    EXPECT_TRUE(DateButton(frame).isVisible());
    // Only SaveToObject writes the timing and the counter.
    EXPECT_EQ(appointed.Prop<"timing">().GetValue(), 1u);
    frame.SaveToObject();
    EXPECT_EQ(appointed.Prop<"timing">().GetValue(), 0u);
    // The counter is hidden by now but its 14 is still written, so switching to a date does not
    // lose the number of days.
    EXPECT_EQ(appointed.Prop<"counter">().GetValue(), 14);
}

TEST_F(ReminderFramesTest, TheCounterRunsFromOneOrFromZeroWhereAllowedUpTo10000)
{
    Gxdataspace::TAppointedDate appointed;
    appointed.Prop<"timing">().SetValue(1u);
    appointed.Prop<"counter">().SetValue(0);
    TAppointedDateFrame frame;
    frame.SetObject(&appointed);
    frame.LoadFromObject();
    EXPECT_FALSE(frame.IsZeroAllowed());
    // The stored 0 lies below the usual minimum of 1, so the spin box shows 1. The object itself
    // still holds 0, as nothing was saved.
    EXPECT_EQ(Counter(frame).value(), 1);
    frame.SetZeroAllowed(true);
    EXPECT_TRUE(frame.IsZeroAllowed());
    // Loading again is what brings the 0 back: allowing zero widens the range, while the box had
    // already replaced the value with 1.
    frame.LoadFromObject();
    EXPECT_EQ(Counter(frame).value(), 0);
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    Counter(frame).setFocus();
    Counter(frame).selectAll();
    GuiTest::TypeText(&Counter(frame), QStringLiteral("99999"));
    QTest::keyClick(&Counter(frame), Qt::Key_Tab);
    // Typing 99999 is checked against the upper bound only, because which digits the spin box
    // accepts on the way is not the point here. The exact cap is checked by setValue below: 20000
    // becomes 10000.
    EXPECT_LE(Counter(frame).value(), 10000);
    Counter(frame).setValue(20000);
    EXPECT_EQ(Counter(frame).value(), 10000);
    frame.SaveToObject();
    EXPECT_EQ(appointed.Prop<"counter">().GetValue(), 10000);
}

TEST_F(ReminderFramesTest, ADismissedCalendarKeepsTheDateAndAPickedDaySelectsTheDateEntry)
{
    Gxdataspace::TAppointedDate appointed;
    appointed.Prop<"timing">().SetValue(0u);
    appointed.Prop<"date">().SetValue(DateOf(2024, 5, 10));
    TAppointedDateFrame frame;
    frame.SetObject(&appointed);
    frame.LoadFromObject();
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    ASSERT_TRUE(DateButton(frame).isVisible());
    QTest::mouseClick(&DateButton(frame), Qt::LeftButton);
    // The same popup object is used for both openings, first dismissed and then picked from.
    auto* calendar = frame.findChild<Velmocommons::TCalendarPopup*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    QTest::keyClick(calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(appointed.Prop<"date">().GetValue(), DateOf(2024, 5, 10));
    int changes = 0;
    frame.OnChange = [&changes](TAppointedDateFrame&) { ++changes; };
    QTest::mouseClick(&DateButton(frame), Qt::LeftButton);
    ASSERT_TRUE(calendar->isVisible());
    // Emits the popup's signal directly, which stands for a click on a day without depending on
    // where the calendar draws it.
    Q_EMIT calendar->DatePicked(QDate(2024, 6, 3));
    // No SaveToObject was called: unlike the timing and the counter, a picked date goes straight
    // into the object.
    EXPECT_EQ(appointed.Prop<"date">().GetValue(), DateOf(2024, 6, 3));
    EXPECT_EQ(Timing(frame).GetTiming(), 0u);
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentTiming").itemText(0), QStringLiteral("03.06.2024"));
    // Picking sets the date, refreshes the entry's text and selects the entry, yet reports a
    // single change.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("AppointedDateFrame")));
}

TEST_F(ReminderFramesTest, TheKindCombosKeepTheirSelectionForAKindWithoutAnEntry)
{
    TReminderTypeFrame kinds;
    ASSERT_EQ(GuiTest::Child<QComboBox>(kinds, "CBReminderType").count(), 2);
    EXPECT_EQ(GuiTest::Child<QComboBox>(kinds, "CBReminderType").itemText(1), QStringLiteral("wezwanie do zapłaty"));
    // Selects 15 first, the second entry, so that the refused 13 below is told apart from a
    // fallback to the first entry.
    kinds.SetType(15);
    EXPECT_EQ(kinds.GetType(), 15u);
    kinds.SetType(13);
    EXPECT_EQ(kinds.GetType(), 15u);
    kinds.SetType(14);
    EXPECT_EQ(GuiTest::Child<QComboBox>(kinds, "CBReminderType").currentIndex(), 0);

    // This variant has an extra first entry for all kinds with type 0, which moves 14 to index 1
    // and 15 to index 2.
    TReminderTypeFrameEx filter;
    ASSERT_EQ(GuiTest::Child<QComboBox>(filter, "CBReminderType").count(), 3);
    EXPECT_EQ(filter.GetType(), 0u);
    EXPECT_EQ(GuiTest::Child<QComboBox>(filter, "CBReminderType").currentText(), QStringLiteral("wszystkie"));
    filter.SetType(15);
    EXPECT_EQ(GuiTest::Child<QComboBox>(filter, "CBReminderType").currentIndex(), 2);
    filter.SetType(13);
    EXPECT_EQ(filter.GetType(), 15u);
    // Here 0 is a real entry, so it is selected, while 13 was ignored and left 15 in place.
    filter.SetType(0);
    EXPECT_EQ(filter.GetType(), 0u);
    int changes = 0;
    filter.OnChange = [&changes](TReminderTypeFrame&) { ++changes; };
    filter.SetType(14);
    EXPECT_EQ(changes, 0) << "SetType fires nothing";
}

} // namespace
