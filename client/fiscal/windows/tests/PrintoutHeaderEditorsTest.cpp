// The printout header editors offscreen inside the vendor printer's setup: lines added, edited,
// moved and deleted through the frame and the line window by keys and buttons, OK copying them
// into the handler and Cancel leaving it as it was; the English texts; a screenshot of each.

#include "client/fiscal/windows/NovitusPrintoutHeaderLineWindow.h"
#include "client/fiscal/windows/NovitusSetupWindow.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Clientfiscal;

// Names such as CBUse and EText occur once in each field row, so a search for them has to start
// from the row's frame and not from the whole line window.
template <typename T> T& Find(QWidget& window, const QString& name)
{
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return *child;
}

void PressButton(QWidget& window, const char* button)
{
    QTest::mouseClick(&Find<QPushButton>(window, QLatin1String(button)), Qt::LeftButton);
}

// Rows count from 1, so row 3 is the frame named FieldFrame3.
QWidget& FieldRow(QWidget& line, int row)
{
    return Find<QWidget>(line, QStringLiteral("FieldFrame%1").arg(row));
}

// The list's rows as "text / alignment / font".
QStringList Rows(QWidget& setup)
{
    auto& list = Find<QTreeWidget>(setup, QStringLiteral("ListView"));
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        // The separators stay even when a part is empty: a left aligned line with no font
        // attribute ends in " / ".
        rows << item->text(0) + QStringLiteral(" / ") + item->text(1) + QStringLiteral(" / ") + item->text(2);
    }
    return rows;
}

// The buttons depend on the current row, so each test step selects through here before it reads or
// presses them.
void SelectRow(QWidget& setup, int row)
{
    auto& list = Find<QTreeWidget>(setup, QStringLiteral("ListView"));
    list.setFocus();
    list.setCurrentItem(list.topLevelItem(row));
}

// Which of Edit, Delete, Up and Down are enabled, as four letters ("EDUD" all, "-" for each off).
QString EnabledButtons(QWidget& setup)
{
    // Delete and Down share a letter and only the position tells them apart: "ED-D" is a first
    // row, where Up alone is off.
    QString state;
    for (const auto& [name, letter] :
         {std::pair{"BEditLine", 'E'}, {"BDeleteLine", 'D'}, {"BLineUp", 'U'}, {"BLineDown", 'D'}})
        state += Find<QPushButton>(setup, QLatin1String(name)).isEnabled() ? QLatin1Char(letter)
                                                                           : QLatin1Char('-');
    return state;
}

class PrintoutHeaderEditorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TPrintoutHeader header;
        // Alignment 1 is centred, 0x02 is bold, and the single field has kind 1; the list shows it
        // as centred and bold.
        header.Lines.push_back({1, 0x02, {{1, "Sklep Ala"}}});
        // A line without fields is valid and is listed with a placeholder for its text.
        header.Lines.push_back({0, 0, {}});
        handler.SetPrintoutHeader(header);
    }

    Companysettings::TFiscalDevice registry;
    TNovitusHandler handler{registry};
};

// Every step stores what the list showed at that moment, and the comparisons follow after Execute,
// so a later step can be checked against the rows of an earlier one.
TEST_F(PrintoutHeaderEditorsTest, AddsEditsMovesAndDeletesLinesAndOkKeepsThem)
{
    TNovitusSetupWindow setup(handler, [] { return std::vector<std::string>{}; });
    QStringList listed;
    QString buttonsAtStart;
    QString buttonsOnFirst;
    QString buttonsOnLast;
    QStringList afterAdd;
    QStringList afterCancelledAdd;
    QStringList afterMove;
    QStringList afterEdit;
    QStringList afterDelete;
    QStringList tabOrder;
    GuiTest::AnswerModals({[&](QWidget&) {
        Find<QTabWidget>(setup, QStringLiteral("PageControl")).setCurrentIndex(1);
        listed = Rows(setup);
        // No row is current when the page opens, which is why all four buttons are expected to be
        // off.
        buttonsAtStart = EnabledButtons(setup);
        SelectRow(setup, 0);
        buttonsOnFirst = EnabledButtons(setup);
        SelectRow(setup, 1);
        buttonsOnLast = EnabledButtons(setup);

        // A new line: bold and right, rows 1 and 3 used and row 2 left out, typed with keys.
        GuiTest::AnswerModals({[&](QWidget& line) {
            // The keys and focus checks below depend on the line window being the active one.
            EXPECT_TRUE(GuiTest::ActivateWindow(line));
            EXPECT_EQ(Find<QTabWidget>(line, QStringLiteral("PageControl")).currentIndex(), 0);
            auto& bold = Find<QCheckBox>(line, QStringLiteral("CBBoldFont"));
            bold.setFocus();
            QTest::keyClick(&bold, Qt::Key_Space);
            auto& alignment = Find<QComboBox>(line, QStringLiteral("CBTextAlignment"));
            alignment.setFocus();
            // End jumps to the last alignment, right, which is saved as 2.
            QTest::keyClick(&alignment, Qt::Key_End);
            EXPECT_TRUE(GuiTest::SaveScreenshots(line, QStringLiteral("NovitusPrintoutHeaderLineWnd")));
            Find<QTabWidget>(line, QStringLiteral("PageControl")).setCurrentIndex(1);
            QWidget& first = FieldRow(line, 1);
            auto& use = Find<QCheckBox>(first, QStringLiteral("CBUse"));
            // A row's text stays disabled until its switch is ticked.
            EXPECT_FALSE(Find<QLineEdit>(first, QStringLiteral("EText")).isEnabled());
            use.setFocus();
            QTest::keyClick(&use, Qt::Key_Space);
            // Ticking the switch must carry the focus on to the text, so that the user can type at
            // once.
            EXPECT_EQ(QApplication::focusWidget(), &Find<QLineEdit>(first, QStringLiteral("EText")));
            GuiTest::TypeText(QApplication::focusWidget(), QString::fromUtf8("Łódź"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto& kind = Find<QComboBox>(first, QStringLiteral("CBKind"));
            EXPECT_EQ(QApplication::focusWidget(), &kind);
            // Two steps down from entry 0 reach entry 2, which is saved as kind 3: kinds count
            // from 1 and entries from 0.
            QTest::keyClick(&kind, Qt::Key_Down);
            QTest::keyClick(&kind, Qt::Key_Down);
            QTest::keyClick(&kind, Qt::Key_Tab);
            // In an unused row the text and kind are disabled and Tab skips them, so four Tabs
            // visit just the switches of rows 2 to 5. The parent's name is recorded too, because
            // the switches share one name.
            for (int i = 0; i < 4; ++i) {
                tabOrder << QApplication::focusWidget()->objectName() + QLatin1Char('@') +
                                QApplication::focusWidget()->parentWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QWidget& second = FieldRow(line, 2);
            // Row 2 is filled in and then switched off again: its text must appear neither in the
            // list nor in the saved line.
            Find<QCheckBox>(second, QStringLiteral("CBUse")).setChecked(true);
            Find<QLineEdit>(second, QStringLiteral("EText")).setText(QStringLiteral("pominięty"));
            Find<QCheckBox>(second, QStringLiteral("CBUse")).setChecked(false);
            QWidget& third = FieldRow(line, 3);
            // The kind of this row is left alone, so it is saved as 1.
            QTest::keyClick(&Find<QCheckBox>(third, QStringLiteral("CBUse")), Qt::Key_Space);
            GuiTest::TypeText(&Find<QLineEdit>(third, QStringLiteral("EText")),
                              QString::fromUtf8("ul. Długa 5"));
            EXPECT_TRUE(
                GuiTest::SaveScreenshots(line, QStringLiteral("NovitusPrintoutHeaderLineWnd_Fields")));
            // Return in a text field has to accept the line window just as its OK button would.
            QTest::keyClick(&Find<QLineEdit>(third, QStringLiteral("EText")), Qt::Key_Return);
        }});
        // The whole line window answer above runs inside this press, and the rows are read once it
        // has returned.
        PressButton(setup, "BAddLine");
        afterAdd = Rows(setup);
        // The new line goes to the end and becomes current, so with three rows Down is the only
        // button off.
        EXPECT_EQ(EnabledButtons(setup), QStringLiteral("EDU-"));

        // Esc takes the added line out again.
        GuiTest::AnswerModals({[](QWidget& line) {
            EXPECT_TRUE(GuiTest::ActivateWindow(line));
            QTest::keyClick(&line, Qt::Key_Escape);
        }});
        PressButton(setup, "BAddLine");
        afterCancelledAdd = Rows(setup);

        // The selection travels with the moved line: "Sklep Ala" is now at row 1 and still
        // current, and the double click below relies on that.
        SelectRow(setup, 0);
        PressButton(setup, "BLineDown");
        afterMove = Rows(setup);

        // A double click edits: bold off, inverted on.
        GuiTest::AnswerModals({[](QWidget& line) {
            // The line window must open with the values of the line being edited, not with those
            // of a new one.
            EXPECT_TRUE(Find<QCheckBox>(line, QStringLiteral("CBBoldFont")).isChecked());
            EXPECT_EQ(Find<QComboBox>(line, QStringLiteral("CBTextAlignment")).currentIndex(), 1);
            EXPECT_EQ(Find<QLineEdit>(FieldRow(line, 1), QStringLiteral("EText")).text(),
                      QStringLiteral("Sklep Ala"));
            Find<QCheckBox>(line, QStringLiteral("CBBoldFont")).setChecked(false);
            Find<QCheckBox>(line, QStringLiteral("CBInverse")).setChecked(true);
            PressButton(line, "BOK");
        }});
        auto& list = Find<QTreeWidget>(setup, QStringLiteral("ListView"));
        const QRect selected = list.visualItemRect(list.currentItem());
        // A double click is a click and then the double click.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, selected.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, selected.center());
        afterEdit = Rows(setup);

        // After the move, row 0 is the empty line, so deleting it leaves the edited line and the
        // added one.
        SelectRow(setup, 0);
        PressButton(setup, "BDeleteLine");
        afterDelete = Rows(setup);
        EXPECT_TRUE(
            GuiTest::SaveScreenshots(setup, QStringLiteral("NovitusFiscalDeviceSetupWnd_PrintoutHeader")));
        PressButton(setup, "BOK");
    }});
    ASSERT_TRUE(setup.Execute());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(listed, (QStringList{QString::fromUtf8("Sklep Ala / wyśrodkowany / pogrubiona"),
                                   QString::fromUtf8("(pusty) / do lewej / ")}));
    EXPECT_EQ(buttonsAtStart, QStringLiteral("----"));
    EXPECT_EQ(buttonsOnFirst, QStringLiteral("ED-D"));
    EXPECT_EQ(buttonsOnLast, QStringLiteral("EDU-"));
    EXPECT_EQ(afterAdd.value(2), QString::fromUtf8("Łódź | ul. Długa 5 / do prawej / pogrubiona"));
    EXPECT_EQ(afterCancelledAdd, afterAdd);
    // Moving down swaps two neighbours and leaves the third row where it was.
    EXPECT_EQ(afterMove, (QStringList{afterAdd[1], afterAdd[0], afterAdd[2]}));
    EXPECT_EQ(afterEdit.value(1), QString::fromUtf8("Sklep Ala / wyśrodkowany / odwrócona"));
    EXPECT_EQ(afterDelete, (QStringList{afterEdit[1], afterEdit[2]}));
    EXPECT_EQ(tabOrder,
              (QStringList{QStringLiteral("CBUse@FieldFrame2"), QStringLiteral("CBUse@FieldFrame3"),
                           QStringLiteral("CBUse@FieldFrame4"), QStringLiteral("CBUse@FieldFrame5")}));

    // What must reach the handler: the edited line with 0x02 replaced by 0x10, then the added line
    // aligned right and bold. Its fields come from rows 1 and 3 and are stored next to each other,
    // with no gap for the unused row 2.
    TPrintoutHeader expected;
    expected.Lines.push_back({1, 0x10, {{1, "Sklep Ala"}}});
    expected.Lines.push_back({2, 0x02, {{3, "Łódź"}, {1, "ul. Długa 5"}}});
    EXPECT_EQ(handler.PrintoutHeader(), expected);
}

// The language is switched before the test body builds its window, and TearDown sets it back so
// that tests run later in the same process find the first language again.
class PrintoutHeaderEditorsInEnglishTest : public PrintoutHeaderEditorsTest
{
protected:
    void SetUp() override
    {
        PrintoutHeaderEditorsTest::SetUp();
        GuiTest::UseClientLanguages(1);
    }
    void TearDown() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(PrintoutHeaderEditorsInEnglishTest, ShowsTheEnglishTextsAndCancelKeepsTheHandlersHeader)
{
    TPrintoutHeader header = handler.PrintoutHeader();
    // Both attributes together, to see them joined as "bold | inverted" in the font column.
    header.Lines[0].FontAttributes = 0x02 | 0x10;
    handler.SetPrintoutHeader(header);
    TNovitusSetupWindow setup(handler, [] { return std::vector<std::string>{}; });
    QStringList listed;
    QString columns;
    QString caption;
    QString kinds;
    GuiTest::AnswerModals({[&](QWidget&) {
        Find<QTabWidget>(setup, QStringLiteral("PageControl")).setCurrentIndex(1);
        listed = Rows(setup);
        const QTreeWidgetItem* titles = Find<QTreeWidget>(setup, QStringLiteral("ListView")).headerItem();
        columns = titles->text(0) + QLatin1Char(';') + titles->text(1) + QLatin1Char(';') + titles->text(2);
        GuiTest::AnswerModals({[&](QWidget& line) {
            caption = line.windowTitle();
            // Row 8 and entries 0 and 7 are read, so the test fails if the line window offers
            // fewer rows or kinds.
            const auto& kind = Find<QComboBox>(FieldRow(line, 8), QStringLiteral("CBKind"));
            kinds = kind.itemText(0) + QLatin1Char(';') + kind.itemText(7);
            PressButton(line, "BOK");
        }});
        // One line is added and one deleted, so the count is 2 again although the list differs
        // from the handler's header. That difference is what Cancel has to drop.
        PressButton(setup, "BAddLine");
        SelectRow(setup, 0);
        PressButton(setup, "BDeleteLine");
        EXPECT_EQ(Rows(setup).size(), 2);
        EXPECT_TRUE(
            GuiTest::SaveScreenshots(setup, QStringLiteral("NovitusFiscalDeviceSetupWnd_PrintoutHeader_en")));
        PressButton(setup, "BCancel");
    }});
    EXPECT_FALSE(setup.Execute());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Sklep Ala / center / bold | inverted"),
                                   QStringLiteral("(empty) / left justify / ")}));
    EXPECT_EQ(columns, QStringLiteral("Text;Alignment;Font"));
    EXPECT_EQ(caption, QStringLiteral("Header line"));
    EXPECT_EQ(kinds, QStringLiteral("taxpayer's name;other data"));
    // Compared with the header set at the start, so neither the added nor the deleted line may
    // have got through.
    EXPECT_EQ(handler.PrintoutHeader(), header);
}

} // namespace
