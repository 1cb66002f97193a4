// The kind choice of a new cyclic invoice definition, offscreen and keyed: VAT first, then the
// margin invoice and the receipt chosen with the arrow keys and Enter, Escape changes nothing
// chosen, and the kept window shows the last choice when it opens again; drawn at 100 % and 200 %.
#include "client/sales/cycles/InvoiceCycleCreateWnd.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Clientsales::TInvoiceCycleCreateWnd;

class InvoiceCycleCreateWndTest : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }

    // Opens the window, moves the choice down by steps arrow presses and ends with key.
    int Choose(int steps, Qt::Key key)
    {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(qobject_cast<QRadioButton*>(focus), nullptr) << "the choice has the focus";
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), key);
        }});
        const int result = window.exec();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return result;
    }

    TInvoiceCycleCreateWnd window;
};

TEST_F(InvoiceCycleCreateWndTest, TheKeysChooseVatMarginOrReceiptAndTheLastChoiceStays)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Faktury cykliczne"));
    EXPECT_EQ(window.GetChosenDocumentType(), 1u) << "VAT first";
    GuiTest::AnswerModals({[&](QWidget& modal) {
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("InvoiceCycleCreateWnd")));
        modal.close();
    }});
    window.exec();
    EXPECT_EQ(Choose(1, Qt::Key_Return), QDialog::Accepted);
    EXPECT_EQ(window.GetChosenDocumentType(), 9u);
    EXPECT_EQ(Choose(1, Qt::Key_Return), QDialog::Accepted);
    EXPECT_EQ(window.GetChosenDocumentType(), 7u) << "from the kept margin choice one further";
    EXPECT_EQ(Choose(0, Qt::Key_Escape), QDialog::Rejected);
    EXPECT_EQ(window.GetChosenDocumentType(), 7u);
}

} // namespace
