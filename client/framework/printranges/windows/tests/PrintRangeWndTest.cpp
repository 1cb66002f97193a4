// The print-range windows shown modally: the selected rows offered first and the last choice kept
// for the next showing; the payment documents' print-on-form box started from the company's setting
// at every showing; Print refused on an A5 sheet for payment documents only, with the paper's
// message; Esc cancels; the English texts; the three windows drawn at 100 % and 200 %.
#include "client/framework/printranges/windows/PrintRangeWnd.h"

#include "client/render/sheets/CurrentPrinter.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Gives each test a PDF printer writing into a temporary folder. The tests share the current
// printer, so whatever a test changes on it must be undone in TearDown.
class PrintRangeWnd : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        ASSERT_TRUE(folder.isValid());
        GuiTest::UsePdfPrinter(folder.filePath(QStringLiteral("wydruk.pdf")));
    }
    void TearDown() override
    {
        // One test switches the shared printer to A5; left that way, a later test that prints
        // payment documents would be refused.
        Docoutput::CurrentPrinter().setPageSize(QPageSize(QPageSize::A4));
        // The folder is removed with the fixture, after TearDown, so the printer must stop
        // pointing into it.
        Docoutput::CurrentPrinter().setOutputFileName({});
    }

    // Shows the window modally and runs the step on it; the dialog's result.
    static int Show(TPrintRangeWnd& window, const std::function<void(QWidget&)>& step)
    {
        // The answer is registered before exec, because exec blocks until the window closes and
        // the step has to run inside it.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            step(modal);
        }});
        const int result = window.exec();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return result;
    }

    static void Press(QWidget& window, const char* button, Qt::Key key = Qt::Key_Space)
    {
        // Works by keyboard: Space clicks a push button and also switches a radio button or a
        // check box, so one helper serves them all.
        auto& target = GuiTest::Child<QAbstractButton>(window, button);
        target.setFocus();
        QTest::keyClick(&target, key);
    }

    const QTemporaryDir folder;
};

TEST_F(PrintRangeWnd, TheSelectedRowsComeFirstAndTheLastChoiceIsKept)
{
    TPrintRemindersWnd window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Drukowanie przypomnień / wezwań do zapłaty"));
    // Return goes to the dialog itself, not to a button, and so triggers the default button; the
    // choices stay as first offered.
    EXPECT_EQ(Show(window, [](QWidget& shown) { QTest::keyClick(&shown, Qt::Key_Return); }), QDialog::Accepted);
    EXPECT_TRUE(window.GetSelectedOnly());
    EXPECT_EQ(Show(window,
                   [](QWidget& shown) {
                       EXPECT_TRUE(GuiTest::SaveScreenshots(shown, QStringLiteral("PrintRemindersWnd")));
                       Press(shown, "RBAll");
                       Press(shown, "BPrint");
                   }),
              QDialog::Accepted);
    EXPECT_FALSE(window.GetSelectedOnly());
    // Cancelling does not roll anything back: the radio buttons are the only store of the choice,
    // so the range set in the second showing is still there.
    EXPECT_EQ(Show(window, [](QWidget& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }), QDialog::Rejected);
    EXPECT_FALSE(window.GetSelectedOnly()) << "kept from the last showing";
}

TEST_F(PrintRangeWnd, ThePrintOnFormBoxStartsFromTheSettingAtEveryShowing)
{
    // The window keeps a reference to this variable, so it is declared before the window, and the
    // later assignment reaches the window without any setter.
    bool printOnForm = true;
    TPrintPaymentDocsWnd window(printOnForm);
    EXPECT_EQ(Show(window,
                   [](QWidget& shown) {
                       EXPECT_TRUE(GuiTest::Child<QCheckBox>(shown, "CBPrintOnForm").isChecked());
                       EXPECT_TRUE(GuiTest::SaveScreenshots(shown, QStringLiteral("PrintPaymentDocsWnd")));
                       // Unticks the box and then cancels, so the next showing has a changed state
                       // to overwrite: ticked by the setting, unticked by hand, ticked again.
                       Press(shown, "CBPrintOnForm");
                       QTest::keyClick(&shown, Qt::Key_Escape);
                   }),
              QDialog::Rejected);
    EXPECT_EQ(Show(window, [](QWidget& shown) { Press(shown, "BPrint"); }), QDialog::Accepted);
    EXPECT_TRUE(window.GetPrintOnForm()) << "as the company's setting says, not as it was left";
    printOnForm = false;
    EXPECT_EQ(Show(window, [](QWidget& shown) { Press(shown, "BPrint"); }), QDialog::Accepted);
    EXPECT_FALSE(window.GetPrintOnForm());
}

TEST_F(PrintRangeWnd, OnAnA5SheetOnlyThePaymentDocumentsAreRefused)
{
    Docoutput::CurrentPrinter().setPageSize(QPageSize(QPageSize::A5));
    const bool printOnForm = false;
    TPrintPaymentDocsWnd payments(printOnForm);
    QString refusal;
    EXPECT_EQ(Show(payments,
                   [&](QWidget& shown) {
                       // Registered from within the step, because the message box opens while the
                       // press on Print is still being handled, and Press returns only after that
                       // box has been answered.
                       GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
                       Press(shown, "BPrint");
                       EXPECT_TRUE(shown.isVisible()) << "it stays open";
                       // The refused window is still running its modal loop, so it needs a second
                       // way out; that is why the result is Rejected.
                       QTest::keyClick(&shown, Qt::Key_Escape);
                   }),
              QDialog::Rejected);
    EXPECT_TRUE(refusal.contains(QStringLiteral("A4"))) << refusal.toStdString();
    // The printer is still set to A5 here, so the kind alone makes the difference between this
    // window and the refused one.
    TPrintInterestNotesWnd notes;
    EXPECT_EQ(Show(notes,
                   [](QWidget& shown) {
                       EXPECT_TRUE(GuiTest::SaveScreenshots(shown, QStringLiteral("PrintInterestNotesWnd")));
                       Press(shown, "BPrint");
                   }),
              QDialog::Accepted);
}

TEST_F(PrintRangeWnd, TheEnglishInterfaceSpeaksEnglish)
{
    // The windows take their texts in their constructors, so the language has to be switched
    // before the window is made.
    GuiTest::UseClientLanguages(1);
    const bool printOnForm = false;
    TPrintPaymentDocsWnd window(printOnForm);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print payment documents"));
    EXPECT_EQ(GuiTest::Child<QGroupBox>(window, "GBRange").title(), QStringLiteral("Range:"));
    // Accelerator marks are taken out so that only the wording is compared.
    EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QRadioButton>(window, "RBSelected").text()),
              QStringLiteral("Selected only"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QCheckBox>(window, "CBPrintOnForm").text()),
              QStringLiteral("Print on prepared forms"));
    GuiTest::UseClientLanguages(0);
}

} // namespace
