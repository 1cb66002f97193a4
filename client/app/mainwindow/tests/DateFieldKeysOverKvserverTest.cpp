// The date fields by keys over a real kvserver, in the cyclic invoice window opened from its list
// and in a new VAT invoice opened from the main menu: Alt with a date label's letter puts the focus
// on its field and opens no calendar; Ctrl+Tab and Ctrl+PgDn pressed there turn the window's page
// and change no date, where a calendar opened on the field turned its months; F4 and Alt+Down open
// the field's calendar.
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace DateFieldKeys {
namespace {

using namespace WindowsOverKvserver;

struct TDateField
{
    const char* label;
    const char* frame;
};

// The date fields of the cyclic window and of a VAT invoice: the date of issue and the date of sale.
const std::vector<TDateField> DateFields{{"LDateOfIssue", "IssueDateFrame"}, {"LDate", "DateOfSaleFrame"}};

struct TPageKey
{
    Qt::Key key;
    const char* name;
};

const TPageKey PageKeys[]{{Qt::Key_Tab, "Ctrl+Tab"}, {Qt::Key_PageDown, "Ctrl+PgDn"}};

class DateFieldKeysOverKvserver : public TWindowsOverKvserver
{
protected:
    // Alt with the label's letter from wherever the focus is: the field's line edit takes the focus,
    // no calendar shows and none of the frame's buttons is pressed.
    static void ExpectLetterFocusesTheField(QWidget& window, const TDateField& field)
    {
        SCOPED_TRACE(field.frame);
        auto& label = GuiTest::Child<QLabel>(window, field.label);
        auto& frame = GuiTest::Child<QWidget>(window, field.frame);
        const QChar letter = GuiTest::MnemonicOf(label.text());
        ASSERT_FALSE(letter.isNull()) << label.text().toStdString() << " has no letter";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), letter.toLatin1(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(frame, "EDate"))
            << GuiTest::WidgetPath(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a calendar opened";
        for (const QAbstractButton* button : frame.findChildren<QAbstractButton*>())
            EXPECT_FALSE(button->isDown()) << button->objectName().toStdString() << " pressed";
    }

    // From the field the letter reaches, each page key turns the window's page (when it has pages)
    // and leaves the date as it was.
    static void ExpectPageKeysTurnThePage(QWidget& window, const TDateField& field, QTabWidget* pages)
    {
        auto& date = GuiTest::Child<QLineEdit>(GuiTest::Child<QWidget>(window, field.frame), "EDate");
        const QString shown = date.text();
        for (const TPageKey& key : PageKeys) {
            SCOPED_TRACE(std::string(field.frame) + " " + key.name);
            if (pages != nullptr)
                pages->setCurrentIndex(0);
            ASSERT_NO_FATAL_FAILURE(ExpectLetterFocusesTheField(window, field));
            QTest::keyClick(QApplication::focusWidget(), key.key, Qt::ControlModifier);
            if (pages != nullptr) {
                EXPECT_EQ(pages->currentIndex(), 1) << "the page stays";
            }
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a calendar opened";
            EXPECT_EQ(date.text(), shown) << "the date changed";
        }
        if (pages != nullptr)
            pages->setCurrentIndex(0);
    }

    // The field's own keys open its calendar, which Esc closes again.
    static void ExpectCalendarKeysOpenIt(QWidget& window, const TDateField& field)
    {
        for (const TPageKey& key : {TPageKey{Qt::Key_F4, "F4"}, TPageKey{Qt::Key_Down, "Alt+Down"}}) {
            SCOPED_TRACE(std::string(field.frame) + " " + key.name);
            ASSERT_NO_FATAL_FAILURE(ExpectLetterFocusesTheField(window, field));
            QTest::keyClick(QApplication::focusWidget(), key.key,
                            key.key == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
            QWidget* calendar = QApplication::activePopupWidget();
            ASSERT_NE(calendar, nullptr) << "no calendar opened";
            EXPECT_EQ(calendar->objectName(), QStringLiteral("CalendarPopup"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }

    // Both date fields of the window, which the caller closes whatever the checks found.
    static void ExpectDateFieldsByKeys(QWidget& window, QTabWidget* pages)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        for (const TDateField& field : DateFields) {
            ASSERT_NO_FATAL_FAILURE(ExpectPageKeysTurnThePage(window, field, pages));
            ASSERT_NO_FATAL_FAILURE(ExpectCalendarKeysOpenIt(window, field));
        }
    }
};

TEST_F(DateFieldKeysOverKvserver, InTheCyclicWindowADateLetterFocusesItsFieldAndThePageKeysTurnThePage)
{
    mainWindow->Action("ACyclicInvoices")->trigger();
    bool checked = false;
    GuiTest::AnswerModals({[](QWidget& kinds) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(kinds));
                               GuiTest::Child<QRadioButton>(kinds, "RBVAT").setFocus();
                               QTest::keyClick(&kinds, Qt::Key_Return);
                           },
                           [&checked](QWidget& cycle) {
                               ExpectDateFieldsByKeys(cycle, &GuiTest::Child<QTabWidget>(cycle, "PGC"));
                               checked = true;
                               dynamic_cast<QDialog&>(cycle).reject();
                           }});
    QAction* newCycle = mainWindow->findChild<QAction*>(QStringLiteral("ANew"));
    ASSERT_NE(newCycle, nullptr);
    newCycle->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked) << "no cycle window opened";
}

TEST_F(DateFieldKeysOverKvserver, InAnInvoiceADateLetterFocusesItsFieldAndThePageKeysChangeNoDate)
{
    bool checked = false;
    GuiTest::AnswerModals({[&checked](QWidget& invoice) {
        ExpectDateFieldsByKeys(invoice, nullptr);
        checked = true;
        dynamic_cast<QDialog&>(invoice).reject();
    }});
    mainWindow->Action("ANewVAT")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked) << "no invoice window opened";
}

} // namespace
} // namespace DateFieldKeys
