// The inventory documents list's print window offscreen: the headers start at the original (1),
// "oryginał+kopia" chosen with keys gives 3 and is offered again at the next showing, as is the
// range; Esc cancels.
#include "client/warehouse/frames/InventoryDocumentHeadersFrame.h"
#include "client/warehouse/frames/PrintInventoryDocumentsWnd.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Clientwarehouse::TPrintInventoryDocumentsWnd;

class PrintInventoryDocumentsWndTest : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }

    // Each test gets its own window, so a choice kept by one test cannot reach the next.
    TPrintInventoryDocumentsWnd window;
};

TEST_F(PrintInventoryDocumentsWndTest, TheHeadersStartAtTheOriginalAndKeepTheLastChoice)
{
    EXPECT_EQ(window.GetHeaders(), 1);
    EXPECT_TRUE(window.GetSelectedOnly());
    auto& headers = GuiTest::Child<QComboBox>(window, "CBInventoryDocumentHeaders");
    EXPECT_EQ(headers.currentText(), QStringLiteral("oryginał"));
    // The answer is queued before exec, because exec returns only once the dialog is closed; the
    // lambda runs inside it.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("PrintInventoryDocumentsWnd")));
        headers.setFocus();
        // Two steps down lead from item 0 (value 1) over item 1 (value 2) to item 2 (value 3).
        QTest::keyClick(&headers, Qt::Key_Down);
        QTest::keyClick(&headers, Qt::Key_Down);
        EXPECT_EQ(headers.currentText(), QStringLiteral("oryginał+kopia"));
        // Moves the range away from its starting state, so the later check of GetSelectedOnly
        // shows that the click was taken.
        GuiTest::Child<QRadioButton>(modal, "RBAll").click();
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BPrint"), Qt::LeftButton);
    }});
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    // Checks inside a lambda that never ran would otherwise go unnoticed.
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(window.GetHeaders(), 3);
    EXPECT_FALSE(window.GetSelectedOnly());
    // The same window object is shown again; that is what carries the choice over.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(headers.currentText(), QStringLiteral("oryginał+kopia")) << "kept between showings";
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Cancelling ends the showing without resetting the headers.
    EXPECT_EQ(window.GetHeaders(), 3);
}

TEST_F(PrintInventoryDocumentsWndTest, HeadersOutsideTheItemsKeepTheChoice)
{
    window.SetHeaders(2);
    EXPECT_EQ(window.GetHeaders(), 2);
    // 0 and 5 match no item, so neither may clear or move the choice of 2.
    window.SetHeaders(0);
    window.SetHeaders(5);
    EXPECT_EQ(window.GetHeaders(), 2);
}

} // namespace
