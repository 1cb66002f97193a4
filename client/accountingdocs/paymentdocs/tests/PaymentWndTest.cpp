// The payment dialogs offscreen: a payment shown and written back with either decimal separator,
// its date typed, a text that is no amount refused with a message naming the field, Cancel and Esc
// changing nothing, the extended form's mode and KSeF flags with the down payment always reported,
// and the dialogs drawn at 100 % and 200 %.
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"

#include "client/framework/frames/DateFrame.h"
#include "client/sales/frames/PaymentModeFrame2.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Clientaccountingdocs::TPaymentWnd;
using Velmocommons::Currency;

// Each test starts from a fresh payment with four known fields, and the dialog under test reads
// and writes that object directly. A check that something stayed unchanged therefore compares with
// the values from SetUp.
class PaymentWndTest : public testing::Test
{
protected:
    // Runs once, before the first fixture object is built, because the payment member is
    // constructed with the fixture and belongs to the registered data model.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // The date is a valid constant, so the result is dereferenced without a check.
        payment.Prop<"date">().SetValue(*Velmocommons::TryEncodeDate(2026, 3, 14));
        // This amount differs from each amount typed in the tests, so an untouched field can be
        // told from a written one.
        payment.Prop<"amount">().SetValue(Currency::FromDouble(1234.5));
        payment.Prop<"remarks">().SetValue("Wpłata gotówką – część");
        payment.Prop<"payment_mode">().SetValue(4u);
    }

    template <typename TChild> static TChild& Part(QWidget& window, const char* name)
    {
        return GuiTest::Child<TChild>(window, name);
    }

    // Selecting the whole text first makes the typed text replace the loaded amount. Without it
    // "5" would be inserted into the old digits and read as another number.
    static void TypeAmount(QWidget& window, const QString& text)
    {
        auto& amount = Part<QLineEdit>(window, "EAmount");
        amount.setFocus();
        amount.selectAll();
        GuiTest::TypeText(&amount, text);
    }

    Gxdataspace::TPayment payment;
};

TEST_F(PaymentWndTest, TheTypedAmountIsReadWithEitherSeparatorAndSavedByEnter)
{
    // The first element names std::pair so that the others can be plain braces. The payment is
    // shared by the rounds: the second opens showing 99.5, not 1234.5. The last case also covers a
    // space between thousands, "1 000,01" giving 1000.01.
    for (const auto& [typed, amount] : {std::pair{"99,5", 99.5}, {"12.30", 12.3}, {"1 000,01", 1000.01}}) {
        SCOPED_TRACE(typed);
        TPaymentWnd window(false);
        // The answer has to be set up before Edit, which blocks while the dialog is open; the
        // lambda runs inside that wait. A failing ASSERT leaves just the lambda, so the test body
        // goes on and checks the result of Edit itself.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The amount has the focus with its whole text selected, so typing replaces it.
            auto& edit = Part<QLineEdit>(modal, "EAmount");
            EXPECT_TRUE(edit.hasFocus());
            EXPECT_EQ(edit.selectedText(), edit.text());
            GuiTest::TypeText(&edit, QString::fromUtf8(typed));
            QTest::keyClick(&edit, Qt::Key_Return);
        }});
        ASSERT_TRUE(window.Edit(payment));
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The expected value is converted as well, so two currency values are compared and not
        // doubles such as 12.3, which has no exact binary form.
        EXPECT_EQ(payment.Prop<"amount">().GetValue(), Currency::FromDouble(amount));
        // Remarks and date are not typed here. Their equality shows that the trip through the
        // controls and back alters neither the Polish letters nor the day.
        EXPECT_EQ(payment.Prop<"remarks">().GetValue(), "Wpłata gotówką – część");
        EXPECT_EQ(payment.Prop<"date">().GetValue(), *Velmocommons::TryEncodeDate(2026, 3, 14));
    }
}

TEST_F(PaymentWndTest, TheDateIsTypedByShiftTabFromTheAmount)
{
    TPaymentWnd window(false);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The key goes to whatever has the focus when the dialog opens, which is the amount, so
        // this also checks that the date comes just before it in the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // The edit belongs to the date frame, so the frame is found first and the edit is looked
        // up inside it.
        auto& date = GuiTest::Child<QLineEdit>(Part<Velmocommons::TTDateFrame>(modal, "DateFrame"), "EDate");
        ASSERT_TRUE(date.hasFocus());
        date.selectAll();
        GuiTest::TypeText(&date, QStringLiteral("02.04.2026"));
        QTest::keyClick(&date, Qt::Key_Return);
    }});
    ASSERT_TRUE(window.Edit(payment));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(payment.Prop<"date">().GetValue(), *Velmocommons::TryEncodeDate(2026, 4, 2));
    EXPECT_EQ(payment.Prop<"amount">().GetValue(), Currency::FromDouble(1234.5));
}

TEST_F(PaymentWndTest, ATextThatIsNoAmountKeepsTheDialogOpenAndCancelChangesNothing)
{
    TPaymentWnd window(false);
    // The window is loaded and shown without Edit, so the test keeps control while it is open and
    // the message box is the one modal to answer.
    window.LoadPayment(payment);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    TypeAmount(window, QStringLiteral("dwanaście"));
    QString refusal;
    // Set up before the click, since the click does not return until the message box is closed.
    // The message text ends up in refusal.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::mouseClick(&Part<QPushButton>(window, "BSave"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(refusal.contains(QStringLiteral("Kwota"))) << refusal.toStdString();
    EXPECT_TRUE(window.isVisible());
    // Hidden so that the same window can be opened again by Edit below.
    window.hide();

    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TypeAmount(modal, QStringLiteral("5"));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Edit(payment));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    GuiTest::AnswerModals({[&](QWidget& modal) {
        TypeAmount(modal, QStringLiteral("7"));
        QTest::mouseClick(&Part<QPushButton>(modal, "BCancel"), Qt::LeftButton);
    }});
    EXPECT_FALSE(window.Edit(payment));
    // One check covers both refusals: neither the 5 dropped by Esc nor the 7 dropped by Cancel
    // reached the payment.
    EXPECT_EQ(payment.Prop<"amount">().GetValue(), Currency::FromDouble(1234.5));
}

TEST_F(PaymentWndTest, TheExtendedFormKeepsADownpaymentReportedAndWritesItsMode)
{
    TPaymentWnd window(true);
    window.LoadPayment(payment);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    auto& onInvoice = Part<QCheckBox>(window, "CBOnInvoice");
    auto& downpayment = Part<QCheckBox>(window, "CBDownpayment");
    EXPECT_EQ(Part<Clientsales::TPaymentModeFrame2>(window, "PaymentModeFrame2").GetSelectedValue(), 4);
    ASSERT_FALSE(onInvoice.isChecked());
    onInvoice.setFocus();
    // Ticking the report alone must leave the down payment off; the link between the boxes does
    // not work in this direction.
    QTest::keyClick(&onInvoice, Qt::Key_Space);
    EXPECT_TRUE(onInvoice.isChecked());
    EXPECT_FALSE(downpayment.isChecked());
    // The report is unticked again so that the next step starts with both boxes off. Only then
    // does the ticked report further down prove that the down payment switched it on.
    QTest::keyClick(&onInvoice, Qt::Key_Space);
    downpayment.setFocus();
    QTest::keyClick(&downpayment, Qt::Key_Space);
    EXPECT_TRUE(downpayment.isChecked());
    EXPECT_TRUE(onInvoice.isChecked());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("PaymentWndEx")));
    // Writes the controls into the payment without closing the window, so the boxes can be used
    // further below.
    window.ApplyPayment(payment);
    EXPECT_TRUE(payment.Prop<"on_invoice">().GetValue());
    EXPECT_TRUE(payment.Prop<"downpayment">().GetValue());
    EXPECT_EQ(payment.Prop<"payment_mode">().GetValue(), 4u);
    // Unticking the report while a down payment is ticked clears the down payment too.
    onInvoice.setFocus();
    QTest::keyClick(&onInvoice, Qt::Key_Space);
    EXPECT_FALSE(onInvoice.isChecked());
    EXPECT_FALSE(downpayment.isChecked());
}

TEST_F(PaymentWndTest, TheSimpleFormHidesTheExtendedControls)
{
    TPaymentWnd window(false);
    window.LoadPayment(payment);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    // A child of a hidden window counts as not visible whatever its own state, so this check means
    // something only after the window has been shown.
    EXPECT_FALSE(Part<QCheckBox>(window, "CBOnInvoice").isVisible());
    EXPECT_FALSE(Part<Clientsales::TPaymentModeFrame2>(window, "PaymentModeFrame2").isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Płatność"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("PaymentWnd")));
}

} // namespace
