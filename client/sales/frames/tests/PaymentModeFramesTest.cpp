// The two plain payment mode combos offscreen: the mode frame keeps its choice for unknown codes and
// follows the keys; the recorded payment modes start empty and end with mobile.
#include "client/sales/frames/PaymentModeFrame.h"
#include "client/sales/frames/PaymentModeFrame2.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

class PaymentModeFramesTest : public testing::Test
{
protected:
    // This runs once for the suite, ahead of its first test, so the data model is registered and
    // the language chosen before a frame is made.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        GuiTest::UseClientLanguages(0);
    }
};

TEST_F(PaymentModeFramesTest, ThePlainModeFrameKeepsItsChoiceForUnknownCodes)
{
    TPaymentModeFrame frame;
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentMode").count(), 13);
    // The plain mode frame starts on 7, not on its first entry.
    EXPECT_EQ(frame.GetPaymentMode(), 7u);
    frame.SetPaymentMode(12);
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentMode").currentText(), QStringLiteral("mobilna"));
    // The codes in use here end at 12, so 13 is the first one outside, and the 12 set before must
    // stay.
    frame.SetPaymentMode(13);
    EXPECT_EQ(frame.GetPaymentMode(), 12u);
    int changes = 0;
    frame.OnChange = [&](TPaymentModeFrame&) { ++changes; };
    // The handler is already set, so this shows that a change made by code is not reported. It
    // also puts the combo on 0, from where one Down key reaches 1.
    frame.SetPaymentMode(0);
    EXPECT_EQ(changes, 0);
    frame.resize(220, frame.sizeHint().height());
    frame.show();
    GuiTest::Child<QComboBox>(frame, "CBPaymentMode").setFocus();
    QTest::keyClick(&GuiTest::Child<QComboBox>(frame, "CBPaymentMode"), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetPaymentMode(), 1u);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("PaymentModeFrame")));
}

TEST_F(PaymentModeFramesTest, TheRecordedPaymentModesStartEmptyAndEndWithMobile)
{
    TPaymentModeFrame2 frame;
    ASSERT_EQ(frame.CBDictionary().count(), 11);
    EXPECT_EQ(frame.CBDictionary().itemText(0), QString());
    EXPECT_EQ(frame.CBDictionary().itemText(1), QStringLiteral("gotówka"));
    EXPECT_EQ(frame.CBDictionary().itemText(10), QStringLiteral("płatność mobilna"));
    EXPECT_EQ(frame.GetDropDownCount(), 12);
    // Values are not indexes here: 12 belongs to the last entry, which is at index 10.
    frame.SelectValue(12);
    EXPECT_EQ(frame.GetSelectedValue(), 12);
    // No entry stands for 3, and unlike the plain frame this one drops its choice: the 12 gives
    // way to the empty entry, whose value is 0. The same goes for 7 below.
    frame.SelectValue(3);
    EXPECT_EQ(frame.GetSelectedValue(), 0);
    frame.SelectValue(7);
    EXPECT_EQ(frame.CBDictionary().currentIndex(), 0);
    // Mobile is chosen again so that the screenshot shows a text and not the empty entry.
    frame.SelectValue(12);
    frame.resize(220, frame.sizeHint().height());
    frame.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("PaymentModeFrame2")));
}

} // namespace
